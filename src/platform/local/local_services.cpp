#include "platform/local/local_services.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <random>

#include "engine/core/log.hpp"
#include "engine/storage/files.hpp"
#include "platform/local/local_ads.hpp"
#include "platform/local/local_analytics.hpp"
#include "platform/local/local_attribution.hpp"
#include "platform/local/local_event_log.hpp"
#include "platform/local/local_gallery.hpp"
#include "platform/local/local_review.hpp"
#include "platform/local/local_vibration.hpp"
#include "platform/local/sheet_stack.hpp"

namespace stelvane::platform {

namespace {
std::optional<std::string> ProcessEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}
}  // namespace

LocalServices::LocalServices(engine::Log& log, engine::WallClock& clock, LocalServicesOptions options)
    : _log(log), _folder(options.dataFolder / "services") {
  if (const std::error_code error = engine::Files::CreateDirectories(_folder))
    _log.Error("cannot make the services' folder {}: {}", _folder.string(), error.message());
  auto record = [&](const char* name) { return JsonLinesFile(_folder / name, _log, options.recordCap); };

  _sheets = std::make_unique<SheetStack>(_log, options.fontFile);
  _device = std::make_unique<LocalDevice>(
      options.contentUrl, options.environment ? options.environment : LocalDevice::Environment(&ProcessEnvironment),
      options.launcher, options.routeProbe);
  const std::string region = _device->Locale().region;

  LocalAdsOptions ads;
  ads.countryCode = region;
  ads.screen = options.screen;
  _ads =
      std::make_unique<LocalAds>(_log, *_sheets, ads, [device = _device.get()] { return device->NetworkReachable(); });

  LocalStoreOptions store;
  store.screen = options.screen;
  store.listings = std::move(options.storeListings);
  _store = std::make_unique<LocalStore>(_log, *_sheets, clock, _folder / "store_ledger.json", std::move(store));

  _analytics = std::make_unique<LocalAnalytics>(record("analytics.jsonl"), clock, DeviceId(options.seed), region);
  _eventLog = std::make_unique<LocalEventLog>(record("event_log.jsonl"), clock, _log);
  _attribution = std::make_unique<LocalAttribution>(record("attribution.jsonl"), clock, _log);
  if (!options.link.empty()) _attribution->GiveLink(options.link);
  _review = std::make_unique<LocalReview>(record("review.jsonl"), clock, _log);
  _gallery = std::make_unique<LocalGallery>(_log, options.videosFolder);
  _vibration = std::make_unique<LocalVibration>(_log);
}

LocalServices::~LocalServices() = default;

std::string LocalServices::DeviceId(std::uint64_t seed) {
  const std::filesystem::path file = _folder / "device_id";
  if (auto kept = engine::Files::Read(file); kept && kept->size() == 32) return *kept;
  std::mt19937_64 random(seed);
  const std::string id = fmt::format("{:016x}{:016x}", random(), random());
  if (const std::error_code error = engine::Files::Write(file, id))
    _log.Error("cannot keep the device's id: {}", error.message());
  return id;
}

void LocalServices::Update(double seconds, std::span<const std::string> droppedFiles) {
  _sheets->DeliverAnswers();
  _ads->Update(seconds);
  _store->Update(seconds);
  _eventLog->Update(seconds);
  _attribution->Update(seconds);
  _review->Update(seconds);
  _gallery->Update(seconds, droppedFiles);
}

std::optional<std::string> LocalServices::Apply(std::span<const std::string> words) {
  if (words.empty()) return "which service?";
  const std::string& service = words[0];
  const std::string setting = words.size() > 1 ? words[1] : "";
  const bool one = words.size() == 2;
  if (service == "network" && one) {
    if (setting == "on") return _device->SetNetwork(NetworkSwitch::On), std::nullopt;
    if (setting == "off") return _device->SetNetwork(NetworkSwitch::Off), std::nullopt;
    if (setting == "auto") return _device->SetNetwork(NetworkSwitch::Auto), std::nullopt;
  } else if (service == "ads" && one) {
    if (setting == "ready") return _ads->SetFill(AdFill::Ready), std::nullopt;
    if (setting == "none") return _ads->SetFill(AdFill::None), std::nullopt;
    if (setting == "fail") return _ads->SetFill(AdFill::Fail), std::nullopt;
  } else if (service == "store") {
    if (setting == "ok" && one) {
      _store->SetDown(false);
      _store->SetFailure(std::nullopt);
      return std::nullopt;
    }
    if (setting == "down" && one) return _store->SetDown(true), std::nullopt;
    if (setting == "fail" && words.size() == 3) {
      const auto failure = ParsePurchaseFailure(words[2]);
      if (!failure) return fmt::format("the store knows no failure {}", words[2]);
      return _store->SetFailure(failure), std::nullopt;
    }
    if (setting == "expire" && words.size() == 3) {
      if (!_store->Expire(words[2])) return fmt::format("no subscription of {} is running", words[2]);
      return std::nullopt;
    }
  } else if (service == "gallery" && one) {
    if (setting == "ok") return _gallery->SetWorking(true), std::nullopt;
    if (setting == "fail") return _gallery->SetWorking(false), std::nullopt;
  } else if (service == "link" && one) {
    return _attribution->GiveLink(setting), std::nullopt;
  } else if (service == "attribution" && one) {
    return _attribution->GiveAttribution(setting), std::nullopt;
  }
  std::string said;
  for (const std::string& word : words) said += (said.empty() ? "" : " ") + word;
  return fmt::format("unknown service setting: {}", said);
}

}  // namespace stelvane::platform
