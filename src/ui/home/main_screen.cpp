/*
 * Runs the home screen: it slides the edge groups in and out, fills the balances and switches the
 * panels behind the three tabs. OnInit records each group's resting place and hooks up the
 * listeners, so it has to run before the first OnShow or Close, which both start a slide from
 * those records. All slides share the one _slide sequence, and starting a new one or hiding the
 * screen stops the one still playing. Toggle events reach the On...Toggle handlers, which show or
 * hide their panel.
 */
#include "ui/home/main_screen.hpp"

#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_system.hpp"
#include "engine/animation/tween_runner.hpp"
#include "engine/core/format.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/toggle.hpp"
#include "framework/audio/audio_system.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/constants/constant.hpp"
#include "framework/haptics/haptic_system.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_types.hpp"
#include "progression/red_point_system.hpp"
#include "progression/reward_system.hpp"
#include "spells/magic_system.hpp"
#include "ui/currency_board.hpp"
#include "ui/home/home_panel.hpp"
#include "ui/magic/magic_panel.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

namespace {

// Reads the one coordinate a group slides on: y for vertical groups, x for the others.
float Along(const engine::RectTransform& rect, bool vertical) {
  return vertical ? rect.AnchoredPosition().y : rect.AnchoredPosition().x;
}

// Writes back only the sliding coordinate, so whatever the other axis holds at that moment is
// kept.
void SetAlong(engine::RectTransform& rect, bool vertical, float value) {
  glm::vec2 position = rect.AnchoredPosition();
  (vertical ? position.y : position.x) = value;
  rect.SetAnchoredPosition(position);
}

}  // namespace

void MainScreen::Describe(engine::Fields& fields) {
  fields.Object("top", _top);
  fields.Object("bottom", _bottom);
  fields.Object("homBottom", _homBottom);
  fields.Object("left", _left);
  fields.Object("right", _right);
  fields.Object("center", _center);
  fields.Object("goldBoard", _goldBoard);
  fields.Object("gemBoard", _gemBoard);
  fields.Object("settingButton", _settingButton);
  fields.Object("txtConsumeSp", _txtConsumeSp);
  fields.Object("homePanel", _homePanel);
  fields.Object("magicPanel", _magicPanel);
  fields.Object("codexPanel", _codexPanel);
  fields.Object("homeToggle", _homeToggle);
  fields.Object("magicToggle", _magicToggle);
  fields.Object("codexToggle", _codexToggle);
  fields.Object("bg", _bg);
  fields.Object("magicRedPoint", _magicRedPoint);
}

void MainScreen::OnInit(const ScreenData& data) {
  UIScreen::OnInit(data);
  // The template's places are the outer ends of the slide, taken before anything moves a group.
  _groups = {SlideGroup{_top, true},   SlideGroup{_bottom, true}, SlideGroup{_homBottom, true},
             SlideGroup{_left, false}, SlideGroup{_right, false}, SlideGroup{_center, true}};
  for (SlideGroup& group : _groups) {
    // A group that is not bound keeps outer at 0 and is passed over again in Slide.
    if (group.rect) group.outer = Along(*group.rect, group.vertical);
  }
  if (_magicToggle) _magicTabRectTransform = &_magicToggle->GetGameObject().GetTransformAs<engine::RectTransform>();
  if (_settingButton) {
    _settingButton->AddClickListener([this] { GetUISystem().ShowScreen(SettingScreen, UITier::TierB); });
  }
  if (_homeToggle) _homeToggle->OnValueChanged().Add(GetHandle(), [this](bool isOn) { OnHomeToggle(isOn); });
  if (_magicToggle) _magicToggle->OnValueChanged().Add(GetHandle(), [this](bool isOn) { OnMagicToggle(isOn); });
  if (_codexToggle) _codexToggle->OnValueChanged().Add(GetHandle(), [this](bool isOn) { OnCodexToggle(isOn); });
  if (_magicPanel) _magicPanel->Initialize();
}

void MainScreen::OnShow(const ScreenData& data) {
  UIScreen::OnShow(data);
  _isReady = false;
  // Without this reset a screen that was closed once and shown again would ignore its next Close.
  _closing = false;
  Slide(true, nullptr);

  double gold = _currencySystem->Get(CurrencyType::Gold);
  double gem = _currencySystem->Get(CurrencyType::Gem);
  if (const auto& stash = _rewardSystem->GetStashUIReward()) {
    // The reward's coins are about to fly in and count the boards up to the balances.
    if (stash->Gold > 0) gold -= stash->Gold;
    // The real balance is not touched, only the number the board starts from: with 500 gems owned
    // and 120 of them stashed, the board opens at 380.
    if (stash->Gem > 0) gem -= stash->Gem;
    // Cleared once it has been taken off, or the next show would subtract the same reward again.
    _rewardSystem->ClearStashReward();
  }
  if (_goldBoard) _goldBoard->Init(gold);
  if (_gemBoard) _gemBoard->Init(gem);

  if (_homePanel) _homePanel->OnShow(_stageSystem->CurrentStageInfo());
  if (_txtConsumeSp) _txtConsumeSp->SetText(engine::Format("x{0}", _globalSetting->ConsumeSpPerLevel));
  // Each show starts with the spells and codex panels hidden, whatever was open when the screen
  // was last left.
  if (_magicPanel) _magicPanel->GetGameObject().SetActive(false);
  if (_codexPanel) _codexPanel->SetActive(false);
}

