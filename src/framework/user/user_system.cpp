/*
 * Keeps the player's identity in the save: id, installed version, play times and user type.
 * `Initialize` takes a saved id as the mark of a returning player and then renews only the session
 * time; otherwise it writes the full set. A deferred deep link later turns the player into
 * `UserB`.
 */
#include "framework/user/user_system.hpp"

#include <fmt/format.h>

#include "engine/core/random.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/app/analytics_events.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/save/save_system.hpp"
#include "framework/utils/time_utils.hpp"

#ifndef STELVANE_VERSION
#define STELVANE_VERSION "0.0.0"
#endif

namespace stelvane {

// Joins two 64-bit draws into a random UUID of 32 hex digits without dashes.
std::string UserSystem::NewUserId(engine::Random& random) {
  std::uint64_t high = random.Next();
  std::uint64_t low = random.Next();
  // Sets the 13th hex digit to 4.
  high = (high & ~0xF000ULL) | 0x4000ULL;            // version 4
  // Sets the top two bits to 10, so the 17th hex digit is 8, 9, a or b.
  low = (low & ~(0xC0ULL << 56)) | (0x80ULL << 56);  // the standard variant
  return fmt::format("{:016x}{:016x}", high, low);
}

void UserSystem::Initialize() {
  // Subscribed before the early return below, so that returning players are covered too.
  _signalBus->Subscribe<DeferredDeepLinkReceivedSignal>(this, &UserSystem::DeferredDeepLinkReceived);
  const std::int64_t now = _timeUtils->GetTimeStamp(true);
  if (_saveSystem->HasKey(UserIdKey)) {
    _saveSystem->SaveTimeStamp(UserLastSessionTimeKey, now);
    return;
  }
  _saveSystem->SaveString(UserIdKey, NewUserId(*_random));
  _saveSystem->SaveString(UserInstalledVersionKey, STELVANE_VERSION);
  _saveSystem->SaveTimeStamp(UserFirstPlayDateKey, now);
  _saveSystem->SaveTimeStamp(UserLastSessionTimeKey, now);
  _saveSystem->SaveInt(UserTypeKey, static_cast<int>(stelvane::UserType::UserA));
}

std::string UserSystem::Id() const { return _saveSystem->LoadString(UserIdKey); }

stelvane::UserType UserSystem::UserType() const {
  // Any stored number other than that of `UserB` reads as `UserA`.
  return _saveSystem->LoadInt(UserTypeKey, 0) == static_cast<int>(stelvane::UserType::UserB)
             ? stelvane::UserType::UserB
             : stelvane::UserType::UserA;
}

void UserSystem::SetUserType(stelvane::UserType type) { _saveSystem->SaveInt(UserTypeKey, static_cast<int>(type)); }

std::int64_t UserSystem::GetFirstPlayDate() const { return _saveSystem->LoadTimeStamp(UserFirstPlayDateKey); }

void UserSystem::DeferredDeepLinkReceived() {
  // The type is read before it is overwritten below, so a repeated signal finds `UserB` and sends
  // no second event. The type changes even when there is no analysis system.
  if (UserType() != stelvane::UserType::UserB && _analysisSystem) {
    _analysisSystem->OnEvent("DeeplinkActive", nlohmann::json::object());
    _analysisSystem->UserSetOnce("get_singular_deepLink", 1);
  }
  SetUserType(stelvane::UserType::UserB);
}

}  // namespace stelvane
