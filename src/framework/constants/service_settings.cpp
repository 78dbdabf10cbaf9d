/*
 * Maps the names used in the settings file to the members of ServiceSettings and joins the
 * configured hosts with the fixed page paths. Assign searches one table of names, so loading needs
 * no branch per setting.
 */
#include "framework/constants/service_settings.hpp"

#include <fmt/format.h>

#include "framework/constants/constant.hpp"

namespace stelvane {

namespace {

// Pairs a name with a pointer to member, which picks the string to write in whichever
// ServiceSettings object Assign is called on.
struct Field {
  std::string_view name;
  std::string ServiceSettings::* member;
};

// A setting missing from this table cannot be set by name: Assign returns false for it and its
// default stays.
constexpr Field kFields[] = {
    {"store_host", &ServiceSettings::storeHost},
    {"maker_host", &ServiceSettings::makerHost},
    {"cipher_key_resource", &ServiceSettings::cipherKeyResource},
    {"interstitial_ad_id", &ServiceSettings::interstitialAdId},
    {"reward_video_ad_id", &ServiceSettings::rewardVideoAdId},
    {"banner_ad_id", &ServiceSettings::bannerAdId},
    {"ad_sdk_key", &ServiceSettings::adSdkKey},
    {"thinking_data_app_id", &ServiceSettings::thinkingDataAppId},
    {"thinking_data_default_server_url", &ServiceSettings::thinkingDataDefaultServerUrl},
    {"singular_app_key", &ServiceSettings::singularAppKey},
    {"singular_app_secret", &ServiceSettings::singularAppSecret},
    {"apps_flyer_dev_key", &ServiceSettings::appsFlyerDevKey},
    {"apps_flyer_app_id", &ServiceSettings::appsFlyerAppId},
};

}  // namespace

bool ServiceSettings::Assign(std::string_view name, std::string value) {
  for (const Field& field : kFields) {
    if (field.name == name) {
      // The value is moved only on a match; a repeated name overwrites the earlier value.
      this->*(field.member) = std::move(value);
      return true;
    }
  }
  return false;
}

// The path begins with a slash, so the host must end without one.
std::string ServiceSettings::StorePageUrl(const std::string& applicationId) const {
  return storeHost + fmt::format(fmt::runtime(Constant::GooglePlayStoreUrl), applicationId);
}
std::string ServiceSettings::PrivacyPolicyUrl() const { return makerHost + std::string(Constant::PrivacyPolicyUrl); }
std::string ServiceSettings::TermsOfServiceUrl() const { return makerHost + std::string(Constant::TermsOfServiceUrl); }

}  // namespace stelvane
