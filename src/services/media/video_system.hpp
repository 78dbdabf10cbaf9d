#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/engine_names.hpp"
#include "framework/resources/asset_state.hpp"

namespace engine {
class GameObject;
class Log;
class PlayerPaths;
class Scene;
class SignalBus;
class Texture;
}  // namespace engine

namespace stelvane::platform {
class Gallery;
}

namespace stelvane {

class GameHalt;
class ManagedVideoPlayer;
class ResSystem;
class RoutineHost;
class SaveSystem;
class TimeUtils;
class VideoInfo;
struct VideoConfig;

/// The catalogue of the boss videos and their playback. It reads the video table, keeps one shared record per
/// video with its download state in the saves, downloads videos through the catalogue with at most four
/// downloads at once, keeps each downloaded video in a cache file from which the players read, copies cached
/// videos into the device's gallery, and lends pooled players that play a video into a texture.
///
/// A video is asked for once: a second download request while the first is under way, and a second
/// preparation while the first is under way, join the first. Stopping a video also stops its preparation.
class VideoSystem {
 public:
  using TextureAction = std::function<void(const engine::Texture*)>;

  static constexpr std::string_view ConfigAddress = "VideoConfig";
  static constexpr std::string_view VideoStateKey = "video_state_{0}_{1}";
  static constexpr std::string_view VideoKey = "video_{0}";
  /// A download starts while at most this many others run, so four run at once.
  static constexpr std::size_t MaxDownloadCount = 3;
  static constexpr float IdlePlayerDestroyTime = 30;
  static constexpr std::int32_t MainRenderTextureWidth = 744;
  static constexpr std::int32_t MainRenderTextureHeight = 1232;
  static constexpr std::string_view VideoParentTransform = "VideoParentTransform";
  static constexpr std::string_view GalleryAlbum = "Stelvane";

  VideoSystem();
  ~VideoSystem();

  /// Loads and reads the video table, then makes the default player. A table that cannot be read stops the
  /// game with a message.
  Routine Initialize();
  /// Reads the table's records; throws ConfigReadError on a broken record or a repeated id.
  static std::map<std::int32_t, VideoConfig> ParseTable(std::span<const std::byte> bytes);

  std::shared_ptr<VideoInfo> GetVideo(std::int32_t videoId) const;
  AssetState GetVideoState(const std::string& path, const std::string& name) const;
  void SetVideoState(VideoInfo& info, AssetState state);
  /// Downloads the video unless it is loaded or already asked for.
  void DownloadVideo(std::int32_t videoId);
  /// Marks the video loaded without downloading or caching it.
  void CompleteDownloadState(std::int32_t videoId);
  /// Makes sure the cache file exists, then calls back with whether it does (`completion` may be none).
  void SaveVideoTemporarily(std::int32_t videoId, std::function<void(bool saved)> completion);
  /// Copies the videos into the gallery one after another, then calls back with whether every copy was saved.
  Routine SaveQuorathVideo(std::vector<std::int32_t> videoIds, std::function<void(bool saved)> completion);
  /// Copies one video into the gallery; `saved` (may be none) tells whether it was.
  Routine SaveQuorathVideo(std::int32_t videoId, std::shared_ptr<bool> saved = nullptr);
  std::filesystem::path CachePath(const VideoInfo& info) const;

  /// Lends a player and prepares the video on it; `onPrepared` gets the player's texture, or null when the
  /// video cannot be prepared. Nothing happens for a video already prepared.
  void PrepareVideo(std::int32_t videoId, TextureAction onPrepared);
  void PrepareAndPlayVideo(std::int32_t videoId, TextureAction onPrepared, TextureAction onStarted,
                           std::function<void()> onCompleted);
  void PlayVideo(std::int32_t videoId, TextureAction onStarted, std::function<void()> onCompleted);
  void PauseVideo(std::int32_t videoId);
  /// Stops the video or its preparation, frees its player and schedules the idle destroy.
  void StopAndUnloadVideo(std::int32_t videoId);

  bool IsDownloading(std::int32_t videoId) const { return _requestedVideo.contains(videoId); }
  std::size_t RunningDownloads() const { return _downloadingVideo.size(); }
  bool IsRegistered(std::int32_t videoId) const { return _playingVideo.contains(videoId); }
  bool IsPreparing(std::int32_t videoId) const { return _preparingVideo.contains(videoId); }
  /// The player that holds or prepares the video; null when none does.
  ManagedVideoPlayer* PlayerOf(std::int32_t videoId) const;
  std::size_t PlayerCount() const { return _activePlayers.size(); }
  const std::deque<std::int32_t>& AvailablePlayers() const { return _availablePlayers; }
  std::int32_t DefaultVideoPlayerId() const { return _defaultVideoPlayerId; }

 private:
  struct Preparation {
    std::int32_t playerId = 0;
    std::vector<TextureAction> prepared;
  };

  std::string StateKey(const std::string& path, const std::string& name) const;
  void NotFound(std::int32_t videoId) const;
  Routine ThrottledDownload(std::int32_t videoId, float size);
  ManagedVideoPlayer* CreateVideoPlayer();
  void InitializeDefaultVideoPlayer();
  ManagedVideoPlayer* GetAvailablePlayer();
  void Prepare(std::int32_t videoId, TextureAction onPrepared, bool play, TextureAction onStarted,
               std::function<void()> onCompleted);
  void OnPrepared(std::int32_t videoId, const engine::Texture* texture);
  void OnPrepareFailed(std::int32_t videoId);
  /// Puts the player back in the queue and starts its idle countdown (not for the default player).
  void Release(ManagedVideoPlayer& player);
  void DestroyIdle(std::int32_t playerId);
  ManagedVideoPlayer* Player(std::int32_t playerId) const;
  engine::GameObject* Parent();

  Injected<ResSystem> _resSystem;
  Injected<SaveSystem> _saveSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<RoutineHost> _routineHost;
  Injected<engine::Log> _log;
  Injected<engine::PlayerPaths> _paths;
  Injected<engine::Scene> _scene;
  Injected<TimeUtils> _timeUtils;
  Injected<platform::Gallery> _gallery{kOptional};
  Injected<GameHalt> _halt{kOptional};
  Injected<engine::GameObject> _parentTransform{VideoParentTransform, kOptional};

  std::map<std::int32_t, std::shared_ptr<VideoInfo>> _videoDict;
  /// Asked for and not yet ended: sizing, waiting for a slot, or downloading.
  std::set<std::int32_t> _requestedVideo;
  /// Downloading now.
  std::vector<std::int32_t> _downloadingVideo;

  engine::GameObject* _ownParent = nullptr;
  std::deque<std::int32_t> _availablePlayers;
  // Held by safe reference: at shut-down the players' objects may go before the screens that use them.
  std::map<std::int32_t, Ref<ManagedVideoPlayer>> _activePlayers;
  std::map<std::int32_t, std::int32_t> _playingVideo;
  std::map<std::int32_t, Preparation> _preparingVideo;
  std::int32_t _defaultVideoPlayerId = 0;
  std::int32_t _serialId = 0;
};

}  // namespace stelvane