void MainScreen::OnHide(const ScreenData& data) {
  UIScreen::OnHide(data);
  if (_homePanel) _homePanel->OnHide();
  // Stops a slide cut off by the hide from moving the groups any further; the next Slide picks up
  // from where they stand.
  KillSlide();
}

void MainScreen::Close() {
  // A close already under way ends with the one hand-over to the manager.
  if (_closing) return;
  _closing = true;
  // The base Close is named explicitly because calling Close() here would come back to this
  // override and return at the _closing guard.
  Slide(false, [this] { UIScreen::Close(); });
}

void MainScreen::KillSlide() {
  if (_slide.IsActive() && _slide.IsPlaying()) _slide.Kill();
}

void MainScreen::Slide(bool in, std::function<void()> onComplete) {
  // The old slide has to go first, or two sequences would write the same positions.
  KillSlide();
  _slide = _tweens->CreateSequence(GetHandle());
  bool first = true;
  for (SlideGroup& group : _groups) {
    if (!group.rect) continue;
    engine::RectTransform* rect = group.rect.Get();
    const bool vertical = group.vertical;
    // The places mirror each other about zero: a group recorded at 120 slides in to -120 and out
    // to 120. Taking the target from outer and not from the current position keeps repeated or
    // interrupted slides from drifting.
    const float target = in ? -group.outer : group.outer;
    engine::Tween tween =
        _tweens
            ->To<float>(
                rect->GetHandle(), vertical ? "anchoredY" : "anchoredX",
                [rect, vertical] { return Along(*rect, vertical); },
                [rect, vertical](float value) { SetAlong(*rect, vertical, value); }, target, AnimationTime)
            .SetUnscaled();
    // The first group's tween opens the sequence and the others join it, so all groups move
    // together and the slide takes 0.5 seconds. Appending all six would play them one after
    // another for 3 seconds. The flag follows the first bound group, not the first array entry,
    // since unbound ones are skipped.
    if (first) {
      _slide.Append(tween);
      first = false;
    } else {
      _slide.Join(tween);
    }
  }
  // A screen without groups still waits out the slide's time.
  if (first) _slide.AppendInterval(AnimationTime);
  // Both the tweens and the sequence run on unscaled time, so a slowed or paused game clock does
  // not hold up the slide.
  _slide.SetUnscaled();
  _slide.OnComplete([this, onComplete = std::move(onComplete)] {
    // The callback is empty for a slide-in and hands the screen over for a close.
    if (onComplete) onComplete();
    _isReady = true;
  });
}

bool MainScreen::IsMagicPanelActive() const { return _magicPanel && _magicPanel->GetGameObject().ActiveSelf(); }

// Null when no spells panel is bound, and otherwise whatever the panel returns, so callers have to
// check the result.
engine::RectTransform* MainScreen::FirstPrimaryMagic() const {
  return _magicPanel ? _magicPanel->FirstPrimaryMagic() : nullptr;
}

engine::RectTransform* MainScreen::TrainingButton() const {
  return _homePanel ? _homePanel->TrainingButton() : nullptr;
}

void MainScreen::ClickFeedback() {
  _audioSystem->PlayUISound(Constant::ClickSounds);
  _hapticSystem->VibrateLight();
}

void MainScreen::OnHomeToggle(bool isOn) {
  // Only switching a tab on gives sound and vibration, so the toggle that goes off during a change
  // of tabs stays silent.
  if (isOn) ClickFeedback();
  if (_homePanel) _homePanel->GetGameObject().SetActive(isOn);
  if (_bg) _bg->SetActive(false);
}

void MainScreen::OnMagicToggle(bool isOn) {
  if (isOn) {
    ClickFeedback();
    // Opening the tab counts as having seen the new spells, so both the new marks and the notice
    // are cleared here, and not when the tab is left.
    _magicSystem->ClearMagicNewMark();
    _redPointSystem->ClearRedPoint(RedPointType::MagicNotice, 0);
    if (_bg) _bg->SetActive(true);
  }
  if (_magicPanel) _magicPanel->GetGameObject().SetActive(isOn);
  if (_magicRedPoint) _magicRedPoint->SetActive(!isOn);
}

void MainScreen::OnCodexToggle(bool isOn) {
  if (isOn) {
    ClickFeedback();
    if (_bg) _bg->SetActive(true);
  }
  if (_codexPanel) _codexPanel->SetActive(isOn);
}

}  // namespace stelvane
