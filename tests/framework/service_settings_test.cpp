#include "framework/constants/service_settings.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/log.hpp"
#include "framework/composition/settings.hpp"
#include "framework_fixture.hpp"

namespace stelvane {
namespace {

TEST(ServiceSettingsTest, TheSettingsFileOverridesTheDefaultsAndNeverLogsAValue) {
  engine::Log log;
  log.SetEnabled(false);
  std::vector<std::string> lines;
  log.AddListener([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  ScratchFolder folder;
  const auto file = folder.Path() / "settings.yaml";
  std::ofstream(file) << "services:\n"
                         "  store_host: https://store.example\n"
                         "  maker_host: https://maker.example\n"
                         "  ad_sdk_key: c2VjcmV0\n"
                         "  ad_sdk_kee: c2VjcmV0\n"
                         "  singular_app_key: [c2VjcmV0]\n";
  const ServiceSettings settings = Settings::Load(file, log).services;
  EXPECT_EQ(settings.adSdkKey, "c2VjcmV0");
  EXPECT_EQ(settings.singularAppKey, "");
  EXPECT_EQ(settings.cipherKeyResource, "button");
  EXPECT_EQ(settings.StorePageUrl("game.id"), "https://store.example/store/apps/details?id=game.id");
  EXPECT_EQ(settings.PrivacyPolicyUrl(), "https://maker.example/privacy-policy-gp.html");
  EXPECT_EQ(settings.TermsOfServiceUrl(), "https://maker.example/terms-of-service-gp.html");
  EXPECT_EQ(lines.size(), 2u);
  for (const std::string& line : lines) EXPECT_EQ(line.find("c2VjcmV0"), std::string::npos) << line;
}

}  // namespace
}  // namespace stelvane
