#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class GameObject;
class RecycledGrid;
}  // namespace engine

namespace stelvane {

class AudioSystem;
class CodexSystem;
class HapticSystem;
class ResSystem;
class UISystem;
struct MinionCodexInfo;

/// The minion page of the codex: a recycled grid with a cell for every minion of the catalogue, met or not,
/// read again each time the page comes up. The cell of a minion met in battle opens its kills and reward.
class MinionCodexPanel final : public engine::Component {
 public:
  static constexpr std::string_view DetailScreen = "Codex/MinionCodexDetailScreen";

  const std::vector<std::shared_ptr<MinionCodexInfo>>& Entries() const { return _codexList; }
  void Describe(engine::Fields& fields) override;

 protected:
  void OnEnable() override;

 private:
  void Refresh();
  void BindCell(engine::GameObject& cell, int index);
  void OnItemClicked(const std::shared_ptr<MinionCodexInfo>& entry);

  Ref<engine::RecycledGrid> _gridView;
  Injected<CodexSystem> _codexSystem;
  Injected<ResSystem> _resSystem;
  Injected<UISystem> _uiSystem;
  Injected<AudioSystem> _audioSystem;
  Injected<HapticSystem> _hapticSystem;

  std::vector<std::shared_ptr<MinionCodexInfo>> _codexList;
  bool _isIniListView = false;
};

}  // namespace stelvane
