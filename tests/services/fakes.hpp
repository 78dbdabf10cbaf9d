/*
 * Fakes for the platform's ad, analytics, event log, attribution and gallery services, plus an
 * analytics adapter that records. Calls from the code under test land in public fields that a test
 * reads back, and most callbacks are kept for the test to fire when it wants an answer. What a
 * real service would decide, such as whether an ad is ready or a save is refused, is set through
 * those fields. The platform fakes also accept calls made before Start, so an absent record means
 * the caller held it back.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/ad_service.hpp"
#include "platform/analytics.hpp"
#include "platform/attribution.hpp"
#include "platform/event_log.hpp"
#include "platform/gallery.hpp"
#include "services/analytics/base_analysis_sdk.hpp"

namespace stelvane {

/// An ad service the test drives by hand: it remembers what it was asked and lets the test send its events.
class FakeAdService final : public platform::AdService {
 public:
  struct Call {
    platform::AdFormat format;
    std::string unit;
    double at;
  };

  // The clock is read at every Load and Show, so it must stay callable for as long as the fake is
  // used.
  explicit FakeAdService(std::function<double()> now) : _now(std::move(now)) {}

  // The listener is not owned. A test sends ad events through the public field, which is null
  // until this is called.
  void SetListener(platform::AdListener* listener) override { this->listener = listener; }
  void Start(const std::string& key) override {
    startKey = key;
    ++starts;
  }
  bool IsStarted() const override { return starts > 0; }
  // Loading makes nothing ready: a test puts the pair of format and unit into `ready` itself, and
  // Show neither checks nor removes it.
  void Load(platform::AdFormat format, const std::string& unit) override { loads.push_back({format, unit, _now()}); }
  bool IsReady(platform::AdFormat format, const std::string& unit) const override {
    return ready.contains({format, unit});
  }
  void Show(platform::AdFormat format, const std::string& unit, const std::string&) override {
    shows.push_back({format, unit, _now()});
  }

  std::size_t LoadsOf(platform::AdFormat format) const {
    std::size_t count = 0;
    // The comparison adds 1 for a match and 0 otherwise, whatever the unit.
    for (const Call& call : loads) count += call.format == format;
    return count;
  }
  static platform::AdInfo Info(platform::AdFormat format, const std::string& unit) {
    platform::AdInfo info;
    info.unitId = unit;
    info.format = format;
    info.formatName = format == platform::AdFormat::Interstitial ? "INTER" : "REWARDED";
    info.network = "HouseAds";
    return info;
  }

  platform::AdListener* listener = nullptr;
  std::string startKey;
  int starts = 0;
  std::vector<Call> loads;
  std::vector<Call> shows;
  std::set<std::pair<platform::AdFormat, std::string>> ready;

 private:
  std::function<double()> _now;
};

/// Event tracking that keeps every call.
class FakeAnalytics final : public platform::Analytics {
 public:
  void Start(const platform::AnalyticsConfig& config) override { started = config; }
  bool IsStarted() const override { return started.has_value(); }
  // Repeated calls add up: a key seen before takes the new value and the others stay.
  void SetSuperProperties(const nlohmann::json& properties) override { superProperties.update(properties); }
  // Stored without being called, so a test that calls `dynamic` gets the properties as they are at
  // that moment.
  void SetDynamicSuperProperties(DynamicProperties provider) override { dynamic = std::move(provider); }
  void EnableAutoTrack(std::uint32_t events) override { autoTrack = events; }
  void Login(const std::string& accountId) override { login = accountId; }
  void Track(const std::string& event, const nlohmann::json& properties) override {
    tracked.emplace_back(event, properties);
  }
  // The three user calls share one list, tagged by kind, which keeps their order relative to each
  // other.
  void UserSet(const nlohmann::json& properties) override { userCalls.emplace_back("set", properties); }
  void UserSetOnce(const nlohmann::json& properties) override { userCalls.emplace_back("setOnce", properties); }
  void UserAdd(const nlohmann::json& properties) override { userCalls.emplace_back("add", properties); }
  std::string DistinctId() const override { return "device-7"; }
  std::string LocalRegion() const override { return "FR"; }

  std::optional<platform::AnalyticsConfig> started;
  nlohmann::json superProperties = nlohmann::json::object();
  DynamicProperties dynamic;
  std::uint32_t autoTrack = 0;
  std::string login;
  std::vector<std::pair<std::string, nlohmann::json>> tracked;
  std::vector<std::pair<std::string, nlohmann::json>> userCalls;
};

/// A typed event log whose dependency check the test answers.
class FakeEventLog final : public platform::EventLog {
 public:
  // Holds the answer back until the test calls `check`, so the state in between can be looked at.
  // A second request replaces the first callback.
  void CheckDependencies(std::function<void(platform::DependencyStatus)> done) override { check = std::move(done); }
  bool IsStarted() const override { return false; }
  void LogEvent(const std::string& name, const std::vector<platform::EventParameter>& parameters) override {
    logged.emplace_back(name, parameters);
  }

  std::function<void(platform::DependencyStatus)> check;
  std::vector<std::pair<std::string, std::vector<platform::EventParameter>>> logged;
};

// Attribution whose two handlers, `links` and `device`, are fired by the test. Global properties
// keep the last value per key, while revenue and purchases gain an entry with every report.
class FakeAttribution final : public platform::Attribution {
 public:
  void SetLinkHandler(LinkHandler handler) override { links = std::move(handler); }
  void SetDeviceAttributionHandler(DeviceAttributionHandler handler) override { device = std::move(handler); }
  void Start(const platform::AttributionConfig& config) override { started = config; }
  bool IsStarted() const override { return started.has_value(); }
  bool SetGlobalProperty(const std::string& key, const std::string& value, bool) override {
    globals[key] = value;
    return true;
  }
  void SetCustomUserId(const std::string& id) override { customUserId = id; }
  void ReportAdRevenue(const platform::AdRevenueReport& report) override { revenue.push_back(report); }
  void ReportPurchase(const platform::PurchaseReport& report, bool) override { purchases.push_back(report); }

  LinkHandler links;
  DeviceAttributionHandler device;
  std::optional<platform::AttributionConfig> started;
  std::map<std::string, std::string> globals;
  std::string customUserId;
  std::vector<platform::AdRevenueReport> revenue;
  std::vector<platform::PurchaseReport> purchases;
};

/// A gallery that copies the file into a folder, or refuses.
class FakeGallery final : public platform::Gallery {
 public:
  void SaveVideo(const std::filesystem::path& file, const std::string& album, const std::string& fileName,
                 std::function<void(bool, const std::filesystem::path&)> done) override {
    requests.push_back({file, album, fileName});
    // The arguments are captured by value because the references may be gone when Answer runs the
    // job. `accept` and `folder` are read through `this`, so their values at answer time count,
    // not those at request time.
    pending.push_back([this, file, album, fileName, done = std::move(done)] {
      if (!accept) return done(false, {});
      const std::filesystem::path target = folder / album / fileName;
      // copy_file does not create folders, so the album folder is made first. The source must
      // still exist when the answer is given, and a second save under the same name replaces the
      // file.
      std::filesystem::create_directories(target.parent_path());
      std::filesystem::copy_file(file, target, std::filesystem::copy_options::overwrite_existing);
      done(true, target);
    });
  }
  void PickImage(const std::string&, const std::string&,
                 std::function<void(std::optional<std::filesystem::path>)> done) override {
    // Unlike SaveVideo, this answers inside the call, with no picture chosen.
    done(std::nullopt);
  }
  /// Answers the requests made so far, as the gallery would on a later frame.
  void Answer() {
    // Taken out first because a callback may ask for another save, which would grow `pending`
    // while it is being walked. Such a request waits for the next Answer.
    auto answers = std::move(pending);
    pending.clear();
    for (auto& answer : answers) answer();
  }

  struct Request {
    std::filesystem::path file;
    std::string album;
    std::string fileName;
  };
  std::filesystem::path folder;
  bool accept = true;
  std::vector<Request> requests;
  std::vector<std::function<void()>> pending;
};

/// An analytics adapter that keeps what it hears and can be told to fail.
class RecordingAdapter final : public BaseAnalysisSDK {
 public:
  explicit RecordingAdapter(std::string name = "RecordingAdapter") : _name(std::move(name)) {}

  // The view points into `_name`, so it is valid only while the adapter lives.
  std::string_view Name() const override { return _name; }
  void Initialize() override {
    // Counted before the throw, so a failed attempt shows up in `starts` although the adapter is
    // not marked initialized.
    ++starts;
    if (failing) throw std::runtime_error("cannot start");
    SetInitialized(true);
  }
  void OnEvent(const std::string& name, const nlohmann::json& parameters) override {
    // Throws before storing, so `events` holds just what was delivered. Revenue and pauses keep
    // the same order.
    if (failing) throw std::runtime_error("the service is down");
    events.emplace_back(name, parameters);
  }
  void OnAdRevenueEvent(const std::optional<AdRevenueAnalysisInfo>& info) override {
    if (failing) throw std::runtime_error("the service is down");
    revenue.push_back(*info);
  }
  void OnAppPause(bool paused) override {
    if (failing) throw std::runtime_error("the service is down");
    pauses.push_back(paused);
  }

  bool failing = false;
  int starts = 0;
  std::vector<std::pair<std::string, nlohmann::json>> events;
  std::vector<AdRevenueAnalysisInfo> revenue;
  std::vector<bool> pauses;

 private:
  std::string _name;
};

}  // namespace stelvane
