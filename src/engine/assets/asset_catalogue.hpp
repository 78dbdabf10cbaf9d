#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/asset_bytes.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_id.hpp"

namespace engine {

/// Where an address is served from right now.
enum class AssetLocation {
  Missing,  // no such asset, or an address that is not allowed
  Local,    // shipped with the game, or replaced by a file of the override folder
  Cached,   // downloaded earlier and kept in the cache folder
  Remote,   // has to be downloaded first
};

/// What downloads do; tests and the playtest tool use the last two to rehearse a bad network.
enum class DownloadMode { Ok, Fail, Stall };

struct AssetCatalogueOptions {
  /// The baked content: `local/`, `remote/` and `manifest.json`.
  std::filesystem::path contentDir;
  /// Finished downloads live here, each at the path its address names.
  std::filesystem::path cacheDir;
  /// Where remote content is fetched from: an http, https or file URL of a copy of `remote/`. Empty means
  /// the file URL of `contentDir/remote`, so nothing needs a server.
  std::string remoteBaseUrl;
  /// A file here whose relative path is an address replaces that asset, byte for byte. Empty: none.
  std::filesystem::path overrideDir;
  /// A download that receives nothing for this long fails.
  std::chrono::milliseconds stallTimeout{15000};
  /// How many downloads run at once.
  int maxDownloads = 4;
  /// When above 0, every completion arrives exactly this many frames after its request, and the frame
  /// waits for the work if it is not done, so a run repeats exactly. At 0 a completion arrives on the
  /// first frame after the work is done.
  int fixedDelayFrames = 0;
};

/// The outcome of one load: the asset, or the reason there is none.
template <typename T>
struct Loaded {
  std::shared_ptr<const T> asset;
  std::string error;

  explicit operator bool() const { return asset != nullptr; }
};

namespace detail {
struct AssetRequestState {
  float progress = 0;
  bool done = false;
};
}  // namespace detail

/// The caller's view of one load in flight. Its numbers move once a frame, in the catalogue's update.
class AssetRequest {
 public:
  AssetRequest() = default;
  /// From 0 to 1; 1 once the completion has been delivered.
  float Progress() const { return _state ? _state->progress : 0.0f; }
  /// True once the completion has been delivered (or dropped, when its owner was gone).
  bool Done() const { return _state && _state->done; }

 private:
  friend class AssetCatalogue;
  explicit AssetRequest(std::shared_ptr<const detail::AssetRequestState> state) : _state(std::move(state)) {}
  std::shared_ptr<const detail::AssetRequestState> _state;
};

/// Every asset of the game by its address: the shipped content, the content downloaded on demand, and a
/// developer's override folder above both. Loads are asynchronous, even when the asset is already in
/// memory: completions are queued and delivered by `Update`, which the frame loop calls first thing each
/// frame, on the main thread. A callback whose owner has died is dropped (a default handle counts as dead:
/// the asset is still loaded, but nobody is called). What was loaded once stays loaded
/// for the run, decoded forms included, so a second load of an address costs nothing but the frame.
///
/// Downloads run on worker threads, are checked against the manifest's size and SHA-256, and enter the
/// cache only when whole, so the cache never holds a partial or altered file.
class AssetCatalogue {
 public:
  /// Builds a typed asset from raw bytes, on the main thread. Returns null and sets the error to refuse;
  /// an exception counts as a refusal too.
  template <typename T>
  using Decoder = std::function<std::shared_ptr<const T>(const AssetBytes& bytes, std::string& error)>;
  template <typename T>
  using Callback = std::function<void(const Loaded<T>&)>;

  AssetCatalogue(AssetCatalogueOptions options, Log& log);
  ~AssetCatalogue();
  AssetCatalogue(const AssetCatalogue&) = delete;
  AssetCatalogue& operator=(const AssetCatalogue&) = delete;

  /// Delivers the completions that are due. Called once at the start of every frame.
  void Update();

  template <typename T>
  void RegisterDecoder(Decoder<T> decoder) {
    RegisterErased(TypeOf<T>(), [decoder = std::move(decoder)](const AssetBytes& bytes, std::string& error) {
      return std::static_pointer_cast<const void>(decoder(bytes, error));
    });
  }

  /// Loads the asset at `address` as a `T` through its registered decoder.
  template <typename T>
  AssetRequest Load(std::string_view address, const Handle& owner, Callback<T> callback) {
    return LoadErased(address, TypeOf<T>(), owner,
                      [callback = std::move(callback)](std::shared_ptr<const void> asset, const std::string& error) {
                        if (callback) callback(Loaded<T>{std::static_pointer_cast<const T>(asset), error});
                      });
  }
  AssetRequest LoadBytes(std::string_view address, const Handle& owner, Callback<AssetBytes> callback) {
    return Load<AssetBytes>(address, owner, std::move(callback));
  }
  /// The bytes as text, unchanged (no decoding of line ends or byte-order marks).
  AssetRequest LoadText(std::string_view address, const Handle& owner, Callback<std::string> callback) {
    return Load<std::string>(address, owner, std::move(callback));
  }

  AssetLocation GetLocation(std::string_view address) const;
  /// Bytes still to download: 0 when the asset is local, cached or already loaded; none when it is missing.
  std::optional<std::uint64_t> GetDownloadSize(std::string_view address) const;

  /// With the network off, remote loads fail at once unless the asset is cached. Applies to later requests.
  void SetNetwork(bool online);
  /// Applies to downloads requested from now on.
  void SetDownloadMode(DownloadMode mode);

  /// Requests whose completion has not been delivered yet.
  std::size_t PendingCount() const;

 private:
  using ErasedDecoder = std::function<std::shared_ptr<const void>(const AssetBytes&, std::string&)>;
  using ErasedCallback = std::function<void(std::shared_ptr<const void>, const std::string&)>;

  void RegisterErased(TypeId type, ErasedDecoder decoder);
  AssetRequest LoadErased(std::string_view address, TypeId type, const Handle& owner, ErasedCallback callback);

  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
