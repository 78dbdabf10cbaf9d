/*
 * Fires DeferredDeepLinkReceivedSignal when DeepLinkHandler::IsGameLink accepts the link and
 * ignores any other; the link text itself is not passed on.
 */
#include "services/analytics/apps_flyer_deep_link_handler.hpp"

#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "services/analytics/deep_link_handler.hpp"

namespace stelvane {

void AppsFlyerDeepLinkHandler::OnDeepLinkReceived(const std::string& deepLink) {
  if (DeepLinkHandler::IsGameLink(deepLink)) _signalBus->Fire(DeferredDeepLinkReceivedSignal{});
}

}  // namespace stelvane
