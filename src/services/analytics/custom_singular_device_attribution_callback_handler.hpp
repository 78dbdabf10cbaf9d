#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "framework/engine_names.hpp"

namespace engine {
class DictionaryPool;
class SignalBus;
}  // namespace engine

namespace stelvane {

class AnalysisSystem;

/// Hears the device's attribution: a paid source makes the player a campaign user, and every answer is
/// reported as "UserTypeUpdate".
class CustomSingularDeviceAttributionCallbackHandler {
 public:
  static constexpr std::string_view NetworkKey = "network";
  static constexpr std::string_view OrganicChannel = "none";

  void OnSingularDeviceAttributionCallback(const nlohmann::json& attribution);

  /// Whether a trimmed network text stands for no campaign: empty, or naming organic in any letter case.
  static bool IsOrganic(const std::string& network);
  static std::string Trim(const std::string& text);

 private:
  Injected<AnalysisSystem> _analysisSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<engine::DictionaryPool> _dictionaryPool;
};

}  // namespace stelvane
