#pragma once

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/local/json_lines_file.hpp"
#include "platform/local/local_device.hpp"
#include "platform/local/local_store.hpp"

namespace engine {
class Log;
class WallClock;
}  // namespace engine

namespace stelvane::platform {

class LocalAds;
class LocalAnalytics;
class LocalAttribution;
class LocalEventLog;
class LocalGallery;
class LocalReview;
class LocalVibration;
class SheetStack;

struct LocalServicesOptions {
  /// The player's saves folder; the services keep their files in a folder of their own inside it.
  std::filesystem::path dataFolder;
  /// The user's videos folder, where gallery albums go.
  std::filesystem::path videosFolder;
  /// Where downloadable content comes from; decides whether the network is needed.
  std::string contentUrl;
  /// A link that opened the game, handed to the game as attribution starts.
  std::string link;
  /// The face the sheets are written in.
  std::filesystem::path fontFile;
  glm::vec2 screen{1080, 1920};
  /// Makes the device's id on its first run, so one seed gives one run.
  std::uint64_t seed = 1;
  std::size_t recordCap = JsonLinesFile::kDefaultCap;
  std::vector<StoreListing> storeListings;
  /// Unset: the process's environment, the desktop's opener and the system's routes.
  LocalDevice::Environment environment;
  LocalDevice::Launcher launcher;
  LocalDevice::RouteProbe routeProbe;
};

/// Everything a phone would supply, working on this machine and sending nothing off it, with the switches
/// that make each service fail on purpose. The game takes its services from here; the host runs the sheets
/// and calls `Update` at the start of each frame, where the services' answers arrive.
class LocalServices {
 public:
  LocalServices(engine::Log& log, engine::WallClock& clock, LocalServicesOptions options);
  ~LocalServices();
  LocalServices(const LocalServices&) = delete;
  LocalServices& operator=(const LocalServices&) = delete;

  /// Delivers what is due after `seconds` of real time; `droppedFiles` are the frame's files dropped on the window.
  void Update(double seconds, std::span<const std::string> droppedFiles = {});

  /// Applies one switch, as its words: "network off", "ads none", "store fail PaymentDeclined",
  /// "store expire ID", "gallery fail", "link URL", "attribution NETWORK". The error, or none.
  std::optional<std::string> Apply(std::span<const std::string> words);

  SheetStack& Sheets() { return *_sheets; }
  LocalDevice& Device() { return *_device; }
  LocalAds& Ads() { return *_ads; }
  LocalStore& Store() { return *_store; }
  LocalAnalytics& Analytics() { return *_analytics; }
  LocalEventLog& EventLog() { return *_eventLog; }
  LocalAttribution& Attribution() { return *_attribution; }
  LocalReview& Review() { return *_review; }
  LocalGallery& Gallery() { return *_gallery; }
  LocalVibration& Vibration() { return *_vibration; }

  /// The folder of the services' own files.
  const std::filesystem::path& Folder() const { return _folder; }

 private:
  std::string DeviceId(std::uint64_t seed);

  engine::Log& _log;
  std::filesystem::path _folder;
  std::unique_ptr<SheetStack> _sheets;
  std::unique_ptr<LocalDevice> _device;
  std::unique_ptr<LocalAds> _ads;
  std::unique_ptr<LocalStore> _store;
  std::unique_ptr<LocalAnalytics> _analytics;
  std::unique_ptr<LocalEventLog> _eventLog;
  std::unique_ptr<LocalAttribution> _attribution;
  std::unique_ptr<LocalReview> _review;
  std::unique_ptr<LocalGallery> _gallery;
  std::unique_ptr<LocalVibration> _vibration;
};

}  // namespace stelvane::platform
