/*
 * Tests LocalServices, the object that builds the local device, ads, analytics, attribution and
 * sheets and connects them. Make creates one in the fixture's folder with a scripted environment,
 * and calling it again on that folder stands for another run of the game. The tests switch
 * behaviour with lists of words, as a playtest tool would, and check what crosses from one service
 * to another. Events held back by a service come out when Update is called.
 */
#include "platform/local/local_services.hpp"

#include <gtest/gtest.h>

#include "platform/local/local_ads.hpp"
#include "platform/local/local_analytics.hpp"
#include "platform/local/local_attribution.hpp"
#include "platform/local/local_gallery.hpp"
#include "platform/local/sheet_stack.hpp"
#include "platform_fixture.hpp"

namespace stelvane::platform {
namespace {

class LocalServicesTest : public testing::PlatformTest {
 protected:
  std::unique_ptr<LocalServices> Make(std::string link = {}) {
    LocalServicesOptions options;
    options.dataFolder = folder / "data";
    options.videosFolder = folder / "videos";
    // A web address makes reachability depend on the probe below, which always says yes unless a
    // switch overrides it.
    options.contentUrl = "https://cdn.example.org/remote/";
    options.link = std::move(link);
    options.fontFile = testing::kFontFile;
    // Only LANG is set, so language and region do not depend on the machine that runs the tests.
    options.environment = [](const std::string& name) -> std::optional<std::string> {
      if (name == "LANG") return "ja_JP.UTF-8";
      return std::nullopt;
    };
    options.routeProbe = [](const std::string&, const std::string&) { return true; };
    return std::make_unique<LocalServices>(log, clock, std::move(options));
  }

  // Taking a vector lets the tests write the words as a braced list.
  std::optional<std::string> Apply(LocalServices& services, std::vector<std::string> words) {
    return services.Apply(words);
  }
};

TEST_F(LocalServicesTest, EverySwitchOfThePlaytestToolIsUnderstood) {
  auto services = Make();
  // No value means the words were understood; otherwise the returned text tells what was wrong.
  for (const std::vector<std::string>& words :
       std::vector<std::vector<std::string>>{{"network", "off"},
                                             {"network", "on"},
                                             {"ads", "ready"},
                                             {"ads", "none"},
                                             {"ads", "fail"},
                                             {"store", "ok"},
                                             {"store", "down"},
                                             {"store", "fail", "PaymentDeclined"},
                                             {"gallery", "ok"},
                                             {"gallery", "fail"},
                                             {"link", "vqs://quorath-stelvane/x"},
                                             {"attribution", "SomeNetwork"}})
    EXPECT_EQ(Apply(*services, words), std::nullopt) << words[0] << " " << words[1];
  // Covers no words, a missing value, an unknown value, an unknown failure name, an expiry for
  // something never bought, a word too many and an unknown switch.
  for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{{},
                                                                                     {"network"},
                                                                                     {"network", "maybe"},
                                                                                     {"store", "fail", "Bankrupt"},
                                                                                     {"store", "expire", "none"},
                                                                                     {"ads", "ready", "extra"},
                                                                                     {"downloads", "fail"}})
    EXPECT_TRUE(Apply(*services, words).has_value()) << (words.empty() ? "(nothing)" : words[0]);

  Apply(*services, {"network", "off"});
  EXPECT_FALSE(services->Device().NetworkReachable());
  // Going back to auto hands the decision to the probe again, which answers yes.
  Apply(*services, {"network", "auto"});
  EXPECT_TRUE(services->Device().NetworkReachable());
  EXPECT_EQ(services->Device().Locale().language, "ja");
  EXPECT_EQ(services->Analytics().LocalRegion(), "JP");
}

TEST_F(LocalServicesTest, TheLinkOfTheCommandLineReachesTheGameAsAttributionStarts) {
  auto services = Make("vqs://quorath-stelvane/launch");
  std::vector<std::string> links;
  services->Attribution().SetLinkHandler([&](const LinkParameters& link) { links.push_back(link.deeplink); });
  services->Update(1);
  // The link is kept until attribution starts, so an update alone must not hand it over.
  EXPECT_TRUE(links.empty());
  // Set the handler before this call: the link is handed over during Start, with no update in
  // between.
  services->Attribution().Start({"key", "secret"});
  EXPECT_EQ(links, std::vector<std::string>{"vqs://quorath-stelvane/launch"});
  Apply(*services, {"link", "vqs://quorath-stelvane/later"});
  // A link given while attribution runs has arrived by the next update, even one of zero length.
  services->Update(0);
  EXPECT_EQ(links.back(), "vqs://quorath-stelvane/later");
}

TEST_F(LocalServicesTest, TheDeviceIdIsKeptAcrossRunsAndFollowsTheSeed) {
  // Each Make() here is a temporary destroyed at the end of its statement, so every line is a run
  // of its own. The id is copied into a string to outlive the first.
  const std::string first = Make()->Analytics().DistinctId();
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(Make()->Analytics().DistinctId(), first);
  // With the saved files gone the id has to be made anew, and comes out the same because the
  // options are the same.
  std::filesystem::remove_all(folder / "data");
  EXPECT_EQ(Make()->Analytics().DistinctId(), first);
}

TEST_F(LocalServicesTest, SheetAnswersArriveAtTheUpdateAfterTheSheetClosed) {
  auto services = Make();
  struct Heard : AdListener {
    void OnAdHidden(const AdInfo&) override { ++hidden; }
    int hidden = 0;
  } heard;
  std::vector<bool> paused;
  services->Sheets().SetPauseHandler([&](bool pause) { paused.push_back(pause); });
  LocalAds& ads = services->Ads();
  ads.SetListener(&heard);
  ads.Start("key");
  // One second covers the start and 1.5 s the load, so the ad is ready to show.
  services->Update(1);
  ads.Load(AdFormat::Interstitial, "int");
  services->Update(1.5);
  ads.Show(AdFormat::Interstitial, "int");
  ASSERT_TRUE(services->Sheets().Active());
  const TappableRect close = services->Sheets().TappableRects().at(0);
  EXPECT_EQ(close.name, "adClose");
  // Five units in from the rectangle's corner, so the tap lands inside the button. Down and up
  // come in the same frame.
  const glm::vec2 at{close.rect.x + 5, close.rect.y + 5};
  const std::vector<engine::PointerEvent> tap{{engine::PointerPhase::Down, at}, {engine::PointerPhase::Up, at}};
  services->Sheets().Frame(1.0 / 60, tap);
  EXPECT_EQ(paused, (std::vector<bool>{true, false}));
  // Closing the sheet resumes the game at once, but the listener hears of it only at the next
  // Update, when the game is running again.
  EXPECT_EQ(heard.hidden, 0);
  services->Update(1.0 / 60);
  EXPECT_EQ(heard.hidden, 1);
}

}  // namespace
}  // namespace stelvane::platform
