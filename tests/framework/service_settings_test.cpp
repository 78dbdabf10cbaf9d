#include "framework/constants/service_settings.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"

namespace stelvane {
namespace {

class ServiceSettingsTest : public ::testing::Test {
 protected:
  ServiceSettingsTest() {
    log.SetEnabled(false);
    log.AddListener([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  engine::Log log;
  std::vector<std::string> lines;
};

TEST_F(ServiceSettingsTest, TheSettingsFileOverridesTheDefaults) {
  const ServiceSettings defaults;
  EXPECT_EQ(defaults.cipherKeyResource, "button");
  const ServiceSettings settings = ServiceSettings::Parse(
      "window: {width: 540}\n"
      "services:\n"
      "  storeHost: https://store.example\n"
      "  makerHost: https://maker.example\n"
      "  adSdkKey: c2VjcmV0\n",
      log);
  EXPECT_EQ(settings.adSdkKey, "c2VjcmV0");
  EXPECT_EQ(settings.cipherKeyResource, "button");
  EXPECT_EQ(settings.StorePageUrl("game.id"), "https://store.example/store/apps/details?id=game.id");
  EXPECT_EQ(settings.PrivacyPolicyUrl(), "https://maker.example/privacy-policy-gp.html");
  EXPECT_EQ(settings.TermsOfServiceUrl(), "https://maker.example/terms-of-service-gp.html");
  EXPECT_TRUE(lines.empty());
}

TEST_F(ServiceSettingsTest, ProblemsAreReportedWithoutTheValues) {
  const ServiceSettings damaged = ServiceSettings::Parse("services:\n  adSdkKey: [c2VjcmV0\n", log);
  EXPECT_EQ(damaged.adSdkKey, "");
  const ServiceSettings odd = ServiceSettings::Parse("services:\n  adSdkKee: c2VjcmV0\n  makerHost: [a]\n", log);
  EXPECT_EQ(odd.makerHost, "");
  ASSERT_EQ(lines.size(), 3u);
  for (const std::string& line : lines) EXPECT_EQ(line.find("c2VjcmV0"), std::string::npos) << line;
  EXPECT_EQ(ServiceSettings::Read("/nonexistent/settings.yaml", log).storeHost, "");
}

}  // namespace
}  // namespace stelvane
