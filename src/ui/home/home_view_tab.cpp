/*
 * Switches a tab between its default and selected look whenever its toggle changes. Awake finds
 * the toggle and the skeleton on the icon's object and hooks the toggle's change event to Apply,
 * and Start then applies the state the toggle already has. Parts that are not bound are skipped
 * one by one, so a tab without a light or skeleton still changes the rest.
 */
#include "ui/home/home_view_tab.hpp"

#include "engine/animation/skeleton_animation.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/toggle.hpp"

namespace stelvane {

void HomeViewTab::Describe(engine::Fields& fields) {
  fields.Object("light", _light);
  fields.Object("iconTrans", _iconTrans);
  fields.Value("defaultIconSize", _defaultIconSize);
  fields.Value("selectIconSize", _selectIconSize);
  fields.Object("text", _text);
  fields.Value("defaultTopColor", _defaultTopColor);
  fields.Value("defaultBottomColor", _defaultBottomColor);
  fields.Value("selectTopColor", _selectTopColor);
  fields.Value("selectBottomColor", _selectBottomColor);
}

void HomeViewTab::Awake() {
  if (_iconTrans) {
    _anim =
        engine::Ref<engine::SkeletonAnimation>(_iconTrans->GetGameObject().GetComponent<engine::SkeletonAnimation>());
  }
  _toggle = engine::Ref<engine::Toggle>(GetComponent<engine::Toggle>());
  if (_toggle) _toggle->OnValueChanged().Add(GetHandle(), [this](bool isOn) { Apply(isOn); });
}

void HomeViewTab::Start() {
  if (_toggle) Apply(_toggle->IsOn());
}

void HomeViewTab::Apply(bool selected) {
  const glm::vec2 size = selected ? _selectIconSize : _defaultIconSize;
  // The sizes are scale factors on the icon's transform, so {1, 1} shows it at its authored size.
  if (_iconTrans) _iconTrans->SetLocalScale({size.x, size.y, 0});
  if (_light) _light->SetActive(selected);
  if (_text) {
    _text->SetGradient(selected ? _selectTopColor : _defaultTopColor,
                       selected ? _selectBottomColor : _defaultBottomColor);
  }
  if (_anim) _anim->SetAnimation(0, selected ? IdleSelected : IdleDefault, true);
}

}  // namespace stelvane
