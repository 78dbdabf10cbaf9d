#pragma once

#include <string>

#include "framework/engine_names.hpp"

namespace engine {
class SignalBus;
}

namespace stelvane {

/// The second attribution path's link handler: the same rule as `DeepLinkHandler`, on the link's text.
class AppsFlyerDeepLinkHandler {
 public:
  void OnDeepLinkReceived(const std::string& deepLink);

 private:
  Injected<engine::SignalBus> _signalBus;
};

}  // namespace stelvane
