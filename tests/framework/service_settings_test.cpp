/*
 * Checks that service settings are read from the settings file over their defaults, and that
 * enciphered values can be deciphered with the key resource in the baked content. Both tests also
 * listen to the log, since a faulty setting must be reported by its name and never by its value.
 * The listener still receives lines although the log is disabled.
 */
#include "framework/constants/service_settings.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/log.hpp"
#include "framework/composition/settings.hpp"
#include "framework/utils/encryptor_utils.hpp"
#include "framework_fixture.hpp"

namespace stelvane {
namespace {

TEST(ServiceSettingsTest, TheSettingsFileOverridesTheDefaultsAndNeverLogsAValue) {
  engine::Log log;
  log.SetEnabled(false);
  std::vector<std::string> lines;
  log.AddListener([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  ScratchFolder folder;
  // The file mixes good entries with two faulty ones: a key that no setting has, ad_sdk_kee, and a
  // list where singular_app_key needs text. The list is not taken, so that setting keeps its
  // default.
  const auto file = folder.Path() / "settings.yaml";
  std::ofstream(file) << "services:\n"
                         "  store_host: https://store.example\n"
                         "  maker_host: https://maker.example\n"
                         "  ad_sdk_key: c2VjcmV0\n"
                         "  ad_sdk_kee: c2VjcmV0\n"
                         "  singular_app_key: [c2VjcmV0]\n";
  const ServiceSettings settings = Settings::Load(file, log).services;
  EXPECT_EQ(settings.adSdkKey, "c2VjcmV0");
  EXPECT_EQ(settings.singularAppKey, ServiceSettings{}.singularAppKey);
  EXPECT_EQ(settings.cipherKeyResource, "button");
  EXPECT_EQ(settings.StorePageUrl("game.id"), "https://store.example/store/apps/details?id=game.id");
  EXPECT_EQ(settings.PrivacyPolicyUrl(), "https://maker.example/privacy-policy-gp.html");
  EXPECT_EQ(settings.TermsOfServiceUrl(), "https://maker.example/terms-of-service-gp.html");
  // One line is expected for each of the two faulty entries. All the key values in the file are
  // the same text, so a single search covers them.
  EXPECT_EQ(lines.size(), 2u);
  for (const std::string& line : lines) EXPECT_EQ(line.find("c2VjcmV0"), std::string::npos) << line;
}

TEST(ServiceSettingsTest, TheShippedSamplesDecipherWithTheShippedKeyAndABrokenOneIsNamedNotShown) {
  std::ifstream file(std::filesystem::path(STELVANE_CONTENT_DIR) / "local" / "button", std::ios::binary);
  ASSERT_TRUE(file) << "the key resource is not in the baked content";
  const std::string resource{std::istreambuf_iterator<char>(file), {}};
  // The cipher asks for its key by resource name. Any name but "button" finds nothing, so the
  // samples decipher only if that is the name asked for.
  const EncryptorUtils cipher([&](std::string_view name) -> std::optional<std::string> {
    return name == "button" ? std::optional(resource) : std::nullopt;
  });
  engine::Log log;
  log.SetEnabled(false);
  std::vector<std::string> lines;
  log.AddListener([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });

  const ServiceSettings samples;
  for (const std::string* value :
       {&samples.adSdkKey, &samples.thinkingDataAppId, &samples.thinkingDataDefaultServerUrl, &samples.singularAppKey,
        &samples.singularAppSecret, &samples.appsFlyerDevKey, &samples.appsFlyerAppId}) {
    EXPECT_TRUE(cipher.AESDecrypt(*value).has_value()) << *value;
    EXPECT_FALSE(cipher.DecipherSetting("sample", *value, log).empty());
  }
  EXPECT_TRUE(lines.empty());

  // The deciphered text is kept only to search the log for it later. It must not be empty, as an
  // empty text is found in every line.
  const std::string plain = cipher.DecipherSetting("singular_app_secret", samples.adSdkKey, log);
  // Cutting the sample to its first 24 characters makes a value that no longer deciphers.
  const std::string broken = samples.adSdkKey.substr(0, 24);
  EXPECT_EQ(cipher.DecipherSetting("ad_sdk_key", broken, log), "");
  EXPECT_EQ(cipher.DecipherSetting("unset", "", log), "");
  // The good setting adds no line. The single line names ad_sdk_key and shows neither the cut
  // value nor the deciphered one.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("ad_sdk_key"), std::string::npos);
  EXPECT_EQ(lines[0].find(broken), std::string::npos);
  EXPECT_EQ(lines[0].find(plain), std::string::npos);
}

}  // namespace
}  // namespace stelvane
