#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/asset_catalogue.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Lifetime;
class Log;
class SlotTable;
struct Sprite;
class TemplateLibrary;
class TemplateLoader;
struct TemplateNode;
}  // namespace engine

namespace stelvane {

class RoutineHost;
class SpriteProvider;

/// The game's way to its assets by catalogue address: raw bytes and texts, audio clips, sprites and object
/// templates, with existence and download-size queries. No load raises to its caller: every failure is
/// logged in fixed words and answered with none. Answers come on a later frame, also for an asset that is
/// already in memory. Loaded assets stay loaded for the run, so a second load of an address is cheap.
class ResSystem {
 public:
  template <typename T>
  using Completion = std::function<void(std::shared_ptr<const T>)>;
  /// The asset or none, whether it loaded, and why not.
  template <typename T>
  using ResultCompletion = std::function<void(std::shared_ptr<const T>, bool success, const std::string& message)>;
  /// From 0 to 1, once a frame, ending with 1.
  using Progress = std::function<void(float)>;
  using TemplateCompletion = std::function<void(const engine::TemplateNode*)>;

  ResSystem();
  ~ResSystem();

  /// Loads the asset as a `T` (a type the catalogue has a decoder for) and calls `completion` once, with
  /// none on failure.
  template <typename T>
  void LoadAsync(std::string_view address, Completion<T> completion, Progress progress = nullptr) {
    const engine::AssetRequest request = _assets->Load<T>(
        address, Owner(),
        [this, address = std::string(address), completion = std::move(completion)](const engine::Loaded<T>& loaded) {
          ReportCallbackLoad(address, loaded.asset != nullptr, loaded.error);
          if (completion) completion(loaded.asset);
        });
    if (progress) TrackProgress(request, std::move(progress));
  }

  /// The awaitable form: `co_await res.LoadAsync(address, asset);` leaves the asset, or none, in `result`,
  /// which must outlive the wait.
  template <typename T>
  Routine LoadAsync(std::string address, std::shared_ptr<const T>& result) {
    auto answer = std::make_shared<engine::Loaded<T>>();
    auto arrived = std::make_shared<bool>(false);
    _assets->Load<T>(address, Owner(), [answer, arrived](const engine::Loaded<T>& loaded) {
      *answer = loaded;
      *arrived = true;
    });
    co_await Until([arrived] { return *arrived; });
    ReportAwaitedLoad(address, answer->asset != nullptr, answer->error);
    result = answer->asset;
  }

  /// As `LoadAsync`, with the outcome spelt out: (asset, true, "") or (none, false, the reason).
  template <typename T>
  void LoadAsync2(std::string_view address, ResultCompletion<T> completion, Progress progress = nullptr) {
    const engine::AssetRequest request = _assets->Load<T>(
        address, Owner(),
        [this, address = std::string(address), completion = std::move(completion)](const engine::Loaded<T>& loaded) {
          const std::string message = ReportCallbackLoad(address, loaded.asset != nullptr, loaded.error);
          if (completion) completion(loaded.asset, loaded.asset != nullptr, message);
        });
    if (progress) TrackProgress(request, std::move(progress));
  }

  /// A picture as a sprite, through the render layer's sprite library.
  void LoadSpriteAsync(std::string_view address, Completion<engine::Sprite> completion, Progress progress = nullptr);
  /// An object template with every template it builds on; the answer stays valid for the run.
  void LoadTemplateAsync(std::string_view address, TemplateCompletion completion, Progress progress = nullptr);
  /// The awaitable form of the template load; `result` must outlive the wait.
  Routine LoadTemplateAsync(std::string address, const engine::TemplateNode*& result);

  /// Whether the catalogue knows the address (shipped, cached or to download).
  void CheckAssetExist(std::string_view address, std::function<void(bool exists)> completion);
  /// (true, 0) for an asset that needs no download, (false, bytes) for one that does, (false, 0) when the
  /// catalogue cannot tell.
  void CheckIsDownloaded(std::string_view address, std::function<void(bool isLocal, std::int64_t size)> completion);
  /// Fetches the asset into the download cache without keeping it in memory as a typed asset.
  void DownloadAsync(std::string_view address, std::function<void(bool success, const std::string& message)> completion,
                     Progress progress = nullptr);

  /// Assets always come through the catalogue here; there is no mode that reads a project folder.
  static constexpr bool IsUsingAssetDatabase() { return false; }

 private:
  /// Logs a callback load's failure; answers the message of the result-flag form.
  std::string ReportCallbackLoad(const std::string& address, bool hasAsset, const std::string& error);
  void ReportAwaitedLoad(const std::string& address, bool hasAsset, const std::string& error);
  void TrackProgress(engine::AssetRequest request, Progress progress);
  void TrackProgress(std::function<bool()> done, Progress progress);
  /// Runs `call` on the next frame, so that no answer comes inside the asking call.
  void Later(std::function<void()> call);
  const engine::Handle& Owner();
  engine::TemplateLoader& Templates();

  Injected<RoutineHost> _routineHost;
  Injected<engine::AssetCatalogue> _assets;
  Injected<engine::TemplateLibrary> _templateLibrary;
  Injected<engine::SlotTable> _slots;
  Injected<engine::Log> _log;
  Injected<SpriteProvider> _sprites{kOptional};
  std::unique_ptr<engine::TemplateLoader> _templateLoader;
  std::unique_ptr<engine::Lifetime> _lifetime;
};

}  // namespace stelvane
