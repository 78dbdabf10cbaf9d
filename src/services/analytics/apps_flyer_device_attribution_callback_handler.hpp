#pragma once

#include <string>
#include <string_view>

#include "framework/engine_names.hpp"

namespace engine {
class DictionaryPool;
class SignalBus;
}  // namespace engine

namespace stelvane {

class AnalysisSystem;
class SaveSystem;

/// The second attribution path's conversion handler: an organic answer is reported once per installation;
/// any other makes the player a campaign user and is reported.
class AppsFlyerDeviceAttributionCallbackHandler {
 public:
  static constexpr std::string_view ConversionDataGotKey = "af_conversion_data_got";

  void OnConversionDataGot(const std::string& channel, const std::string& status);

 private:
  void Report(const std::string& channel, const std::string& status, int id);

  Injected<AnalysisSystem> _analysisSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<SaveSystem> _saveSystem;
  Injected<engine::DictionaryPool> _dictionaryPool;
};

}  // namespace stelvane
