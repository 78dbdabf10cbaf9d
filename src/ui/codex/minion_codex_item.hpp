#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class GameObject;
class Image;
class Label;
struct Sprite;
}  // namespace engine

namespace stelvane {

class LocalizationSystem;
class RedPoint;
class ResSystem;
class UIButton;
struct MinionCodexInfo;

/// A cell of the minion grid: a locked look for a minion not met yet; once met, its picture, its name and the
/// badge of a kill reward ready to claim. The grid reuses cells, so a picture that arrives for the entry the
/// cell showed before is dropped.
class MinionCodexItem final : public engine::Component {
 public:
  static constexpr std::string_view TemplateName = "MinionCodexItem";
  static constexpr std::string_view IconName = "Minion/Minion_{0}";

  std::function<void(const std::shared_ptr<MinionCodexInfo>&)> OnClicked;

  void Initialize(ResSystem& resSystem, std::shared_ptr<MinionCodexInfo> minionCodexInfo);
  const std::shared_ptr<MinionCodexInfo>& CodexInfo() const { return _minionCodexInfo; }

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;

 private:
  void OnClick();

  Ref<engine::GameObject> _lockState;
  Ref<engine::Image> _icon;
  Ref<engine::Label> _txtName;
  Ref<RedPoint> _redPoint;
  Ref<UIButton> _button;
  Injected<LocalizationSystem> _localizationSystem;
  std::shared_ptr<MinionCodexInfo> _minionCodexInfo;
  std::shared_ptr<const engine::Sprite> _iconSprite;
  std::uint32_t _request = 0;
};

}  // namespace stelvane
