/*
 * Plays one video at a time from a local cache file, which is written from the asset catalogue
 * when it is absent or does not play. PrepareVideo opens the file directly or goes through
 * Rebuild, and the decoder's events then lead to the owner's callbacks. A running number marks the
 * current request, so late answers to older ones are dropped. Initialize must come before any
 * video is prepared or played, because it creates the decoder.
 */
#include "services/media/managed_video_player.hpp"

#include <system_error>

#include "engine/assets/asset_catalogue.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/video/video_player.hpp"
#include "engine/video/video_texture.hpp"
#include "framework/game_play_utils.hpp"
#include "services/media/video_cache.hpp"
#include "services/media/video_info.hpp"

namespace stelvane {

ManagedVideoPlayer::ManagedVideoPlayer() = default;
// Defined here, where the video types are complete, as the unique_ptr members need for deletion.
ManagedVideoPlayer::~ManagedVideoPlayer() = default;

void ManagedVideoPlayer::Initialize(std::int32_t width, std::int32_t height) {
  _width = width;
  _height = height;
  _videoPlayer = std::make_unique<engine::VideoPlayer>(*_log);
  // Playback follows the frame clock and waits for the decoder, so a run repeats exactly.
  _videoPlayer->SetDeterministic(true);
  // Without a renderer there is no texture, and the callbacks receive null.
  if (_renderer) _renderTexture = std::make_unique<engine::VideoTexture>(*_renderer);
  const engine::Handle& owner = GetHandle();
  _videoPlayer->OnStarted().Add(owner, [this] {
    if (OnStarted) OnStarted(RenderTexture());
  });
  _videoPlayer->OnPrepared().Add(owner, [this] {
    // Cleared first, so a later error counts as a playback error. The texture is updated before
    // the callback, which can then show it at once.
    _preparing = false;
    if (_renderTexture) _renderTexture->Update(*_videoPlayer);
    if (OnPrepared) OnPrepared(RenderTexture());
  });
  _videoPlayer->OnFinished().Add(owner, [this] {
    if (OnCompleted) OnCompleted();
  });
  _videoPlayer->OnError().Add(owner, [this](const std::string& message) {
    // An error after preparation is only logged; OnFailed is not called.
    if (!_preparing) {
      _log->Error("A boss video stopped playing: {}", message);
      return;
    }
    // A file that will not play is most likely damaged: fetch it again once before giving up.
    if (!_rebuilt && !_address.empty()) {
      // Set before the rebuild, so a second error for the same request ends in Fail and not in a
      // loop.
      _rebuilt = true;
      _log->Warning("The video cache file {} does not play ({}); it is written anew", _file.string(), message);
      std::error_code ignored;
      // The error_code form does not throw if the file cannot be removed; the rebuild goes on in
      // either case.
      std::filesystem::remove(_file, ignored);
      Rebuild(_preparation);
      return;
    }
    Fail(message);
  });
}

const engine::Texture* ManagedVideoPlayer::RenderTexture() const {
  return _renderTexture ? _renderTexture->Get() : nullptr;
}

void ManagedVideoPlayer::Update() {
  if (!_videoPlayer || _isDestroy) return;
  _videoPlayer->Update(_clock->UnscaledDeltaTime());
  if (_renderTexture && _videoPlayer->IsPrepared()) _renderTexture->Update(*_videoPlayer);
}

void ManagedVideoPlayer::PrepareVideo(const VideoInfo& info) {
  // If video A takes number 1 and B then takes 2, A's bytes arrive with 1 and are dropped. Without
  // this they would be written to _file, which by then names B's cache file.
  const std::uint64_t preparation = ++_preparation;
  _preparing = true;
  _rebuilt = false;
  _address = VideoCache::Address(info);
  _file = VideoCache::FilePath(GamePlayUtils::GetVideoCachePath(*_paths), info);
  _loop = info.IsLoop;
  std::error_code error;
  // If the check itself fails, exists returns false, and the file is written anew.
  if (std::filesystem::exists(_file, error)) {
    Open(preparation);
  } else {
    Rebuild(preparation);
  }
}

void ManagedVideoPlayer::Rebuild(std::uint64_t preparation) {
  _assets->LoadBytes(_address, GetHandle(), [this, preparation](const engine::Loaded<engine::AssetBytes>& loaded) {
    if (preparation != _preparation || _isDestroy) return;
    if (!loaded) {
      Fail("the video " + _address + " could not be loaded: " + loaded.error);
      return;
    }
    if (!VideoCache::Write(_file, loaded.asset->Data())) {
      Fail("the video cache file " + _file.string() + " could not be written");
      return;
    }
    Open(preparation);
  });
}

void ManagedVideoPlayer::Open(std::uint64_t preparation) {
  if (preparation != _preparation) return;
  _videoPlayer->SetLooping(_loop);
  _videoPlayer->Open(_file.string());
  _videoPlayer->Prepare();
}

void ManagedVideoPlayer::Fail(const std::string& message) {
  // Cleared before the callback, so a listener that starts a new preparation from OnFailed does
  // not have its flag reset afterwards.
  _preparing = false;
  _log->Error("A boss video could not be prepared: {}", message);
  if (OnFailed) OnFailed(message);
}

void ManagedVideoPlayer::Play() { _videoPlayer->Play(); }
void ManagedVideoPlayer::Pause() { _videoPlayer->Pause(); }

void ManagedVideoPlayer::Play(const VideoInfo& info, const std::string& url) {
  // Makes a catalogue load that is still running for an earlier video stale, so it cannot replace
  // this one.
  ++_preparation;
  _preparing = true;
  _rebuilt = true;  // a file given by the caller is not rebuilt from the catalogue
  _address.clear();
  _file = url;
  _loop = info.IsLoop;
  _videoPlayer->SetLooping(_loop);
  _videoPlayer->Open(url);
  _videoPlayer->Prepare();
}

void ManagedVideoPlayer::StopAndUnload() {
  // Raised even when the player is already gone, so that a pending load does not open a file
  // afterwards.
  ++_preparation;
  _preparing = false;
  // At shut-down a screen may let go of its video after the player's object was destroyed.
  if (!_videoPlayer) return;
  if (_videoPlayer->IsPlaying()) _videoPlayer->Stop();
  _videoPlayer->Close();
}

Routine ManagedVideoPlayer::Countdown(float delay, std::function<void()> completion) {
  co_await Seconds(delay);
  // Forgotten before the completion runs, so a completion that calls CancelDestroyCountdown does
  // not stop the routine it is running in.
  _destroyRoutine.reset();
  if (completion) completion();
}

void ManagedVideoPlayer::StartDestroyCountdown(float delay, std::function<void()> completion) {
  if (_isDestroy) return;
  CancelDestroyCountdown();
  // The previous user hears nothing more from here on; whoever takes the player over must set the
  // callbacks again, even after cancelling the countdown.
  OnPrepared = nullptr;
  OnStarted = nullptr;
  OnCompleted = nullptr;
  OnFailed = nullptr;
  _destroyRoutine = StartRoutine(Countdown(delay, std::move(completion)), "VideoPlayerIdle");
}

void ManagedVideoPlayer::CancelDestroyCountdown() {
  if (_destroyRoutine) StopRoutine(*_destroyRoutine);
  _destroyRoutine.reset();
}

void ManagedVideoPlayer::Destroy() {
  if (_isDestroy) return;
  _isDestroy = true;
  ++_preparation;
  if (_videoPlayer) _videoPlayer->Close();
  _renderTexture.reset();
  _scene->Destroy(&GetGameObject());
}

// Sets the flag as well, for an object that goes away without Destroy having been called; load
// answers that come later then return early.
void ManagedVideoPlayer::OnDestroy() {
  _isDestroy = true;
  _videoPlayer.reset();
  _renderTexture.reset();
}

}  // namespace stelvane
