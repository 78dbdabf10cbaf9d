/*
 * Builds the local platform services, advances them frame by frame and changes their behaviour
 * from text settings. The constructor makes the shared folder first, then the sheets and the
 * device that later services take. Update passes the elapsed time on to the services that have
 * deferred work. Apply turns words such as "network off" into calls on a single service and
 * returns a message when it cannot.
 */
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
  // A failure here is only logged, and the services are still built. The record files, the store's
  // ledger and the device id all have their paths in this folder.
  if (const std::error_code error = engine::Files::CreateDirectories(_folder))
    _log.Error("cannot make the services' folder {}: {}", _folder.string(), error.message());
  // Captures options by reference, so it can be used only inside this constructor.
  auto record = [&](const char* name) { return JsonLinesFile(_folder / name, _log, options.recordCap); };

  _sheets = std::make_unique<SheetStack>(_log, options.fontFile);
  _device = std::make_unique<LocalDevice>(
      options.contentUrl, options.environment ? options.environment : LocalDevice::Environment(&ProcessEnvironment),
      options.launcher, options.routeProbe);
  // Read once, so ads and analytics keep this region for as long as the services live. It is empty
  // when the locale names none.
  const std::string region = _device->Locale().region;

  LocalAdsOptions ads;
  ads.countryCode = region;
  ads.screen = options.screen;
  // The lambda asks the device at the time of the call, so a later "network off" reaches the ads
  // too. It holds a plain pointer, so the device must not be replaced while the ads can still call
  // it.
  _ads =
      std::make_unique<LocalAds>(_log, *_sheets, ads, [device = _device.get()] { return device->NetworkReachable(); });

  LocalStoreOptions store;
  store.screen = options.screen;
  // Only the listings are moved out; the other options are still read below.
  store.listings = std::move(options.storeListings);
  _store = std::make_unique<LocalStore>(_log, *_sheets, clock, _folder / "store_ledger.json", std::move(store));

  _analytics = std::make_unique<LocalAnalytics>(record("analytics.jsonl"), clock, DeviceId(options.seed), region);
  _eventLog = std::make_unique<LocalEventLog>(record("event_log.jsonl"), clock, _log);
  _attribution = std::make_unique<LocalAttribution>(record("attribution.jsonl"), clock, _log);
  // Attribution has not started yet, so the link waits there until Start hands it over.
  if (!options.link.empty()) _attribution->GiveLink(options.link);
  _review = std::make_unique<LocalReview>(record("review.jsonl"), clock, _log);
  _gallery = std::make_unique<LocalGallery>(_log, options.videosFolder);
  _vibration = std::make_unique<LocalVibration>(_log);
}

// Defined here, where the includes above make the services complete types, as std::unique_ptr
// needs for deleting them.
LocalServices::~LocalServices() = default;

// Keeps one id across runs in a file. The seed counts only when that file is missing, unreadable
// or not 32 characters long; a trailing newline would make it 33, and the id would be made anew.
std::string LocalServices::DeviceId(std::uint64_t seed) {
  const std::filesystem::path file = _folder / "device_id";
  if (auto kept = engine::Files::Read(file); kept && kept->size() == 32) return *kept;
  std::mt19937_64 random(seed);
  // Padding makes both 64-bit numbers 16 digits wide, so the id has the 32 characters tested
  // above. A number of 0x2a, for example, is written as 000000000000002a.
  const std::string id = fmt::format("{:016x}{:016x}", random(), random());
  if (const std::error_code error = engine::Files::Write(file, id))
    _log.Error("cannot keep the device's id: {}", error.message());
  return id;
}

void LocalServices::Update(double seconds, std::span<const std::string> droppedFiles) {
  // Answers from the sheets go out before the ads and the store advance, as both are built on the
  // same stack.
  _sheets->DeliverAnswers();
  _ads->Update(seconds);
  _store->Update(seconds);
  _eventLog->Update(seconds);
  _attribution->Update(seconds);
  _review->Update(seconds);
  _gallery->Update(seconds, droppedFiles);
}

// Returns none when the setting was applied, otherwise a text saying why not. The message for
// unknown settings is built first because many branches share it.
std::optional<std::string> LocalServices::Apply(std::span<const std::string> words) {
  std::string said;
  for (const std::string& word : words) said += (said.empty() ? "" : " ") + word;
  const std::string unknown = fmt::format("unknown service setting: {}", said);
  // Must come before words[0] and words[1] are read, since a span does not check its index.
  if (words.size() < 2) return unknown;
  const std::string& service = words[0];
  const std::string& setting = words[1];
  const std::string argument = words.size() > 2 ? words[2] : "";
  // Most settings are one word; "store fail" and "store expire" take one more.
  const bool extra = service == "store" && (setting == "fail" || setting == "expire");
  // The count must fit exactly: "store fail" alone has 2 words where 3 are needed, and "network on
  // now" has 3 where 2 are. Both are reported as unknown.
  if (words.size() != (extra ? 3u : 2u)) return unknown;

  if (service == "network") {
    if (setting == "on") {
      _device->SetNetwork(NetworkSwitch::On);
    } else if (setting == "off") {
      _device->SetNetwork(NetworkSwitch::Off);
    } else if (setting == "auto") {
      _device->SetNetwork(NetworkSwitch::Auto);
    } else {
      return unknown;
    }
  } else if (service == "ads") {
    if (setting == "ready") {
      _ads->SetFill(AdFill::Ready);
    } else if (setting == "none") {
      _ads->SetFill(AdFill::None);
    } else if (setting == "fail") {
      _ads->SetFill(AdFill::Fail);
    } else {
      return unknown;
    }
  } else if (service == "store") {
    if (setting == "ok") {
      // Clears both kinds of trouble, since "down" and "fail" are set separately and neither
      // resets the other.
      _store->SetDown(false);
      _store->SetFailure(std::nullopt);
    } else if (setting == "down") {
      _store->SetDown(true);
    } else if (setting == "fail") {
      const auto failure = ParsePurchaseFailure(argument);
      // An unknown name returns before SetFailure, so the failure set earlier stays in force.
      if (!failure) return fmt::format("the store knows no failure {}", argument);
      _store->SetFailure(failure);
    } else if (setting == "expire") {
      if (!_store->Expire(argument)) return fmt::format("no subscription of {} is running", argument);
    } else {
      return unknown;
    }
  } else if (service == "gallery") {
    if (setting == "ok" || setting == "fail") {
      _gallery->SetWorking(setting == "ok");
    } else {
      return unknown;
    }
  } else if (service == "link") {
    // The word is passed on unchecked. Before the start it waits; afterwards a deferred call hands
    // it over.
    _attribution->GiveLink(setting);
  } else if (service == "attribution") {
    _attribution->GiveAttribution(setting);
  } else {
    return unknown;
  }
  return std::nullopt;
}

}  // namespace stelvane::platform
