#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/quorath/quorath_system.hpp"
#include "battle/stage/stage_media.hpp"
#include "battle/stage/stage_system.hpp"
#include "engine/core/random.hpp"
#include "engine/core/routine.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/catalogue_fixture.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/config/config_table_writer.hpp"
#include "framework/save/save_system.hpp"

namespace stelvane {

/// Picture and video catalogues that know a fixed set of ids and record what was asked of them.
class RecordingMedia final : public StageMedia {
 public:
  bool HasImage(int imageId) const override { return images.contains(imageId); }
  bool HasVideo(int videoId) const override { return videos.contains(videoId); }
  bool IsVideoLoaded(int videoId) const override { return loadedVideos.contains(videoId); }
  void DownloadImage(int imageId) override { imageDownloads.push_back(imageId); }
  void DownloadVideo(int videoId) override { videoDownloads.push_back(videoId); }
  void CompleteImageDownloadState(int imageId) override { loadedImages.insert(imageId); }
  void CompleteVideoDownloadState(int videoId) override { loadedVideos.insert(videoId); }
  void OnEvent(const std::string& name, const nlohmann::json& parameters) override {
    events.push_back(name + " " + parameters.dump());
  }

  std::set<int> images;
  std::set<int> videos;
  std::set<int> loadedImages;
  std::set<int> loadedVideos;
  std::vector<int> imageDownloads;
  std::vector<int> videoDownloads;
  std::vector<std::string> events;
};

/// A container with the saves, the signal bus, the boss catalogue and the stage system over a scratch
/// content folder, and a routine runner stepped together with the catalogue.
class BattleFixture : public CatalogueFixture {
 protected:
  BattleFixture() {
    container.BindInstance(&bus);
    container.BindInstance(&random);
    container.Bind<SaveSystem>();
    container.Bind<QuorathSystem>();
    container.Bind<StageSystem>();
    bus.Declare<ImageDownloadStartSignal>();
    bus.Declare<ImageDownloadCompletedSignal>();
    bus.Declare<StageWonSignal>();
    bus.Declare<StageCompletedSignal>();
    save = container.Resolve<SaveSystem>();
  }

  void UseMedia() { container.BindInstance<StageMedia>(&media); }
  QuorathSystem& Quoraths() { return *container.Resolve<QuorathSystem>(); }
  StageSystem& Stages() { return *container.Resolve<StageSystem>(); }

  /// A "QuorathConfig" of (id, type) rows.
  void AddQuoraths(const std::vector<std::pair<int, int>>& rows) {
    ConfigTableWriter table;
    for (const auto& [id, type] : rows) {
      const std::vector<std::int32_t> sounds = {id * 10};
      table.Add(ConfigRecordWriter().Int(id).Int(type).String("Bg").String("Main").String("Battle").IntArray(sounds));
    }
    AddAsset("QuorathConfig", table.Text());
  }

  /// Runs `routine` with the catalogue until it ends (or many frames pass); true when it ended.
  bool Run(Routine routine) {
    const auto id = runner.Start(owner.GetHandle(), std::move(routine));
    for (int i = 0; i < 2000 && runner.IsRunning(id); ++i) {
      catalogue->Update();
      runner.Step(++frame, 1.0 / 60, 1.0 / 60);
      if (catalogue->PendingCount() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return !runner.IsRunning(id);
  }

  bool Errored(std::string_view text) const {
    for (const auto& line : lines) {
      if (line.level == engine::LogLevel::Error && line.text.find(text) != std::string::npos) return true;
    }
    return false;
  }

  engine::SignalBus bus{log, slots};
  engine::Random random{7};
  engine::Lifetime owner{slots};
  engine::RoutineRunner runner{log};
  std::int64_t frame = 0;
  RecordingMedia media;
  SaveSystem* save = nullptr;
};

}  // namespace stelvane
