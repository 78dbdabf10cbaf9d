#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class AssetCatalogue;
class FrameClock;
class Log;
class PlayerPaths;
class Renderer;
class Scene;
class Texture;
class VideoPlayer;
class VideoTexture;
}  // namespace engine

namespace stelvane {

class VideoInfo;

/// One pooled video player: plays a boss video from its cache file into a texture of its own and reports
/// prepared, started and finished. A cache file that will not play is rebuilt from the catalogue once; a
/// preparation that still fails is reported through `OnFailed`.
class ManagedVideoPlayer final : public engine::Component {
 public:
  using TextureAction = std::function<void(const engine::Texture*)>;

  ManagedVideoPlayer();
  ~ManagedVideoPlayer() override;

  void Initialize(std::int32_t width, std::int32_t height);
  /// Makes sure the cache file exists, then prepares it with the video's looping.
  void PrepareVideo(const VideoInfo& info);
  void Play();
  void Pause();
  /// Plays a file directly, with the video's looping.
  void Play(const VideoInfo& info, const std::string& url);
  /// Stops, forgets the file and drops a preparation under way.
  void StopAndUnload();
  /// Clears the callbacks and destroys the player after `delay` seconds of game time, unless cancelled.
  void StartDestroyCountdown(float delay, std::function<void()> completion);
  void CancelDestroyCountdown();
  bool CountingDown() const { return _destroyRoutine.has_value(); }
  /// Stops, drops the texture and destroys the scene object.
  void Destroy();

  engine::VideoPlayer& VideoPlayer() { return *_videoPlayer; }
  const engine::Texture* RenderTexture() const;
  std::int32_t InstanceId() const { return _instanceId; }
  void SetInstanceId(std::int32_t id) { _instanceId = id; }

  TextureAction OnStarted;
  TextureAction OnPrepared;
  std::function<void()> OnCompleted;
  /// The video could not be prepared; the message says why.
  std::function<void(const std::string&)> OnFailed;

  void Update() override;
  void OnDestroy() override;

 private:
  /// Writes the cache file from the catalogue, then opens it.
  void Rebuild(std::uint64_t preparation);
  void Open(std::uint64_t preparation);
  void Fail(const std::string& message);
  Routine Countdown(float delay, std::function<void()> completion);

  Injected<engine::AssetCatalogue> _assets;
  Injected<engine::PlayerPaths> _paths;
  Injected<engine::Renderer> _renderer{kOptional};
  Injected<engine::FrameClock> _clock;
  Injected<engine::Log> _log;
  Injected<engine::Scene> _scene;

  std::unique_ptr<engine::VideoPlayer> _videoPlayer;
  std::unique_ptr<engine::VideoTexture> _renderTexture;
  std::optional<RoutineId> _destroyRoutine;
  std::int32_t _width = 0;
  std::int32_t _height = 0;
  std::int32_t _instanceId = 0;
  /// Counts preparations, so that the answers of one that was replaced or stopped are ignored.
  std::uint64_t _preparation = 0;
  bool _rebuilt = false;
  bool _isDestroy = false;
  std::filesystem::path _file;
  std::string _address;
  bool _loop = false;
};

}  // namespace stelvane
