/*
 * Keeps a count of whole seconds that Update lowers by one for each second of unscaled clock time.
 * Wall-clock stamps are used separately, to turn an expiry into a duration and to measure time in
 * the background. Both start methods go through Begin. Stopping or finishing clears the show-time
 * action, so it has to be set again before the next start.
 */
#include "ui/countdown_timer.hpp"

#include <algorithm>

#include "engine/core/clock.hpp"
#include "engine/core/format.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/widgets/label.hpp"
#include "framework/utils/time_utils.hpp"

namespace stelvane {

// The first pair is also the fallback: a name not in the table reads as Colon_Two.
NLOHMANN_JSON_SERIALIZE_ENUM(CountdownFormatType, {{CountdownFormatType::Colon_Two, "Colon_Two"},
                                                   {CountdownFormatType::Colon_Three, "Colon_Three"},
                                                   {CountdownFormatType::Letter_Two, "Letter_Two"},
                                                   {CountdownFormatType::Letter_Three, "Letter_Three"},
                                                   {CountdownFormatType::GuestFormat_1, "GuestFormat_1"},
                                                   {CountdownFormatType::GuestFormat_2, "GuestFormat_2"}})

void CountdownTimer::Describe(engine::Fields& fields) {
  fields.Value("formatType", FormatType);
  fields.Object("timeText", timeText);
}

std::string CountdownTimer::FormatTime(CountdownFormatType format, std::int64_t seconds) {
  return TimeUtils::GetCountDownTime(format, std::max<std::int64_t>(seconds, 0));
}

void CountdownTimer::Begin(std::int64_t seconds, std::function<void()> complete, std::string prefix) {
  // Gives a resume that comes before the first Update a valid stamp to count from.
  _lastFrameTime = _timeUtils->GetTimeStamp(true);
  remainTime = seconds;
  onComplete = std::move(complete);
  preDesc = std::move(prefix);
  ShowTime();
  currentState = CountdownTimerState::Counting;
  startTime = _clock->UnscaledTime();
}

void CountdownTimer::StartOn(std::int64_t expiry, std::function<void()> complete, std::string prefix) {
  // An expiry of 1000 at time 940 gives 60 seconds. A past expiry shows as 0 and completes at the
  // next Update.
  Begin(expiry - _timeUtils->GetTimeStamp(true), std::move(complete), std::move(prefix));
}

void CountdownTimer::StartOnRemainTime(std::int64_t seconds, std::function<void()> complete, std::string prefix) {
  Begin(seconds, std::move(complete), std::move(prefix));
}

void CountdownTimer::ShowTime() {
  stringBuilder.clear();
  stringBuilder += preDesc;
  stringBuilder += FormatTime(FormatType, remainTime);
  if (timeText) timeText->SetText(stringBuilder);
  if (onShowTime) onShowTime(remainTime);
}

void CountdownTimer::Stop() {
  onShowTime = nullptr;
  // Update does nothing outside Counting, so the stored completion stays uncalled until Begin
  // replaces it.
  currentState = CountdownTimerState::Stop;
  remainTime = 0;
}

void CountdownTimer::OnApplicationPause(bool paused) {
  if (paused) {
    _paused = true;
    applicationPauseTime = _timeUtils->GetTimeStamp(true);
    return;
  }
  // No frame runs in the background, so a departure nobody told us of is dated by the last frame seen.
  if (!_paused) applicationPauseTime = _lastFrameTime;
  _paused = false;
  // With 60 left, leaving at 1000 and returning at 1045 gives 15. A longer absence stops at 0, and
  // the completion is left to Update.
  remainTime = std::max<std::int64_t>(remainTime - (_timeUtils->GetTimeStamp(true) - applicationPauseTime), 0);
}

void CountdownTimer::Update() {
  if (_input) {
    // Must run before the stamp below is refreshed, or a resume without a pause would measure
    // almost no absence.
    for (const engine::AppEvent event : _input->AppEvents()) {
      if (event == engine::AppEvent::Pause) OnApplicationPause(true);
      if (event == engine::AppEvent::Resume) OnApplicationPause(false);
    }
  }
  _lastFrameTime = _timeUtils->GetTimeStamp(true);
  if (currentState != CountdownTimerState::Counting) return;
  if (remainTime > 0) {
    const double now = _clock->UnscaledTime();
    if (now - startTime >= 1) {
      startTime = now;
      --remainTime;
      ShowTime();
    }
    // Also returns after the tick that reaches 0, so 0 is shown first and the completion follows
    // in a later Update.
    return;
  }
  onShowTime = nullptr;
  currentState = CountdownTimerState::Stop;
  remainTime = 0;
  if (onComplete) {
    // Moved out and called last, so the completion can start this timer again without its new
    // state being overwritten.
    auto complete = std::move(onComplete);
    onComplete = nullptr;
    complete();
  }
}

}  // namespace stelvane
