/*
 * Sorts conversion answers into organic and campaign players and reports each as UserTypeUpdate
 * through a pooled dictionary. A saved flag, written after an organic answer, silences later ones.
 */
#include "services/analytics/apps_flyer_device_attribution_callback_handler.hpp"

#include <cctype>

#include "engine/inject/dictionary_pool.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/save/save_system.hpp"
#include "services/analytics/analysis_constant.hpp"
#include "services/analytics/analysis_system.hpp"

namespace stelvane {

void AppsFlyerDeviceAttributionCallbackHandler::Report(const std::string& channel, const std::string& status, int id) {
  std::unique_ptr<nlohmann::json> dictionary = _dictionaryPool->Take();
  (*dictionary)[std::string(AnalysisConstant::DeeplinkChannel)] = channel;
  (*dictionary)[std::string(AnalysisConstant::DeeplinkStatus)] = status;
  (*dictionary)[std::string(AnalysisConstant::DeeplinkTypeId)] = id;
  _analysisSystem->OnEvent(AnalysisConstant::UserTypeUpdate, *dictionary);
  _dictionaryPool->Give(std::move(dictionary));
}

void AppsFlyerDeviceAttributionCallbackHandler::OnConversionDataGot(const std::string& channel,
                                                                    const std::string& status) {
  // Once an organic answer has been saved, any later answer is ignored too, even a campaign one.
  if (_saveSystem->HasKey(ConversionDataGotKey)) return;
  std::string lower = status;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The whole text must match: "Organic" gives id 0, while "Non-organic" gives id 1. An empty
  // status counts as organic. The lowercase copy serves the comparison alone; the report keeps the
  // original spelling.
  if (lower.empty() || lower == "organic") {
    Report(channel, status, 0);
    _saveSystem->SaveInt(ConversionDataGotKey, 1);
    return;
  }
  // No flag is saved on this branch, so a repeated campaign answer fires and reports again.
  _signalBus->Fire(DeferredDeepLinkReceivedSignal{});
  Report(channel, status, 1);
}

}  // namespace stelvane
