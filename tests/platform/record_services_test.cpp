/*
 * Runs the local analytics, event log, attribution and review services against files in the test's
 * own folder, then parses those files back to see what was written. Each service owns one
 * JsonLinesFile, so the order of its records shows which calls went through and when. Delayed
 * answers come through callbacks into captured locals, and the tests bring them about by calling
 * Update with a chosen number of seconds. Nothing here waits for real time.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/local/json_lines_file.hpp"
#include "platform/local/local_analytics.hpp"
#include "platform/local/local_attribution.hpp"
#include "platform/local/local_event_log.hpp"
#include "platform/local/local_review.hpp"
#include "platform_fixture.hpp"

namespace stelvane::platform {
namespace {

using RecordTest = testing::PlatformTest;

// A missing file gives an empty list, since Lines reads nothing from it. A line that is not whole
// JSON makes parse throw, which fails the test, so each call also checks that no record was cut in
// half.
std::vector<nlohmann::json> Records(const std::filesystem::path& file) {
  std::vector<nlohmann::json> records;
  for (const std::string& line : testing::PlatformTest::Lines(file)) records.push_back(nlohmann::json::parse(line));
  return records;
}

TEST_F(RecordTest, ARecordFileKeepsItsNewestLinesUnderItsCap) {
  JsonLinesFile file(folder / "r.jsonl", log, 1000);
  // Written compactly with a one-byte line end, these lines take 10 * 8 + 90 * 9 + 100 * 10 = 1890
  // bytes, so a cap of 1000 has to push old ones out.
  for (int i = 0; i < 200; ++i) file.Append({{"n", i}});
  const auto size = std::filesystem::file_size(folder / "r.jsonl");
  EXPECT_LE(size, 1000u);
  const std::vector<nlohmann::json> records = Records(folder / "r.jsonl");
  // Guards back() below, and also catches a trim that throws away nearly everything to get under
  // the cap.
  ASSERT_GT(records.size(), 20u);
  EXPECT_EQ(records.back()["n"], 199);
  // Steps of exactly one mean that records leave from the front as whole lines, with no gap in
  // what remains.
  for (std::size_t i = 1; i < records.size(); ++i) EXPECT_EQ(records[i]["n"], records[i - 1]["n"].get<int>() + 1);

  // A reopened file counts what it holds, and a record longer than the cap is dropped.
  JsonLinesFile again(folder / "r.jsonl", log, 1000);
  again.Append({{"big", std::string(2000, 'x')}});
  // Sixty more lines of 10 bytes add 600, so a reopened file that began counting at zero could
  // grow past 1000.
  for (int i = 200; i < 260; ++i) again.Append({{"n", i}});
  EXPECT_LE(std::filesystem::file_size(folder / "r.jsonl"), 1000u);
  EXPECT_EQ(Records(folder / "r.jsonl").back()["n"], 259);
}

TEST_F(RecordTest, AnalyticsCallsWaitForTheStartAndCarryTheSuperProperties) {
  LocalAnalytics analytics(JsonLinesFile(folder / "a.jsonl", log), clock, "device", "FR");
  // Both calls come before Start and are held in memory; the file must not even exist yet.
  analytics.Track("Early", {{"bossid", 1}});
  analytics.UserAdd({{"total", 1}});
  EXPECT_FALSE(std::filesystem::exists(folder / "a.jsonl"));

  analytics.Start({"app", "https://collector.invalid", false});
  analytics.SetSuperProperties({{"ta_cluster_region", "US"}});
  int asked = 0;
  // The counter in the value shows how often the callback is asked: LevelStart gets u1 and
  // Online30m gets u2, so Login does not ask.
  analytics.SetDynamicSuperProperties([&] { return nlohmann::json{{"UID", "u" + std::to_string(++asked)}}; });
  analytics.Login("user-7");
  analytics.Track("LevelStart", {{"bossid", 3}, {"UID", "own wins"}});
  analytics.Track("Online30m");

  const std::vector<nlohmann::json> records = Records(folder / "a.jsonl");
  std::vector<std::string> calls;
  for (const auto& record : records) calls.push_back(record["call"]);
  // The held calls follow the start record in the order they were made, ahead of everything called
  // later.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"start", "track", "userAdd", "superProperties", "login", "track", "track"}));
  EXPECT_EQ(records[0]["appId"], "app");
  // The early event keeps the properties it had when tracked; super properties set after Start are
  // not added to it.
  EXPECT_EQ(records[1]["properties"], (nlohmann::json{{"bossid", 1}}));
  // On a name clash the event's own property beats the dynamic one, so "own wins" stands where u1
  // would have been.
  EXPECT_EQ(records[5]["properties"],
            (nlohmann::json{{"ta_cluster_region", "US"}, {"UID", "own wins"}, {"bossid", 3}}));
  EXPECT_EQ(records[5]["accountId"], "user-7");
  EXPECT_EQ(records[6]["properties"], (nlohmann::json{{"ta_cluster_region", "US"}, {"UID", "u2"}}));
  // Login adds an account id to later records but leaves the distinct id as it was.
  EXPECT_EQ(records[6]["distinctId"], "device");
  ASSERT_EQ(analytics.TrackedEvents().size(), 3u);
  EXPECT_EQ(analytics.TrackedEvents()[1].name, "LevelStart");
  // The in-memory list holds what the caller passed, here nothing, while the file holds the merged
  // properties.
  EXPECT_TRUE(analytics.TrackedEvents()[2].properties.is_null());
}

TEST_F(RecordTest, TheEventLogKeepsParameterTypesAndWaitsForItsCheck) {
  LocalEventLog events(JsonLinesFile(folder / "e.jsonl", log), clock, log);
  events.LogEvent("ad_impression", {{"value", 0.5}, {"count", std::int64_t{7}}, {"ad_unit_name", "abc"}});
  std::optional<DependencyStatus> status;
  // The lambda writes to a local by reference, so status has to outlive the Update that delivers
  // the answer.
  events.CheckDependencies([&](DependencyStatus answer) { status = answer; });
  EXPECT_FALSE(events.IsStarted());
  events.Update(0.2);
  // An optional without a value never equals Available, so this also fails when no answer came.
  ASSERT_EQ(status, DependencyStatus::Available);
  EXPECT_TRUE(events.IsStarted());
  const std::vector<nlohmann::json> records = Records(folder / "e.jsonl");
  // The event logged before the check was held and is now the second record. The assert keeps the
  // index 1 below in range.
  ASSERT_EQ(records.size(), 2u);
  const nlohmann::json& parameters = records[1]["parameters"];
  EXPECT_TRUE(parameters["value"].is_number_float());
  EXPECT_TRUE(parameters["count"].is_number_integer());
  EXPECT_EQ(parameters["ad_unit_name"], "abc");
}

TEST_F(RecordTest, LinksAndAttributionReachTheGameAsAttributionStarts) {
  LocalAttribution attribution(JsonLinesFile(folder / "s.jsonl", log), clock, log);
  std::vector<std::string> heard;
  attribution.SetLinkHandler([&](const LinkParameters& link) { heard.push_back("link " + link.deeplink); });
  attribution.SetDeviceAttributionHandler(
      [&](const nlohmann::json& result) { heard.push_back("network " + result["network"].get<std::string>()); });
  attribution.GiveLink("vqs://quorath-stelvane/open");
  attribution.SetCustomUserId("distinct");
  attribution.ReportAdRevenue({"HouseMediation", "USD", 0.01, "unit", "HouseAds"});
  // Time alone releases nothing: link and records wait for Start however long updates run.
  attribution.Update(1);
  EXPECT_TRUE(heard.empty());

  attribution.Start({"the-key", "the-secret", 300, false});
  // Start itself hands over the held link, with no Update in between.
  EXPECT_EQ(heard, std::vector<std::string>{"link vqs://quorath-stelvane/open"});
  attribution.GiveAttribution("Paid Network");
  EXPECT_EQ(heard.size(), 1u);  // given later: at the next update
  attribution.Update(0);
  EXPECT_EQ(heard.back(), "network Paid Network");
  EXPECT_TRUE(attribution.SetGlobalProperty("app_version", "1", true));
  // The last argument permits overwriting. With false an existing value stays, and the refused
  // call leaves no record: the list below has one globalProperty.
  EXPECT_FALSE(attribution.SetGlobalProperty("app_version", "2", false));
  attribution.ReportPurchase({"gems", "LOCAL.000001", "{}", "USD", 4.99});

  const std::string all = [&] {
    std::string text;
    for (const std::string& line : Lines(folder / "s.jsonl")) text += line + "\n";
    return text;
  }();
  // Searches the raw text, not parsed fields, so neither string given to Start may appear anywhere
  // in the file.
  EXPECT_EQ(all.find("the-secret"), std::string::npos);
  EXPECT_EQ(all.find("the-key"), std::string::npos);
  std::vector<std::string> calls;
  for (const auto& record : Records(folder / "s.jsonl")) calls.push_back(record["call"]);
  // The link was given first but is recorded after the user id and the ad revenue, because held
  // calls are written before the link is handed over.
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "customUserId", "adRevenue", "link", "deviceAttribution",
                                             "globalProperty", "purchase"}));
}

TEST_F(RecordTest, AReviewIsRequestedThenLaunchedAndRecorded) {
  LocalReview review(JsonLinesFile(folder / "v.jsonl", log), clock, log);
  std::optional<ReviewInfo> info;
  review.RequestReview([&](ReviewError error, std::optional<ReviewInfo> answer) {
    EXPECT_EQ(error, ReviewError::None);
    info = answer;
  });
  review.Update(0.2);
  // The answer arrives during Update, so info is empty until then; the assert guards the
  // dereference in LaunchReview.
  ASSERT_TRUE(info);
  bool launched = false;
  review.LaunchReview(*info, [&](ReviewError error) { launched = error == ReviewError::None; });
  review.Update(0.2);
  EXPECT_TRUE(launched);
  EXPECT_EQ(review.Launches(), 1);
  // Request and launch together leave a single record.
  EXPECT_EQ(Records(folder / "v.jsonl").size(), 1u);
}

}  // namespace
}  // namespace stelvane::platform
