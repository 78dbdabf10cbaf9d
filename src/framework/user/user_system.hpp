#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/inject/hooks.hpp"
#include "framework/engine_names.hpp"
#include "framework/user/user_type.hpp"

namespace engine {
class Random;
class SignalBus;
}  // namespace engine

namespace stelvane {

class AnalyticsEvents;
class SaveSystem;
class TimeUtils;

/// The installation's lasting identity: a random user id made on the first launch, the version installed
/// then, when it was first played and when the latest run began; and the user type, which a deferred deep
/// link turns from `UserA` to `UserB` for good.
class UserSystem final : public engine::Initializable {
 public:
  static constexpr std::string_view UserIdKey = "uid";
  static constexpr std::string_view UserInstalledVersionKey = "u_install_version";
  static constexpr std::string_view UserFirstPlayDateKey = "u_first_play";
  static constexpr std::string_view UserLastSessionTimeKey = "u_last_session_time";
  static constexpr std::string_view UserTypeKey = "utype";

  /// Listens for deferred deep links and stamps this run (the first one also makes the identity).
  void Initialize() override;

  /// 32 lowercase hexadecimal digits; empty before the first start.
  std::string Id() const;
  stelvane::UserType UserType() const;
  void SetUserType(stelvane::UserType type);
  /// Unix seconds of the first launch; 0 when unknown.
  std::int64_t GetFirstPlayDate() const;

  void DeferredDeepLinkReceived();

  /// A random version-4 identifier as 32 lowercase hexadecimal digits.
  static std::string NewUserId(engine::Random& random);

 private:
  Injected<SaveSystem> _saveSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<AnalyticsEvents> _analysisSystem{kOptional};
  Injected<TimeUtils> _timeUtils;
  Injected<engine::Random> _random;
};

}  // namespace stelvane
