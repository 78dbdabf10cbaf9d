#include "framework/constants/service_settings.hpp"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.hpp"

#include "framework/constants/constant.hpp"

namespace stelvane {

namespace {

struct Field {
  const char* name;
  std::string ServiceSettings::* member;
};

constexpr Field kFields[] = {
    {"storeHost", &ServiceSettings::storeHost},
    {"makerHost", &ServiceSettings::makerHost},
    {"cipherKeyResource", &ServiceSettings::cipherKeyResource},
    {"interstitialAdId", &ServiceSettings::interstitialAdId},
    {"rewardVideoAdId", &ServiceSettings::rewardVideoAdId},
    {"bannerAdId", &ServiceSettings::bannerAdId},
    {"adSdkKey", &ServiceSettings::adSdkKey},
    {"thinkingDataAppId", &ServiceSettings::thinkingDataAppId},
    {"thinkingDataDefaultServerUrl", &ServiceSettings::thinkingDataDefaultServerUrl},
    {"singularAppKey", &ServiceSettings::singularAppKey},
    {"singularAppSecret", &ServiceSettings::singularAppSecret},
    {"appsFlyerDevKey", &ServiceSettings::appsFlyerDevKey},
    {"appsFlyerAppId", &ServiceSettings::appsFlyerAppId},
};

}  // namespace

ServiceSettings ServiceSettings::Parse(const std::string& yaml, engine::Log& log) {
  ServiceSettings settings;
  try {
    const YAML::Node root = YAML::Load(yaml);
    const YAML::Node services = root.IsMap() ? root["services"] : YAML::Node();
    if (!services) return settings;
    if (!services.IsMap()) {
      log.Error("settings: 'services' is not a map of settings");
      return settings;
    }
    for (const auto& entry : services) {
      const std::string name = entry.first.as<std::string>();
      const Field* field = nullptr;
      for (const Field& candidate : kFields) {
        if (name == candidate.name) field = &candidate;
      }
      if (field == nullptr) {
        log.Warning("settings: unknown service setting '{}'", name);
      } else if (!entry.second.IsScalar()) {
        log.Error("settings: the service setting '{}' is not a text", name);
      } else {
        settings.*(field->member) = entry.second.as<std::string>();
      }
    }
  } catch (const YAML::Exception& error) {
    // The message names the place, never the value.
    log.Error("settings: the settings file cannot be read (line {}, column {})", error.mark.line + 1,
              error.mark.column + 1);
    return ServiceSettings{};
  }
  return settings;
}

ServiceSettings ServiceSettings::Read(const std::filesystem::path& settingsFile, engine::Log& log) {
  std::ifstream in(settingsFile, std::ios::binary);
  if (!in) return ServiceSettings{};
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), log);
}

std::string ServiceSettings::StorePageUrl(const std::string& applicationId) const {
  return storeHost + fmt::format(fmt::runtime(Constant::GooglePlayStoreUrl), applicationId);
}
std::string ServiceSettings::PrivacyPolicyUrl() const { return makerHost + std::string(Constant::PrivacyPolicyUrl); }
std::string ServiceSettings::TermsOfServiceUrl() const { return makerHost + std::string(Constant::TermsOfServiceUrl); }

}  // namespace stelvane
