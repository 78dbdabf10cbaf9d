/*
 * Turns the video table into shared records and runs three flows over them. A download asks for
 * the size, waits for a free slot, loads the bytes, saves the new state and starts writing the
 * cache file. A gallery copy first makes sure the cache file exists, then waits for the gallery's
 * answer. For playback, a video id moves from `_preparingVideo` to `_playingVideo` when its player
 * reports prepared, and stopping it puts the player back in the queue. Initialize has to fill the
 * records first, since the other methods look videos up by id.
 */
#include "services/media/video_system.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

#include "engine/assets/asset_bytes.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "framework/composition/game_halt.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/config/binary_extension.hpp"
#include "framework/config/config_read_error.hpp"
#include "framework/config/config_table.hpp"
#include "framework/game_play_utils.hpp"
#include "framework/resources/res_system.hpp"
#include "framework/routine_host.hpp"
#include "framework/save/save_system.hpp"
#include "framework/utils/time_utils.hpp"
#include "framework/utils/zr_logger.hpp"
#include "platform/gallery.hpp"
#include "services/media/managed_video_player.hpp"
#include "services/media/video_cache.hpp"
#include "services/media/video_info.hpp"

namespace stelvane {

namespace {
constexpr std::string_view kNotInTable = "Video ID '{0}' not found in VideoManager data.";
constexpr std::string_view kNotPlaying = "Video ID '{0}' not found in PlayingVideo data.";
}  // namespace

VideoSystem::VideoSystem() = default;
VideoSystem::~VideoSystem() = default;

std::map<std::int32_t, VideoConfig> VideoSystem::ParseTable(std::span<const std::byte> bytes) {
  std::map<std::int32_t, VideoConfig> rows;
  ConfigTable::ReadRecords(bytes, [&rows](ByteReader& record) {
    VideoConfig row;
    // The fields are read in the order they lie in the record, so these four reads must not be
    // swapped.
    row.VideoId = BinaryExtension::Read7BitEncodedInt32(record);
    row.VideoPath = BinaryExtension::ReadString(record);
    row.VideoName = BinaryExtension::ReadString(record);
    row.IsLoop = BinaryExtension::Read7BitEncodedInt32(record);
    // Copied out because `row` is moved into the map on the next line while the message still
    // needs the id.
    const std::int32_t id = row.VideoId;
    if (!rows.emplace(id, std::move(row)).second) {
      throw ConfigReadError("the video " + std::to_string(id) + " is listed twice");
    }
  });
  return rows;
}

Routine VideoSystem::Initialize() {
  std::shared_ptr<const engine::AssetBytes> bytes;
  co_await _resSystem->LoadAsync<engine::AssetBytes>(std::string(ConfigAddress), bytes);
  std::string failure;
  std::map<std::int32_t, VideoConfig> rows;
  if (!bytes) {
    failure = "it did not load";
  } else {
    try {
      // When parsing throws, the assignment never happens and `rows` stays empty, so the loop
      // below adds no records.
      rows = ParseTable(bytes->Data());
    } catch (const ConfigReadError& error) {
      failure = error.what();
    }
  }
  if (!failure.empty()) {
    // Without the table no boss video can be found; stop where the player can see why.
    const std::string message = "The video table " + std::string(ConfigAddress) + " cannot be used: " + failure;
    if (_halt) {
      _halt->Stop(message);
    } else {
      _log->Error("{}", message);
    }
  }
  for (const auto& [id, row] : rows) {
    auto info = std::make_shared<VideoInfo>();
    info->VideoId = row.VideoId;
    info->VideoPath = row.VideoPath;
    info->VideoName = row.VideoName;
    // Only the value 1 loops; 0 or 2 both give false.
    info->IsLoop = row.IsLoop == 1;
    // The state comes from the saves, so a video downloaded in an earlier session starts as
    // Loaded.
    info->State = GetVideoState(info->VideoPath, info->VideoName);
    _videoDict[id] = std::move(info);
  }
  InitializeDefaultVideoPlayer();
}

std::shared_ptr<VideoInfo> VideoSystem::GetVideo(std::int32_t videoId) const {
  const auto it = _videoDict.find(videoId);
  return it == _videoDict.end() ? nullptr : it->second;
}

std::string VideoSystem::StateKey(const std::string& path, const std::string& name) const {
  // Path "boss" and name "intro" give "video_state_boss_intro". Changing the pattern would orphan
  // the states already saved.
  return ZRLogger::FormatOrKeep(VideoStateKey, {path, name});
}

AssetState VideoSystem::GetVideoState(const std::string& path, const std::string& name) const {
  const std::string key = StateKey(path, name);
  if (!_saveSystem->HasKey(key)) return AssetState::None;
  return static_cast<AssetState>(_saveSystem->LoadInt(key, 0));
}

void VideoSystem::SetVideoState(VideoInfo& info, AssetState state) {
  // Record and save change together; setting `State` directly would be lost at the next start.
  info.State = state;
  _saveSystem->SaveInt(StateKey(info.GetAssetPath(), info.GetAssetName()), static_cast<std::int32_t>(state));
}

void VideoSystem::NotFound(std::int32_t videoId) const {
  ZRLogger(*_log).LogError(ZRLogger::FormatOrKeep(kNotInTable, {std::to_string(videoId)}));
}

std::filesystem::path VideoSystem::CachePath(const VideoInfo& info) const {
  return VideoCache::FilePath(GamePlayUtils::GetVideoCachePath(*_paths), info);
}

void VideoSystem::DownloadVideo(std::int32_t videoId) {
  const std::shared_ptr<VideoInfo> info = GetVideo(videoId);
  if (!info) {
    NotFound(videoId);
    return;
  }
  if (info->State == AssetState::Loaded || _requestedVideo.contains(videoId)) return;
  // Listed before the size is known, so a second request meanwhile joins this one.
  _requestedVideo.insert(videoId);
  _resSystem->CheckIsDownloaded(VideoCache::Address(*info), [this, info, videoId](bool isLocal, std::int64_t size) {
    // An asset already on the device needs no slot and fires no download signals: the record is
    // marked loaded, the request ends and the cache copy starts.
    if (isLocal) {
      info->Progress = 1;
      SetVideoState(*info, AssetState::Loaded);
      _requestedVideo.erase(videoId);
      SaveVideoTemporarily(videoId, nullptr);
      return;
    }
    _routineHost->Run(ThrottledDownload(videoId, static_cast<float>(size)), "VideoDownload");
  });
}

Routine VideoSystem::ThrottledDownload(std::int32_t videoId, float size) {
  while (_downloadingVideo.size() > MaxDownloadCount) co_await NextFrame();
  const std::shared_ptr<VideoInfo> info = GetVideo(videoId);
  info->TotalSize = static_cast<std::int32_t>(size);
  // Nothing suspends between the end of the wait and this line, so another waiting routine cannot
  // take the same slot in between.
  _downloadingVideo.push_back(videoId);
  _signalBus->Fire(VideoDownloadStartSignal{videoId});
  _resSystem->LoadAsync2<engine::AssetBytes>(
      VideoCache::Address(*info),
      [this, info, videoId](std::shared_ptr<const engine::AssetBytes>, bool success, const std::string& message) {
        if (success) {
          SetVideoState(*info, AssetState::Loaded);
          // The state is already Loaded while the cache file is still being made, so Loaded alone
          // does not prove that the file exists.
          SaveVideoTemporarily(videoId, nullptr);
        } else {
          SetVideoState(*info, AssetState::None);
        }
        // The slot and the request are freed before the signal fires, so a listener that asks for
        // a failed video again is not turned away as a duplicate.
        std::erase(_downloadingVideo, videoId);
        _requestedVideo.erase(videoId);
        _signalBus->Fire(VideoDownloadCompletedSignal{videoId, success, success ? std::string() : message});
      },
      [info](float progress) { info->Progress = progress; });
}

void VideoSystem::CompleteDownloadState(std::int32_t videoId) {
  const std::shared_ptr<VideoInfo> info = GetVideo(videoId);
  if (!info) {
    NotFound(videoId);
    return;
  }
  SetVideoState(*info, AssetState::Loaded);
}

// An unknown id is logged and `completion` is not called, so a caller that waits for the answer
// must check the id first, as SaveQuorathVideo does.
void VideoSystem::SaveVideoTemporarily(std::int32_t videoId, std::function<void(bool)> completion) {
  const std::shared_ptr<VideoInfo> info = GetVideo(videoId);
  if (!info) {
    NotFound(videoId);
    return;
  }
  const std::filesystem::path file = CachePath(*info);
  std::error_code error;
  // With the error code this does not throw; a path that cannot be examined counts as absent and
  // the bytes are loaded again.
  if (std::filesystem::exists(file, error)) {
    if (completion) completion(true);
    return;
  }
  _resSystem->LoadAsync<engine::AssetBytes>(
      VideoCache::Address(*info),
      [this, file, completion = std::move(completion)](std::shared_ptr<const engine::AssetBytes> bytes) {
        bool saved = false;
        if (bytes) {
          saved = VideoCache::Write(file, bytes->Data());
          if (!saved) _log->Error("The video cache file {} could not be written", file.string());
        }
        if (completion) completion(saved);
      });
}

Routine VideoSystem::SaveQuorathVideo(std::int32_t videoId, std::shared_ptr<bool> saved) {
  // Set to false up front, so that every early return below reports a failure.
  if (saved) *saved = false;
  const std::shared_ptr<VideoInfo> info = GetVideo(videoId);
  if (!info) {
    NotFound(videoId);
    co_return;
  }
  const std::filesystem::path file = CachePath(*info);
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    // Three states in one: empty means no answer yet, false means the caching failed, true means
    // the file is there. It is shared so that the callback and this suspended routine both keep it
    // alive.
    auto cached = std::make_shared<std::optional<bool>>();
    SaveVideoTemporarily(videoId, [cached](bool written) { *cached = written; });
    co_await Until([cached] { return cached->has_value(); });
    if (!**cached) {
      _log->Error("The video {} could not be copied to the gallery: it is not on the device", videoId);
      co_return;
    }
  }
  if (!_gallery) {
    _log->Error("The video {} could not be copied to the gallery: there is no gallery", videoId);
    co_return;
  }
  const std::string fileName = fmt::format("{}_{}.mp4", videoId, _timeUtils->GetTimeStamp(true));
  auto answer = std::make_shared<std::optional<bool>>();
  _gallery->SaveVideo(file, std::string(GalleryAlbum), fileName,
                      [answer](bool done, const std::filesystem::path&) { *answer = done; });
  co_await Until([answer] { return answer->has_value(); });
  if (saved) *saved = **answer;
}

