#pragma once

#include <string>
#include <vector>

#include "framework/engine_names.hpp"
#include "services/analytics/base_analysis_sdk.hpp"

namespace engine {
class Log;
}

namespace stelvane::platform {
class EventLog;
struct EventParameter;
}  // namespace stelvane::platform

namespace stelvane {

/// The adapter of the typed event log: it hears only the three ad-revenue events. It counts as started once
/// the log's dependency check has answered, whatever the answer.
class FirebaseAnalysisSDK final : public BaseAnalysisSDK {
 public:
  FirebaseAnalysisSDK();

  std::string_view Name() const override { return "FirebaseAnalysisSDK"; }
  void Initialize() override;
  void OnEvent(const std::string& eventName, const nlohmann::json& parameters) override;

  /// The typed parameters of a dictionary: reals become doubles, integers 64-bit integers, anything else its
  /// text. Throws std::invalid_argument for a value that is missing (null).
  static std::vector<platform::EventParameter> Parameters(const nlohmann::json& dictionary);

 private:
  Injected<platform::EventLog> _eventLog;
  Injected<engine::Log> _log;
  std::vector<std::string> _eventList;
};

}  // namespace stelvane
