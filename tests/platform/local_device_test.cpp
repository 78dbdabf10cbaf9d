/*
 * Tests LocalDevice with its surroundings passed in as functions: one to read environment
 * variables, one to start a program and one to probe a route. Each test records or scripts those
 * functions, so locale parsing, link opening and network checks run without touching the real
 * machine. The exception is the pair of HasRoute calls at the end, which use the real probe.
 */
#include "platform/local/local_device.hpp"

#include <gtest/gtest.h>

#include <map>

namespace stelvane::platform {
namespace {

TEST(LocalDeviceTest, ReadsTheLanguageFromTheLocaleVariablesInTheirOrder) {
  struct Case {
    std::map<std::string, std::string> environment;
    DeviceLocale expected;
  };
  // LC_ALL beats LC_MESSAGES, which beats LANG, and an empty variable is passed over, so the
  // Korean case falls back to LANG. Encodings are cut off, @latin becomes the script Latn, and C
  // and POSIX count as no language.
  const std::vector<Case> cases{
      {{{"LANG", "fr_FR.UTF-8"}}, {"fr", "FR", ""}},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "pt_BR"}}, {"pt", "BR", ""}},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "pt_BR"}, {"LC_ALL", "zh_TW.UTF-8"}}, {"zh", "TW", ""}},
      {{{"LANG", "ko_KR.eucKR"}, {"LC_ALL", ""}}, {"ko", "KR", ""}},
      {{{"LANG", "zh-Hant-HK"}}, {"zh", "HK", "Hant"}},
      {{{"LANG", "sr_RS@latin"}}, {"sr", "RS", "Latn"}},
      {{{"LANG", "C.UTF-8"}}, {"", "", ""}},
      {{{"LANG", "POSIX"}}, {"", "", ""}},
      {{}, {"", "", ""}},
  };
  for (const Case& test : cases) {
    const LocalDevice device("", [&](const std::string& name) -> std::optional<std::string> {
      const auto found = test.environment.find(name);
      if (found == test.environment.end()) return std::nullopt;
      return found->second;
    });
    const DeviceLocale locale = device.Locale();
    // The map is sorted and LANG comes before the LC_ names, so a failure is labelled with LANG's
    // value even where another variable decides.
    const std::string shown = test.environment.empty() ? "(none)" : test.environment.begin()->second;
    EXPECT_EQ(locale.language, test.expected.language) << shown;
    EXPECT_EQ(locale.region, test.expected.region) << shown;
    EXPECT_EQ(locale.script, test.expected.script) << shown;
  }
}

TEST(LocalDeviceTest, OpensOnlyWebPagesAndAsOneArgument) {
  std::vector<std::vector<std::string>> started;
  // The launcher receives a list of arguments and not a shell line, so characters such as ; and $(
  // ) must arrive unchanged within the address.
  LocalDevice device("", {}, [&](const std::vector<std::string>& arguments) {
    started.push_back(arguments);
    return true;
  });
  EXPECT_TRUE(device.OpenUrl("https://example.org/privacy-policy.html?a=1;b=$(id)"));
  EXPECT_TRUE(device.OpenUrl("HTTP://example.org/store/apps/details?id=a.b"));
  // Refused are other schemes, an option-like word, a missing host or slash, spaces, line breaks
  // and empty text. The scheme's case does not matter, as HTTP above shows.
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "--help", "https://", "https:/x",
                              "https://exa mple.org", "https://example.org/\n", "mailto:a@b.c", ""})
    EXPECT_FALSE(device.OpenUrl(refused)) << refused;
  // Two starts for two accepted addresses: the refused ones never reached the launcher.
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", "https://example.org/privacy-policy.html?a=1;b=$(id)"}));
}

TEST(LocalDeviceTest, TheNetworkIsThereForFileContentOrARoutedHost) {
  std::vector<std::string> probed;
  bool routed = false;
  auto probe = [&](const std::string& host, const std::string& port) {
    probed.push_back(host + ":" + port);
    return routed;
  };
  LocalDevice local("file:///srv/content", {}, {}, probe);
  EXPECT_TRUE(local.NetworkReachable());
  LocalDevice baked("", {}, {}, probe);
  EXPECT_TRUE(baked.NetworkReachable());
  // File content and an empty content address need no network, so the probe is not asked at all.
  EXPECT_TRUE(probed.empty());

  LocalDevice remote("https://user@cdn.example.org/stelvane/remote/", {}, {}, probe);
  EXPECT_FALSE(remote.NetworkReachable());
  routed = true;
  EXPECT_TRUE(remote.NetworkReachable());
  LocalDevice ported("http://[::1]:8080/remote", {}, {}, probe);
  EXPECT_TRUE(ported.NetworkReachable());
  // The user part and the IPv6 brackets are stripped, and https without a port means 443. The
  // first host appears twice because the route is probed on each question and not remembered.
  EXPECT_EQ(probed, (std::vector<std::string>{"cdn.example.org:443", "cdn.example.org:443", "::1:8080"}));

  // A forced switch wins over everything else: Off blocks even file content, and On needs no
  // route.
  local.SetNetwork(NetworkSwitch::Off);
  EXPECT_FALSE(local.NetworkReachable());
  remote.SetNetwork(NetworkSwitch::On);
  routed = false;
  EXPECT_TRUE(remote.NetworkReachable());
  // The real probe: the loopback address always has a route.
  EXPECT_TRUE(LocalDevice::HasRoute("127.0.0.1", "80"));
  // The .invalid domain is reserved and never resolves, so this fails on any network.
  EXPECT_FALSE(LocalDevice::HasRoute("no-such-host.invalid", "80"));
}

}  // namespace
}  // namespace stelvane::platform