Routine VideoSystem::SaveQuorathVideo(std::vector<std::int32_t> videoIds, std::function<void(bool)> completion) {
  // An empty list therefore reports true. One failure does not end the loop: with results true,
  // false, true, all three are tried and the callback gets false.
  bool all = true;
  for (const std::int32_t videoId : videoIds) {
    auto saved = std::make_shared<bool>(false);
    co_await SaveQuorathVideo(videoId, saved);
    all = all && *saved;
  }
  if (completion) completion(all);
}

// Playback.

ManagedVideoPlayer* VideoSystem::Player(std::int32_t playerId) const {
  // Callers must check for null: the id may be unknown, or the referenced player may already be
  // gone.
  const auto it = _activePlayers.find(playerId);
  return it == _activePlayers.end() ? nullptr : it->second.Get();
}

ManagedVideoPlayer* VideoSystem::PlayerOf(std::int32_t videoId) const {
  if (const auto it = _playingVideo.find(videoId); it != _playingVideo.end()) return Player(it->second);
  if (const auto it = _preparingVideo.find(videoId); it != _preparingVideo.end()) return Player(it->second.playerId);
  return nullptr;
}

engine::GameObject* VideoSystem::Parent() {
  // An injected parent wins; otherwise one object is made at the first need and reused for later
  // players.
  if (_parentTransform) return _parentTransform.Get();
  if (!_ownParent) _ownParent = _scene->CreateObject("VideoPlayers");
  return _ownParent;
}

