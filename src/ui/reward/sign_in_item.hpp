#pragma once

#include <memory>
#include <string>
#include <vector>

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
class RewardSystem;
class SpriteAdapter;
struct SignInDayInfo;

/// One day of the sign-in calendar: its number and, once claimed, the claimed mark.
class SignInItem : public engine::Component {
 public:
  virtual void Initialize(const SignInDayInfo& signInDayInfo, int layerOrder);
  void Describe(engine::Fields& fields) override;

 protected:
  Ref<engine::Label> _txtDay;
  Ref<engine::GameObject> _claimedMark;
  Injected<LocalizationSystem> _localizationSystem;
};

/// A day that pays gold or gems: the day's first reward, on a gold or a gem coloured card.
class SignInDefaultItem final : public SignInItem {
 public:
  void Initialize(const SignInDayInfo& signInDayInfo, int layerOrder) override;
  void Describe(engine::Fields& fields) override;

 private:
  Ref<engine::Image> _imgBg;
  Ref<engine::Image> _imgIcon;
  Ref<SpriteAdapter> _iconAdapter;
  Ref<engine::Image> _imgBanner;
  Ref<engine::Label> _txtAmount;
  /// Index 0 for gold, 1 for anything else.
  std::vector<std::string> _bgSprites;
  std::vector<std::string> _bannerSprites;
  Injected<RewardSystem> _rewardSystem;
  std::shared_ptr<const engine::Sprite> _icon;
  int _serial = 0;
};

/// The day that grants a spell: the spell's name under its preview.
class SignInMagicItem final : public SignInItem {
 public:
  void Initialize(const SignInDayInfo& signInDayInfo, int layerOrder) override;
  void Describe(engine::Fields& fields) override;

 private:
  Ref<engine::Label> _txtMagicName;
};

}  // namespace stelvane
