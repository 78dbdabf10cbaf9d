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
class ImageSystem;
class RedPointSystem;
class UISystem;
class UserSystem;
struct QuorathCodexInfo;

/// The Quorath page of the codex: a recycled grid with a cell for every Quorath whose pictures the player has
/// won, read again each time the page comes up. A cell opens the Quorath's pictures.
class QuorathCodexPanel final : public engine::Component {
 public:
  static constexpr std::string_view DetailScreen = "Codex/QuorathCodexDetailScreen";

  const std::vector<std::shared_ptr<QuorathCodexInfo>>& Entries() const { return _codexList; }
  void Describe(engine::Fields& fields) override;

 protected:
  void OnEnable() override;

 private:
  void Refresh();
  void BindCell(engine::GameObject& cell, int index);
  void OnItemClicked(const std::shared_ptr<QuorathCodexInfo>& entry);

  Ref<engine::RecycledGrid> _gridView;
  Ref<engine::GameObject> _emptyState;
  Injected<CodexSystem> _codexSystem;
  Injected<ImageSystem> _imageSystem;
  Injected<UISystem> _uiSystem;
  Injected<AudioSystem> _audioSystem;
  Injected<HapticSystem> _hapticSystem;
  Injected<RedPointSystem> _redPointSystem;
  Injected<UserSystem> _userSystem;

  std::vector<std::shared_ptr<QuorathCodexInfo>> _codexList;
  bool _isIniListView = false;
};

}  // namespace stelvane