ManagedVideoPlayer* VideoSystem::CreateVideoPlayer() {
  // Counted up before use, so the first player gets id 1 and 0 belongs to no player.
  ++_serialId;
  engine::GameObject* object = _scene->CreateObject(fmt::format("VideoPlayer - {}", _serialId), Parent());
  auto* player = object->AddComponent<ManagedVideoPlayer>();
  player->SetInstanceId(_serialId);
  player->Initialize(MainRenderTextureWidth, MainRenderTextureHeight);
  _activePlayers[_serialId] = player;
  return player;
}

void VideoSystem::InitializeDefaultVideoPlayer() {
  ManagedVideoPlayer* player = CreateVideoPlayer();
  _defaultVideoPlayerId = player->InstanceId();
  _availablePlayers.push_back(_defaultVideoPlayerId);
}

ManagedVideoPlayer* VideoSystem::GetAvailablePlayer() {
  while (!_availablePlayers.empty()) {
    // The player that has been idle longest is taken first. Ids whose player no longer exists are
    // dropped from the queue on the way.
    const std::int32_t id = _availablePlayers.front();
    _availablePlayers.pop_front();
    if (ManagedVideoPlayer* player = Player(id)) {
      // Without this the idle countdown would go on running while the player is lent out.
      player->CancelDestroyCountdown();
      return player;
    }
  }
  return CreateVideoPlayer();
}

