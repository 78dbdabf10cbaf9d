#pragma once

#include <string>
#include <string_view>

namespace stelvane {

/// What the outside services need that belongs to a build rather than to the code: the hosts of the pages
/// opened in the browser, the ad units, and the services' keys and ids. The keys are kept enciphered (the
/// cipher's key comes from the resource named here) and are deciphered only when a service starts; none of
/// them is ever logged. Every field can be set in the `services:` section of the settings file; the defaults are this
/// build's.
struct ServiceSettings {
  std::string storeHost;
  std::string makerHost;
  std::string cipherKeyResource = "button";

  std::string interstitialAdId = "5f1c0a9e3b7d2c48";
  std::string rewardVideoAdId = "a93e6d1b0c2f7e54";
  std::string bannerAdId;

  // Base64 ciphertext.
  std::string adSdkKey;
  std::string thinkingDataAppId;
  std::string thinkingDataDefaultServerUrl;
  std::string singularAppKey;
  std::string singularAppSecret;
  std::string appsFlyerDevKey;
  std::string appsFlyerAppId;

  /// Sets the setting of that name in the settings file (`ad_sdk_key`); false for a name it does not know.
  bool Assign(std::string_view name, std::string value);

  /// The application's store page.
  std::string StorePageUrl(const std::string& applicationId) const;
  std::string PrivacyPolicyUrl() const;
  std::string TermsOfServiceUrl() const;
};

}  // namespace stelvane
