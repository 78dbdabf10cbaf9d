/*
 * Forwards a fixed set of named events to the platform event log and turns each JSON value into a
 * typed parameter. The name is checked before the conversion, so a null value can only throw for
 * an event on the list. The adapter becomes initialized inside the dependency callback, not by the
 * return of Initialize.
 */
#include "services/analytics/firebase_analysis_sdk.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "platform/event_log.hpp"
#include "services/analytics/analysis_constant.hpp"

namespace stelvane {

namespace {
std::string_view StatusName(platform::DependencyStatus status) {
  switch (status) {
    case platform::DependencyStatus::Available:
      return "Available";
    case platform::DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case platform::DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case platform::DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached by a value that matches no enumerator above, so the log line still gets a text.
  return "Unknown";
}
}  // namespace

FirebaseAnalysisSDK::FirebaseAnalysisSDK()
    : _eventList{std::string(AnalysisConstant::AdImpression), std::string(AnalysisConstant::AdImpressionRevenue),
                 std::string(AnalysisConstant::TotalAdsRevenue001)} {}

void FirebaseAnalysisSDK::Initialize() {
  // Captured as a raw pointer along with this, so both the log and the adapter must still exist
  // when the check answers.
  engine::Log* log = _log.Get();
  _eventLog->CheckDependencies([this, log](platform::DependencyStatus status) {
    if (status != platform::DependencyStatus::Available) {
      log->Error("Could not resolve all Firebase dependencies: {}", StatusName(status));
    }
    SetInitialized(true);
  });
}

std::vector<platform::EventParameter> FirebaseAnalysisSDK::Parameters(const nlohmann::json& dictionary) {
  std::vector<platform::EventParameter> parameters;
  for (const auto& [name, value] : dictionary.items()) {
    platform::EventParameter parameter;
    parameter.name = name;
    if (value.is_null()) throw std::invalid_argument("the parameter '" + name + "' has no value");
    if (value.is_number_float()) {
      parameter.value = value.get<double>();
    } else if (value.is_number_integer()) {
      // is_number_integer also holds for unsigned values, which therefore become signed here. A
      // 2.0 was already taken as a double above, while 2 arrives here.
      parameter.value = value.get<std::int64_t>();
    } else if (value.is_string()) {
      parameter.value = value.get<std::string>();
    } else {
      // Booleans, arrays and objects become JSON text, such as "true". Strings are taken earlier
      // because dump would put them in quotes.
      parameter.value = value.dump();
    }
    parameters.push_back(std::move(parameter));
  }
  return parameters;
}

void FirebaseAnalysisSDK::OnEvent(const std::string& eventName, const nlohmann::json& parameters) {
  if (std::find(_eventList.begin(), _eventList.end(), eventName) == _eventList.end()) return;
  // A null dictionary means an event without parameters; a null inside a dictionary is an error
  // instead.
  if (parameters.is_null()) {
    _eventLog->LogEvent(eventName);
    return;
  }
  _eventLog->LogEvent(eventName, Parameters(parameters));
}

}  // namespace stelvane