void VideoSystem::PrepareVideo(std::int32_t videoId, TextureAction onPrepared) {
  Prepare(videoId, std::move(onPrepared), false, nullptr, nullptr);
}

void VideoSystem::PrepareAndPlayVideo(std::int32_t videoId, TextureAction onPrepared, TextureAction onStarted,
                                      std::function<void()> onCompleted) {
  // An already prepared video gets the new callbacks and plays at once; `onPrepared` is not called
  // on this path.
  if (const auto playing = _playingVideo.find(videoId); playing != _playingVideo.end()) {
    if (ManagedVideoPlayer* player = Player(playing->second)) {
      player->OnStarted = std::move(onStarted);
      player->OnCompleted = std::move(onCompleted);
      player->Play();
    }
    return;
  }
  Prepare(videoId, std::move(onPrepared), true, std::move(onStarted), std::move(onCompleted));
}

void VideoSystem::Prepare(std::int32_t videoId, TextureAction onPrepared, bool play, TextureAction onStarted,
                          std::function<void()> onCompleted) {
  const std::shared_ptr<VideoInfo> info = GetVideo(videoId);
  if (!info) {
    ZRLogger(*_log).LogWarning(ZRLogger::FormatOrKeep(kNotInTable, {std::to_string(videoId)}));
    return;
  }
  if (_playingVideo.contains(videoId)) return;
  ManagedVideoPlayer* player = nullptr;
  if (const auto pending = _preparingVideo.find(videoId); pending != _preparingVideo.end()) {
    // Joins the preparation under way rather than take a second player for the same video.
    player = Player(pending->second.playerId);
    pending->second.prepared.push_back(std::move(onPrepared));
  } else {
    player = GetAvailablePlayer();
    // The entry and both handlers are in place before PrepareVideo, because OnPrepared and
    // OnPrepareFailed ignore a video that has no entry.
    _preparingVideo[videoId] = Preparation{player->InstanceId(), {std::move(onPrepared)}};
    player->OnPrepared = [this, videoId](const engine::Texture* texture) { OnPrepared(videoId, texture); };
    player->OnFailed = [this, videoId](const std::string&) { OnPrepareFailed(videoId); };
    player->PrepareVideo(*info);
  }
  if (play && player) {
    player->OnStarted = std::move(onStarted);
    player->OnCompleted = std::move(onCompleted);
    // Wraps the handler already set instead of replacing it: first the video is registered as
    // playing and the waiting callers get the texture, then playback starts. A caller that joins
    // can thus turn a plain preparation into one that plays.
    auto prepared = std::move(player->OnPrepared);
    player->OnPrepared = [prepared = std::move(prepared), player](const engine::Texture* texture) {
      prepared(texture);
      player->Play();
    };
  }
}

