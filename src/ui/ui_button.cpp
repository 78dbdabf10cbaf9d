/*
 * Turns pointer events into clicks and manages the button's looks. OnPointerDown stores the press
 * position, OnPointerUp measures from it and invokes the listeners, and Cooldown re-arms the
 * button; _canClick and _coolingDown carry the state between them. The first SetGray call that
 * finds a grey material fills index-matched lists of images, labels and their source looks, which
 * the colour, text and font helpers then work on. Press feedback returns to the scale read in
 * Awake.
 */
#include "ui/ui_button.hpp"

#include <glm/geometric.hpp>

#include "engine/animation/tween_runner.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "framework/audio/audio_system.hpp"
#include "framework/haptics/haptic_system.hpp"

namespace stelvane {

void UIButton::Describe(engine::Fields& fields) {
  fields.Value("interactable", _interactable);
  fields.Value("scaleFactor", _scaleFactor);
  fields.Value("animationDuration", _animationDuration);
  fields.Value("clickSoundName", _clickSoundName);
  fields.Value("grayMaterial", _grayMaterial);
  fields.Value("grayColor", _grayColor);
  fields.Value("isAnimated", _isAnimated);
  fields.Value("clickCooldown", _clickCooldown);
}

void UIButton::Awake() { _originalScale = GetTransform().LocalScale(); }

// Arms the button and drops any scale left over from a press that was cut off by disabling.
void UIButton::OnEnable() {
  _canClick = true;
  GetTransform().SetLocalScale(_originalScale);
}

void UIButton::OnDisable() {
  StopAllRoutines();
  // StopAllRoutines also ends a running Cooldown, which would have cleared this flag. Left set, it
  // would keep OnPointerEnter from re-arming the button after it is enabled again.
  _coolingDown = false;
  KillTransformTweens();
}

void UIButton::KillTransformTweens() { _tweens->KillTweensOf(GetTransform().GetHandle()); }

void UIButton::SetInteractable(bool interactable) {
  _interactable = interactable;
  if (interactable) {
    SetGray(false);
    return;
  }
  // The tweens go first: a press tween still running would overwrite the restored scale on its
  // next step.
  KillTransformTweens();
  GetTransform().SetLocalScale(_originalScale);
  SetGray(true);
}

void UIButton::SetGray(bool gray) {
  // This return comes before the collection, so without a grey material the lists stay empty and
  // the helpers that loop over them do nothing.
  if (_grayMaterial.empty()) return;
  // The snapshot is taken once, at the first call that gets here, whether it greys or not. Colours
  // set before that call count as the source look; children added later are not in the lists.
  if (!_collected) {
    _collected = true;
    std::vector<engine::Image*> images;
    std::vector<engine::Label*> labels;
    GetGameObject().GetComponentsInChildren(images);
    GetGameObject().GetComponentsInChildren(labels);
    for (engine::Image* image : images) {
      _images.emplace_back(image);
      _sourceMaterials.push_back(image->Greyed());
      _sourceImageColors.push_back(image->GetColor());
    }
    for (engine::Label* label : labels) {
      _texts.emplace_back(label);
      _sourceTextColors.push_back(label->GetColor());
    }
  }
  // Labels change colour, while images below switch their greyed flag and keep their colour. Index
  // i pairs an entry with its saved look, so the lists must grow together; an entry whose
  // reference is empty is skipped, not removed.
  for (std::size_t i = 0; i < _texts.size(); ++i) {
    if (_texts[i]) _texts[i]->SetColor(gray ? _grayColor : _sourceTextColors[i]);
  }
  for (std::size_t i = 0; i < _images.size(); ++i) {
    if (_images[i]) _images[i]->SetGreyed(gray ? true : _sourceMaterials[i]);
  }
}

// The feedback does not look at _canClick: a press during the rest after a click still shrinks,
// sounds and vibrates. With the default factor 0.9, an original scale of 2 shrinks to 1.8.
void UIButton::OnPointerDown(engine::PointerEventData& data) {
  if (!_interactable) return;
  _lastClickPos = data.position;
  if (_isAnimated) _tweens->Scale(GetTransform(), _originalScale * _scaleFactor, _animationDuration).SetUnscaled();
  if (!_clickSoundName.empty()) _audioSystem->PlayUISound(_clickSoundName);
  _hapticSystem->VibrateLight();
}

void UIButton::OnPointerUp(engine::PointerEventData& data) {
  if (!_interactable) return;
  // The scale goes back before the click is decided, so a release that does not click also
  // restores it.
  if (_isAnimated) _tweens->Scale(GetTransform(), _originalScale, _animationDuration).SetUnscaled();
  // A press at (100, 100) released at (104, 106) is about 7.2 pixels away and may click; released
  // at (106, 108) it is 10 away and does not. Exactly 8 still passes.
  if (glm::distance(data.position, _lastClickPos) > kClickSlop || !_canClick) return;
  _canClick = false;
  _coolingDown = true;
  // The rest starts before the listeners run. If one of them disables the button, OnDisable can
  // then stop this routine and clear its flag.
  StartRoutine(Cooldown(), "click cooldown");
  _onClick.Invoke();
}

Routine UIButton::Cooldown() {
  co_await Seconds(_clickCooldown);
  _coolingDown = false;
  _canClick = true;
}

void UIButton::OnPointerEnter(engine::PointerEventData&) {
  // Every touch enters as it lands, so an entry must not cut the rest after a click short: a quick double tap
  // would click twice.
  if (_interactable && !_coolingDown) _canClick = true;
}

void UIButton::OnPointerExit(engine::PointerEventData&) {
  if (_interactable) _canClick = false;
}

// Greys the button now and lets EnableButton undo it later; unlike SetInteractableWithDelay, the
// delay is not set unscaled.
void UIButton::DisableForTime(float seconds) {
  SetInteractable(false);
  _tweens->DelayedCall(GetHandle(), seconds, [this] { EnableButton(); });
}

void UIButton::EnableButton() {
  _interactable = true;
  SetGray(false);
}

void UIButton::SetInteractableWithDelay(bool interactable, float seconds) {
  _tweens->DelayedCall(GetHandle(), seconds, [this, interactable] { SetInteractable(interactable); }).SetUnscaled();
}

// Flips each button against its own state, so a mixed group stays mixed; a button listed twice
// ends as it began. Null entries are skipped.
void UIButton::ToggleButtonGroup(const std::vector<UIButton*>& buttons) {
  for (UIButton* button : buttons) {
    if (button) button->SetInteractable(!button->interactable());
  }
}

void UIButton::ShakeButton(float duration, float strength) {
  _tweens->ShakeScale(GetTransform(), duration, glm::vec3(strength), 10, 90, true);
}

void UIButton::RotateButton(float angle, float duration) {
  _tweens->RotateLocal(GetTransform(), angle, duration, engine::RotateMode::Shortest);
}

// Starts from the group's current alpha, so a fade begun halfway through another goes on from
// there. Without a CanvasGroup on this object nothing happens.
void UIButton::FadeIn(float duration) {
  if (auto* group = GetComponent<engine::CanvasGroup>()) {
    _tweens->Fade(
        group->GetHandle(), [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 1, duration);
  }
}

void UIButton::FadeOut(float duration) {
  if (auto* group = GetComponent<engine::CanvasGroup>()) {
    _tweens->Fade(
        group->GetHandle(), [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 0, duration);
  }
}

// Two yoyo loops make one trip out and one back.
void UIButton::PulseEffect(float scale, float duration) {
  _tweens->Scale(GetTransform(), _originalScale * scale, duration).SetLoops(2, engine::LoopType::Yoyo);
}

// The scale is absolute here, not a multiple of _originalScale as in PulseEffect.
void UIButton::ScaleTo(float scale, float duration) { _tweens->Scale(GetTransform(), scale, duration); }

void UIButton::AnimateToPosition(glm::vec3 position, float duration) {
  _tweens->Move(GetTransform(), position, duration);
}

void UIButton::OnHoverStart() { _tweens->Scale(GetTransform(), _originalScale * (_scaleFactor + 0.1f), 0.1f); }

void UIButton::OnHoverEnd() { _tweens->Scale(GetTransform(), _originalScale, 0.1f); }

void UIButton::Blink(float duration, int count) {
  for (int i = 0; i < count; ++i) StartRoutine(BlinkOnce(duration), "blink");
}

Routine UIButton::BlinkOnce(float duration) {
  SetGray(true);
  co_await Seconds(duration / 2);
  SetGray(false);
  co_await Seconds(duration / 2);
}

void UIButton::StartLoadingAnimation(float interval) { _spin = StartRoutine(Spin(interval), "loading spin"); }

Routine UIButton::Spin(float interval) {
  engine::Transform& transform = GetTransform();
  while (true) {
    co_await NextFrame();
    // One full turn takes interval seconds: at interval 2 a frame of 0.02 s turns it by 3.6
    // degrees. The interval is a divisor and must not be zero.
    transform.SetLocalRotation(transform.LocalRotation() - 360.0f * _clock->DeltaTime() / interval);
  }
}

// The routine stops first, so no later frame turns the button away from zero again.
void UIButton::StopLoadingAnimation() {
  StopRoutine(_spin);
  GetTransform().SetLocalRotation(0);
}

void UIButton::ChangeColor(engine::Color color) {
  for (const auto& image : _images) {
    if (image) image->SetColor(color);
  }
}

void UIButton::HighlightButton() { ChangeColor({1, 0.92156863f, 0.015686275f, 1}); }

void UIButton::ResetHighlight() {
  for (std::size_t i = 0; i < _images.size(); ++i) {
    if (_images[i]) _images[i]->SetColor(_sourceImageColors[i]);
  }
}

void UIButton::FlashButton(float duration) {
  // The empty test must come first, as front() on an empty vector is undefined.
  if (_images.empty() || !_images.front()) return;
  const engine::Color remembered = _images.front()->GetColor();
  ChangeColor(engine::Color::White());
  _tweens->DelayedCall(GetHandle(), duration, [this, remembered] { ChangeColor(remembered); }).SetUnscaled();
}

void UIButton::ChangeMaterial(bool greyed) {
  for (const auto& image : _images) {
    if (image) image->SetGreyed(greyed);
  }
}

void UIButton::RestoreOriginalMaterial() {
  for (std::size_t i = 0; i < _images.size(); ++i) {
    if (_images[i]) _images[i]->SetGreyed(_sourceMaterials[i]);
  }
}

void UIButton::ToggleOutline(bool on) {
  for (const auto& text : _texts) {
    if (text) text->SetOutline(on ? 0.2f : 0.0f, {0, 0, 0, 1});
  }
}

void UIButton::SetButtonText(const std::string& text) {
  for (const auto& label : _texts) {
    if (label) label->SetText(text);
  }
}

// Extends each label's own current text, so repeated calls add up.
void UIButton::AppendText(const std::string& text) {
  for (const auto& label : _texts) {
    if (label) label->SetText(label->Text() + text);
  }
}

void UIButton::SetButtonTextWithEmoji(const std::string& base, const std::string& emoji) {
  SetButtonText(base + " " + emoji);
}

void UIButton::CenterText() {
  for (const auto& label : _texts) {
    if (label) label->SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
  }
}

void UIButton::SetTextColor(engine::Color color) {
  for (const auto& label : _texts) {
    if (label) label->SetColor(color);
  }
}

void UIButton::ResetTextColor() {
  for (std::size_t i = 0; i < _texts.size(); ++i) {
    if (_texts[i]) _texts[i]->SetColor(_sourceTextColors[i]);
  }
}

void UIButton::SetFontSize(float size) {
  for (const auto& label : _texts) {
    if (label) label->SetFontSize(size);
  }
}

void UIButton::IncreaseFontSize(float amount) {
  for (const auto& label : _texts) {
    if (label) label->SetFontSize(label->FontSize() + amount);
  }
}

// Works on the Image of the button's own object, not on the collected list, so it needs no earlier
// greying.
void UIButton::SetIcon(const std::string& spriteAddress) {
  if (auto* image = GetComponent<engine::Image>()) image->SetSpriteAddress(spriteAddress);
}

engine::Event<>::Id UIButton::AddClickListener(std::function<void()> action) {
  return _onClick.Add(GetHandle(), std::move(action));
}

// Goes straight to the listeners: neither _interactable nor the rest after a click holds it back.
void UIButton::DelayedClick(float seconds) {
  _tweens->DelayedCall(GetHandle(), seconds, [this] { SimulateClick(); });
}

void UIButton::ToggleActiveState() { GetGameObject().SetActive(!GetGameObject().ActiveSelf()); }

void UIButton::PlaySound(const std::string& name) { _log->Info("Playing sound: {}", name); }

void UIButton::LogButtonClick() { _log->Info("Button clicked: {}", GetGameObject().Name()); }

}  // namespace stelvane
