/*
 * Classifies the device's attribution by its network text and reports the result. The text is
 * trimmed, tested by IsOrganic and sent as UserTypeUpdate in a pooled dictionary; a network that
 * is not organic first fires the deferred deep-link signal.
 */
#include "services/analytics/custom_singular_device_attribution_callback_handler.hpp"

#include <cctype>
#include <cstdint>

#include "engine/inject/dictionary_pool.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "services/analytics/analysis_constant.hpp"
#include "services/analytics/analysis_system.hpp"

namespace stelvane {

std::string CustomSingularDeviceAttributionCallbackHandler::Trim(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  // Text of spaces alone leaves begin equal to end and yields an empty string.
  return text.substr(begin, end - begin);
}

bool CustomSingularDeviceAttributionCallbackHandler::IsOrganic(const std::string& network) {
  if (network.empty()) return true;
  std::string lower = network;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // A substring match, so "Organic Search" counts as organic as well.
  return lower.find("organic") != std::string::npos;
}

void CustomSingularDeviceAttributionCallbackHandler::OnSingularDeviceAttributionCallback(
    const nlohmann::json& attribution) {
  if (!attribution.is_object()) return;
  const auto entry = attribution.find(std::string(NetworkKey));
  // A missing or null network reports nothing, unlike a blank one, which is reported as organic.
  if (entry == attribution.end() || entry->is_null()) return;
  const std::string network = Trim(entry->is_string() ? entry->get<std::string>() : entry->dump());
  std::string channel(OrganicChannel);
  std::int32_t id = 0;
  // " Organic " sends channel "none", status "Organic" and id 0; "promo" sends "promo" for both
  // channel and status, with id 1.
  if (!IsOrganic(network)) {
    _signalBus->Fire(DeferredDeepLinkReceivedSignal{});
    channel = network;
    id = 1;
  }
  std::unique_ptr<nlohmann::json> dictionary = _dictionaryPool->Take();
  (*dictionary)[std::string(AnalysisConstant::DeeplinkChannel)] = channel;
  (*dictionary)[std::string(AnalysisConstant::DeeplinkStatus)] = network;
  (*dictionary)[std::string(AnalysisConstant::DeeplinkTypeId)] = id;
  _analysisSystem->OnEvent(AnalysisConstant::UserTypeUpdate, *dictionary);
  _dictionaryPool->Give(std::move(dictionary));
}

}  // namespace stelvane