void VideoSystem::OnPrepared(std::int32_t videoId, const engine::Texture* texture) {
  const auto pending = _preparingVideo.find(videoId);
  // No entry means the video was stopped meanwhile, so the answer is dropped.
  if (pending == _preparingVideo.end()) return;
  // Moved out and erased before any callback runs, since a callback may stop or prepare videos and
  // so change the map. The video is also listed as playing by then, so a callback can call
  // PlayVideo straight away.
  Preparation preparation = std::move(pending->second);
  _preparingVideo.erase(pending);
  _playingVideo[videoId] = preparation.playerId;
  for (TextureAction& callback : preparation.prepared) {
    if (callback) callback(texture);
  }
}

void VideoSystem::OnPrepareFailed(std::int32_t videoId) {
  const auto pending = _preparingVideo.find(videoId);
  if (pending == _preparingVideo.end()) return;
  Preparation preparation = std::move(pending->second);
  _preparingVideo.erase(pending);
  // The player is unloaded and released before the callers hear of it, so one that asks again from
  // its callback can be lent this same player.
  if (ManagedVideoPlayer* player = Player(preparation.playerId)) {
    player->StopAndUnload();
    Release(*player);
  }
  // The waiting callers hear of the failure, with no texture, rather than wait for good.
  for (TextureAction& callback : preparation.prepared) {
    if (callback) callback(nullptr);
  }
}

void VideoSystem::PlayVideo(std::int32_t videoId, TextureAction onStarted, std::function<void()> onCompleted) {
  // Only a prepared video is found here; one still preparing is logged as an error and its
  // callbacks are dropped.
  const auto playing = _playingVideo.find(videoId);
  ManagedVideoPlayer* player = playing == _playingVideo.end() ? nullptr : Player(playing->second);
  if (!player) {
    ZRLogger(*_log).LogError(ZRLogger::FormatOrKeep(kNotPlaying, {std::to_string(videoId)}));
    return;
  }
  player->OnStarted = std::move(onStarted);
  player->OnCompleted = std::move(onCompleted);
  player->Play();
}

void VideoSystem::PauseVideo(std::int32_t videoId) {
  const auto playing = _playingVideo.find(videoId);
  if (playing == _playingVideo.end()) return;
  if (ManagedVideoPlayer* player = Player(playing->second)) player->Pause();
}

void VideoSystem::StopAndUnloadVideo(std::int32_t videoId) {
  std::int32_t playerId = 0;
  // The entry is erased before the player is stopped, so a late answer finds nothing to act on.
  // Callers waiting on a preparation dropped this way are not called.
  if (const auto pending = _preparingVideo.find(videoId); pending != _preparingVideo.end()) {
    playerId = pending->second.playerId;
    _preparingVideo.erase(pending);
  } else if (const auto playing = _playingVideo.find(videoId); playing != _playingVideo.end()) {
    playerId = playing->second;
    _playingVideo.erase(playing);
  } else {
    return;
  }
  ManagedVideoPlayer* player = Player(playerId);
  if (!player) return;
  player->StopAndUnload();
  Release(*player);
}

void VideoSystem::Release(ManagedVideoPlayer& player) {
  const std::int32_t playerId = player.InstanceId();
  // These handlers carry the id of the old video and must not outlive its use of the player.
  player.OnPrepared = nullptr;
  player.OnFailed = nullptr;
  _availablePlayers.push_back(playerId);
  // The default player stays in the queue without a countdown, so it is not destroyed for being
  // idle.
  if (playerId == _defaultVideoPlayerId) return;
  // The callback holds the id rather than a pointer, and DestroyIdle looks the player up again
  // when the 30 seconds are over.
  player.StartDestroyCountdown(IdlePlayerDestroyTime, [this, playerId] { DestroyIdle(playerId); });
}

void VideoSystem::DestroyIdle(std::int32_t playerId) {
  const auto queued = std::find(_availablePlayers.begin(), _availablePlayers.end(), playerId);
  // An id missing from the queue means the player has been lent again, so it is left alone.
  if (queued == _availablePlayers.end()) return;
  _availablePlayers.erase(queued);
  // The lookup needs the entry in `_activePlayers`, so that entry is erased last.
  if (ManagedVideoPlayer* player = Player(playerId)) player->Destroy();
  _activePlayers.erase(playerId);
}

}  // namespace stelvane
