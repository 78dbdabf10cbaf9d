#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/device.hpp"

namespace stelvane::platform {

/// What the local network switch says: follow the machine, or answer as told.
enum class NetworkSwitch { Auto, On, Off };

/// The desktop as the device: the language from the locale variables, pages opened by the desktop's opener,
/// and the network counted as there when the content's host can be routed to.
class LocalDevice final : public Device {
 public:
  /// Looks up an environment variable; none when unset.
  using Environment = std::function<std::optional<std::string>(const std::string&)>;
  /// Starts a program with these arguments, no shell in between; false when it cannot start.
  using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;
  /// Whether a host (and port) can be routed to.
  using RouteProbe = std::function<bool(const std::string& host, const std::string& port)>;

  /// `contentUrl` is where downloads come from; empty or a `file:` URL needs no network.
  LocalDevice(std::string contentUrl, Environment environment, Launcher launcher = {}, RouteProbe probe = {});

  void SetNetwork(NetworkSwitch network) { _network = network; }

  DeviceLocale Locale() const override;
  bool NetworkReachable() override;
  bool OpenUrl(const std::string& url) override;

  /// The locale named by a POSIX locale text ("pt_BR.UTF-8", "zh_TW", "C").
  static DeviceLocale ParseLocale(const std::string& text);
  /// Starts the program detached, through the executable search path.
  static bool Spawn(const std::vector<std::string>& arguments);
  /// Resolves the host and asks the system for a route to it, sending nothing.
  static bool HasRoute(const std::string& host, const std::string& port);

 private:
  std::string _contentUrl;
  Environment _environment;
  Launcher _launcher;
  RouteProbe _probe;
  NetworkSwitch _network = NetworkSwitch::Auto;
};

}  // namespace stelvane::platform
