#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/engine_names.hpp"

namespace engine {
class SignalBus;
}

namespace stelvane::platform {
struct LinkParameters;
}

namespace stelvane {

/// Accepts the attribution service's resolved links: a link into this game ("vqs://quorath-stelvane/...")
/// makes the player a campaign user through `DeferredDeepLinkReceivedSignal`; anything else is ignored.
class DeepLinkHandler {
 public:
  static constexpr std::string_view Scheme = "vqs";
  static constexpr std::string_view Host = "quorath-stelvane";

  void OnSingularLinkResolved(const platform::LinkParameters& parameters);

  struct Uri {
    std::string scheme;
    std::string host;
  };
  /// The scheme and host of an absolute URI, both lower case; none for a text that is not one.
  static std::optional<Uri> ParseAbsoluteUri(std::string_view text);
  /// Whether a link text is one of this game's.
  static bool IsGameLink(std::string_view text);

 private:
  Injected<engine::SignalBus> _signalBus;
};

}  // namespace stelvane
