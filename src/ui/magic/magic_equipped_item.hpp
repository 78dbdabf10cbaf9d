#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class GameObject;
class Image;
class SignalBus;
struct Sprite;
}  // namespace engine

namespace stelvane {

class LocalizationSystem;
class MagicSystem;
class RedPoint;
class ResSystem;
class UIButton;
class UISystem;
struct MagicEquippedSignal;
struct MagicInfo;
enum class MagicGroupType : int;

/// One of the three equipped slots at the top of the spells tab: the spell the Stelvane carries in that slot,
/// or a lock while it has none. A tap opens that spell's upgrade dialog.
class MagicEquippedItem final : public engine::Component {
 public:
  void Initialize(MagicGroupType magicGroupType);
  void UpdateState();
  const MagicInfo* Info() const { return _magicInfo; }

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Hold(MagicInfo& info);
  void OnMagicEquipped(const MagicEquippedSignal& signal);
  void OnClick();
  void LoadSprite(const std::string& address, const Ref<engine::Image>& image,
                  std::shared_ptr<const engine::Sprite>& keep, bool nativeSize);

  Ref<UIButton> _button;
  Ref<engine::Image> _icon;
  Ref<engine::Image> _frame;
  Ref<engine::GameObject> _lockState;
  Ref<RedPoint> _redPoint;
  Injected<ResSystem> _resSystem;
  Injected<UISystem> _uiSystem;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<MagicSystem> _magicSystem;
  Injected<engine::SignalBus> _signalBus;

  MagicGroupType _magicGroupType{1};
  MagicInfo* _magicInfo = nullptr;
  bool _subscribed = false;
  std::shared_ptr<const engine::Sprite> _iconSprite;
  std::shared_ptr<const engine::Sprite> _frameSprite;
};

}  // namespace stelvane
