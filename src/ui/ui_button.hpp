#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/color.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/widgets/pointer_event.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class CanvasGroup;
class FrameClock;
class Image;
class Label;
class Log;
class TweenRunner;
}  // namespace engine

namespace stelvane {

class AudioSystem;
class HapticSystem;

/// The game's button: every tappable control of every screen. A press shrinks it, plays the click sound and
/// gives a light vibration; a release within 8 pixels of the press clicks, if the pointer stayed on it, and the
/// button then rests for a moment so that a double tap clicks once. A button that may not be used looks grey.
class UIButton : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerEnterHandler,
                 public engine::PointerExitHandler {
 public:
  /// How far a release may be from its press and still click, in screen pixels.
  static constexpr float kClickSlop = 8;

  bool interactable() const { return _interactable; }
  /// Off: the press feedback stops at once, the scale is restored and the button greys.
  void SetInteractable(bool interactable);
  /// Applies or removes the grey look; a button without a grey material never changes look.
  void SetGray(bool gray);
  engine::Event<>& onClick() { return _onClick; }
  bool CanClick() const { return _canClick; }

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;

  // Conveniences on the collected images and labels; they do nothing until the first greying collects them.
  void ToggleInteractable(bool interactable) { SetInteractable(interactable); }
  void DisableForTime(float seconds);
  void EnableButton();
  void SetInteractableWithDelay(bool interactable, float seconds);
  static void ToggleButtonGroup(const std::vector<UIButton*>& buttons);
  void ShakeButton(float duration, float strength);
  void RotateButton(float angle, float duration);
  void FadeIn(float duration);
  void FadeOut(float duration);
  void PulseEffect(float scale, float duration);
  void ScaleTo(float scale, float duration);
  void AnimateToPosition(glm::vec3 position, float duration);
  void OnHoverStart();
  void OnHoverEnd();
  void Blink(float duration, int count);
  void StartLoadingAnimation(float interval);
  void StopLoadingAnimation();
  void ChangeColor(engine::Color color);
  void HighlightButton();
  void ResetHighlight();
  void ResetColors() { ResetHighlight(); }
  void FlashButton(float duration);
  void ChangeMaterial(bool greyed);
  void RestoreOriginalMaterial();
  void ToggleOutline(bool on);
  void SetButtonText(const std::string& text);
  void UpdateText(const std::string& text) { SetButtonText(text); }
  void AppendText(const std::string& text);
  void AddTextSuffix(const std::string& text) { AppendText(text); }
  void SetButtonTextWithEmoji(const std::string& base, const std::string& emoji);
  void ClearText() { SetButtonText(""); }
  void CenterText();
  void SetTextColor(engine::Color color);
  void ResetTextColor();
  void SetFontSize(float size);
  void SetTextSize(float size) { SetFontSize(size); }
  void IncreaseFontSize(float amount);
  void DecreaseFontSize(float amount) { IncreaseFontSize(-amount); }
  void SetIcon(const std::string& spriteAddress);
  void ResetIcon() { SetIcon(""); }
  engine::Event<>::Id AddClickListener(std::function<void()> action);
  void RemoveClickListener(engine::Event<>::Id id) { _onClick.Remove(id); }
  void ClearAllListeners() { _onClick.Clear(); }
  void TriggerButtonClick() { _onClick.Invoke(); }
  void SimulateClick() { _onClick.Invoke(); }
  void DelayedClick(float seconds);
  void ToggleActiveState();
  void PlaySound(const std::string& name);
  void LogButtonClick();
  void VibrateOnTouch() {}
  void ShowTooltip(const std::string&) {}
  void HideTooltip() {}

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Cooldown();
  Routine BlinkOnce(float duration);
  Routine Spin(float interval);
  void KillTransformTweens();

  bool _interactable = true;
  float _scaleFactor = 0.9f;
  float _animationDuration = 0.1f;
  std::string _clickSoundName = "Click";
  /// The grey look's material; empty: the button never greys. "Grey" is the one the renderer knows.
  std::string _grayMaterial;
  engine::Color _grayColor{0, 0, 0, 0};
  bool _isAnimated = true;
  Injected<HapticSystem> _hapticSystem;
  Injected<AudioSystem> _audioSystem;
  Injected<engine::TweenRunner> _tweens;
  Injected<engine::Log> _log;
  Injected<engine::FrameClock> _clock;
  float _clickCooldown = 0.5f;
  bool _canClick = false;
  glm::vec3 _originalScale{1, 1, 1};
  bool _collected = false;
  std::vector<Ref<engine::Image>> _images;
  std::vector<Ref<engine::Label>> _texts;
  std::vector<bool> _sourceMaterials;  // each collected image greyed or not
  std::vector<engine::Color> _sourceTextColors;
  std::vector<engine::Color> _sourceImageColors;
  glm::vec2 _lastClickPos{0, 0};
  engine::Event<> _onClick;
  bool _coolingDown = false;
  RoutineId _spin;
};

}  // namespace stelvane
