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
  // The values below are samples, for builds that run the local services; a release sets its own. The
  // enciphered ones were made with tools/encipher from the shipped key resource.
  std::string storeHost = "https://store.stelvane.example";
  std::string makerHost = "https://stelvane.example";
  std::string cipherKeyResource = "button";

  std::string interstitialAdId = "5f1c0a9e3b7d2c48";
  std::string rewardVideoAdId = "a93e6d1b0c2f7e54";
  std::string bannerAdId;

  // Base64 ciphertext.
  std::string adSdkKey = "QHJ4xeK5OvtIm3GX4P7rQzWSZ2pvjRtAUDQYUrnqfAv3d+UrGJjnOt/P+fY1debvxswzcmaUGde5CQQ0SMt1fg==";
  std::string thinkingDataAppId = "f9lxJ3txy9b6IrHAYJzXBeecuPC7dUk10fviufQjIfg+0YWhzKDNfkQUmwqSl9wT";
  std::string thinkingDataDefaultServerUrl = "TMzhHJNDriX526TuDuH9niGdlnwoK1VYF1uFXT1hZ2Ncb81s/d+3lSAb+v2VZlIK";
  std::string singularAppKey = "ERO23olAX890mECWQvrOb3tqU0+RyYdc2s64GKzm0tk=";
  std::string singularAppSecret = "ERO23olAX890mECWQvrOb0DIlPwDhkYna0Zst/pBXhg0MWeuRsEL9duCo2NOP25u";
  std::string appsFlyerDevKey = "ERO23olAX890mECWQvrOby/BWO7C9x0GkLR88HUpvuo=";
  std::string appsFlyerAppId = "ERO23olAX890mECWQvrOb23aQtFTWD7su3HZi+IkWHc=";

  /// Sets the setting of that name in the settings file (`ad_sdk_key`); false for a name it does not know.
  bool Assign(std::string_view name, std::string value);

  /// The application's store page.
  std::string StorePageUrl(const std::string& applicationId) const;
  std::string PrivacyPolicyUrl() const;
  std::string TermsOfServiceUrl() const;
};

}  // namespace stelvane
