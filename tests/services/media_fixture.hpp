/*
 * Builds baked content on disk and runs the picture and video systems over it. The Add helpers
 * write files and the manifest, and Open then creates the catalogue, window and renderer, so
 * content is added before Open. After that, MediaFrame advances the game by one frame, and Until,
 * Frames and Finish repeat it until a condition holds, a count is reached or a routine ends.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/assets/sha256.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/window.hpp"
#include "fakes.hpp"
#include "framework/config/config_table_writer.hpp"
#include "services/media/image_system.hpp"
#include "services/media/video_info.hpp"
#include "services/media/video_system.hpp"
#include "services_fixture.hpp"
#include "test_server.hpp"

namespace stelvane {

/// The picture and video catalogues over baked content of the test's making, with the downloadable part
/// served by a real HTTP server on the loopback interface, a gallery, and a hidden window to draw into.
class MediaFixture : public ServicesFixture {
 protected:
  MediaFixture() {
    gallery.folder = folder.Path() / "videos";
    container.BindInstance<platform::Gallery>(&gallery);
    container.Bind<ImageSystem>();
    container.Bind<VideoSystem>();
  }
  // The scene belongs to a base fixture and would otherwise outlive the renderer and window
  // declared here. Routines stop first, then the scene shuts down, and the renderer goes before
  // the window it was made from.
  ~MediaFixture() override {
    scene->Routines().StopAll();
    scene->Shutdown();
    renderer.reset();
    window.reset();
  }

  void AddLocal(const std::string& address, const std::string& bytes) { Add(address, bytes, false); }
  // The bytes go into the manifest and onto the server alike, so a download matches the listed
  // size and hash.
  void AddRemote(const std::string& address, const std::string& bytes) {
    Add(address, bytes, true);
    server.Put(address, bytes);
  }
  /// Listed in the manifest as downloadable, but the server does not have it.
  void AddUnserved(const std::string& address, const std::string& bytes) { Add(address, bytes, true); }

  void AddVideoTable(const std::vector<VideoConfig>& rows) {
    ConfigTableWriter table;
    for (const VideoConfig& row : rows) {
      // The order of these calls is the column order of the record, so it has to match what the
      // table's reader expects.
      table.Add(ConfigRecordWriter().Int(row.VideoId).String(row.VideoPath).String(row.VideoName).Int(row.IsLoop));
    }
    AddLocal("VideoConfig", table.Text());
  }
  void AddImageTable(const std::vector<ImageConfig>& rows) {
    ConfigTableWriter table;
    for (const ImageConfig& row : rows) {
      table.Add(ConfigRecordWriter()
                    .Int(row.ImageId)
                    .String(row.ImagePath)
                    .String(row.ImageName)
                    .IntArray(row.ImageCategory)
                    .Int(row.SortingOrder)
                    .Int(row.IsBuiltin));
    }
    AddLocal("ImageConfig", table.Text());
  }

  /// Makes the catalogue over the content as it stands, fetching from the server, and a window to draw into.
  void Open() {
    engine::AssetCatalogueOptions options;
    options.contentDir = Content();
    options.cacheDir = folder.Path() / "cache";
    options.remoteBaseUrl = server.Url();
    // Unbound before the assignment below destroys any earlier catalogue, so the container is not
    // left pointing at it.
    container.Unbind<engine::AssetCatalogue>();
    catalogue = std::make_unique<engine::AssetCatalogue>(options, log);
    container.BindInstance(catalogue.get());
    engine::WindowOptions windowOptions;
    windowOptions.logicalSize = {200, 400};
    windowOptions.size = glm::ivec2(200, 400);
    windowOptions.hidden = true;
    windowOptions.headless = true;
    window = std::make_unique<engine::Window>(windowOptions, log);
    renderer = std::make_unique<engine::Renderer>(*window, log, engine::RendererOptions{.vsync = false});
    container.BindInstance(renderer.get());
  }

  /// One frame with the component updates, which the players need.
  void MediaFrame(double seconds = 1.0 / 60) {
    // The clock moves first, so the steps after it see this frame's time.
    frameClock.BeginFrame(seconds);
    catalogue->Update();
    container.Tick();
    scene->UpdateComponents();
    scene->StepRoutines();
    scene->FlushDestroyed();
  }
  // The condition is tested before the first frame, so one that already holds costs no frame. The
  // limit is real time, not game time, because the downloads come from a real server; past it the
  // result is false.
  bool Until(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(15)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      MediaFrame();
      // Gives work outside this thread time to progress instead of spinning through frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) MediaFrame();
  }
  /// Runs a routine on the routine host until it ends.
  bool Finish(Routine routine) {
    // Shared with the routine, which may still be running when Until gives up and this method
    // returns.
    auto done = std::make_shared<bool>(false);
    // The routine and flag are passed as parameters, not captured. Parameters are copied or moved
    // into the coroutine's frame, while captures would stay in the temporary lambda, which is gone
    // once this statement ends.
    container.Resolve<RoutineHost>()->Run([](Routine inner, std::shared_ptr<bool> flag) -> Routine {
      co_await std::move(inner);
      *flag = true;
    }(std::move(routine), done));
    return Until([done] { return *done; });
  }

  ImageSystem& Images() { return *container.Resolve<ImageSystem>(); }
  VideoSystem& Videos() { return *container.Resolve<VideoSystem>(); }
  bool Start(Routine initialize) { return Finish(std::move(initialize)); }

  /// A one-second clip of the given size, made once per test folder with the ffmpeg tool.
  std::string Clip(int width = 64, int height = 48) {
    const std::filesystem::path path = folder.Path() / ("clip" + std::to_string(width) + ".mp4");
    if (!std::filesystem::exists(path)) {
      // The clip has ten frames, at 10 a second for one second. Width and height must be even, as
      // yuv420p stores colour at half size in both directions.
      const std::string command =
          "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i 'testsrc=s=" + std::to_string(width) + "x" +
          std::to_string(height) + ":r=10:d=1' -c:v libx264 -preset veryfast -pix_fmt yuv420p '" + path.string() + "'";
      // ASSERT macros need a void function, so the failure is recorded and the method goes on;
      // Read returns an empty string if no file was made.
      if (std::system(command.c_str()) != 0) ADD_FAILURE() << "could not make a clip: " << command;
    }
    return Read(path);
  }
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  engine::TestServer server;
  FakeGallery gallery;
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::Renderer> renderer;

 private:
  // Stores the bytes under `local` or `remote`, enters their size and hash in the manifest and
  // rewrites the manifest file in full. For example, a local "img/1/1/102.png" lands in
  // local/img/1/1/102.png. Adding an address again replaces its entry.
  void Add(const std::string& address, const std::string& bytes, bool remote) {
    Write(Content() / (remote ? "remote" : "local") / address, bytes);
    const std::string sha = engine::Sha256::OfHex({reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()});
    _manifest["assets"][address] = {{"size", bytes.size()}, {"sha256", sha}, {"remote", remote}};
    // Needs no folder creation of its own, as Write has just made the content folder on the way to
    // the asset.
    std::ofstream(Content() / "manifest.json") << _manifest.dump();
  }

  nlohmann::json _manifest = {{"assets", nlohmann::json::object()}};
};

}  // namespace stelvane
