/*
 * Keeps the stamina count and countdown labels in step with the stamina system. While enabled it
 * listens to three events: a changed count repaints the count and reconsiders the countdown, a
 * tick repaints only the time, and a full bar hides the time. OnDisable drops the listeners that
 * OnEnable added, so the two must stay paired.
 */
#include "ui/home/stamina_point_board.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/core/format.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/label.hpp"
#include "progression/stamina_system.hpp"
#include "ui/ui_button.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

void StaminaPointBoard::Describe(engine::Fields& fields) {
  fields.Object("timeText", _timeText);
  fields.Object("spText", _spText);
  fields.Object("button", _button);
}

std::string StaminaPointBoard::FormatRemain(float seconds) {
  // The fraction is cut off and negative times count as zero: 125.9 gives 125 and "02:05", -3
  // gives "00:00", and 6000 gives "100:00".
  const auto whole = std::max<std::int64_t>(0, static_cast<std::int64_t>(seconds));
  return engine::Format("{0:D2}:{1:D2}", whole / 60, whole % 60);
}

void StaminaPointBoard::Awake() {
  if (_button) _button->AddClickListener([this] { _uiSystem->ShowScreen(AddScreen, UITier::TierB); });
}

void StaminaPointBoard::OnEnable() {
  StaminaSystem& stamina = *_staminaSystem;
  stamina.OnSpChanged.Add(GetHandle(), [this](std::int32_t) {
    // Checked on each change because spending from a full bar has to bring the countdown back.
    ShowCountdown(!_staminaSystem->IsFull());
    RefreshCount();
  });
  stamina.OnSpTimeTick.Add(GetHandle(), [this] { RefreshCountdown(); });
  stamina.OnSpFulled.Add(GetHandle(), [this] { ShowCountdown(false); });
  // Events raised while the board was disabled were not heard, so both labels are brought up to
  // date here.
  ShowCountdown(!stamina.IsFull());
  RefreshCount();
}

void StaminaPointBoard::OnDisable() {
  StaminaSystem& stamina = *_staminaSystem;
  stamina.OnSpChanged.RemoveOwnedBy(GetHandle());
  stamina.OnSpTimeTick.RemoveOwnedBy(GetHandle());
  stamina.OnSpFulled.RemoveOwnedBy(GetHandle());
}

void StaminaPointBoard::ShowCountdown(bool shown) {
  if (!_timeText) return;
  _timeText->GetGameObject().SetActive(shown);
  // Fills in the time at once, so the label does not show an old value until the next tick.
  if (shown) RefreshCountdown();
}

void StaminaPointBoard::RefreshCountdown() {
  if (_timeText) _timeText->SetText(FormatRemain(_staminaSystem->GetRemainTime()));
}

void StaminaPointBoard::RefreshCount() {
  if (_spText) {
    _spText->SetText(engine::Format("{0}/{1}", _staminaSystem->StaminaPoint(), _staminaSystem->MAXStaminaPoint()));
  }
}

}  // namespace stelvane
