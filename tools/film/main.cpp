// film BAKED_CONTENT SOURCE_CONTENT: renders the bosses' phase films and pictures that SOURCE_CONTENT/_films.yaml
// lists, each boss drawn by the game itself from its rig over its land, into SOURCE_CONTENT/v/<boss>/<id>.mp4 and
// SOURCE_CONTENT/img/<boss>/<0|1>/<id>.png. The films are H.264 in 4:2:0, as the game's player takes them, made
// by the ffmpeg program; the pictures are cut down to a palette by pngquant. Run it after a bake whenever a rig or a
// land changes, then bake again.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/skeleton_animation.hpp"
#include "engine/animation/skeleton_data.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/yaml_json.hpp"
#include "framework/composition/game_host.hpp"
#include "framework/composition/presentation.hpp"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr int kStepsPerFrameAt30 = 2;  // the host runs at 60 frames a second
// Pictures are asked for as they are first drawn, so settling frames draw.
constexpr int kSettleFrames = 20;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), {}};
}

/// The stage of one boss: its land and, in front, the boss, with a camera of the film's size at the
/// battle's scale of 100 pixels a unit.
std::string StageTemplate(const Json& boss, glm::ivec2 size) {
  return fmt::format(R"(
children:
  camera:
    components:
      Camera: {{orthographicSize: {}, clearColor: "#00000000"}}
  land:
    transform: {{position: [0, 1.5, 0]}}
    components:
      SpriteRenderer: {{image: {}, sortingLayer: Background}}
  boss:
    transform: {{position: [0, 0.4, 0], scale: [0.82, 0.82, 1]}}
    components:
      SkeletonAnimation: {{skeleton: {}, animation: idle}}
      SkeletonRenderer: {{sortingLayer: Enemy}}
)",
                     size.y / 200.0, boss.at("land").get<std::string>(), boss.at("rig").get<std::string>());
}

/// Over a clear ground the colours of a partly covered pixel come out multiplied by its cover; a picture
/// keeps them as they are.
void Unpremultiply(engine::Bitmap& bitmap) {
  std::uint8_t* pixel = bitmap.Data();
  for (int i = 0; i < bitmap.Width() * bitmap.Height(); ++i, pixel += 4) {
    const int alpha = pixel[3];
    if (alpha == 0 || alpha == 255) continue;
    for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>(std::min(255, pixel[c] * 255 / alpha));
  }
}

/// A bilinear resampling of a picture to another width and height, which may change its shape.
engine::Bitmap Resample(const engine::Bitmap& source, glm::ivec2 size) {
  engine::Bitmap out(size.x, size.y);
  const auto at = [&](int x, int y, int c) {
    x = std::clamp(x, 0, source.Width() - 1);
    y = std::clamp(y, 0, source.Height() - 1);
    return static_cast<float>(source.Data()[(y * source.Width() + x) * 4 + c]);
  };
  for (int y = 0; y < size.y; ++y) {
    const float sy = (y + 0.5f) * source.Height() / size.y - 0.5f;
    const int y0 = static_cast<int>(std::floor(sy));
    const float fy = sy - y0;
    for (int x = 0; x < size.x; ++x) {
      const float sx = (x + 0.5f) * source.Width() / size.x - 0.5f;
      const int x0 = static_cast<int>(std::floor(sx));
      const float fx = sx - x0;
      std::uint8_t* pixel = out.Data() + (y * size.x + x) * 4;
      for (int c = 0; c < 4; ++c) {
        const float top = at(x0, y0, c) * (1 - fx) + at(x0 + 1, y0, c) * fx;
        const float bottom = at(x0, y0 + 1, c) * (1 - fx) + at(x0 + 1, y0 + 1, c) * fx;
        pixel[c] = static_cast<std::uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
      }
    }
  }
  return out;
}

/// The frames of one film, piped into the encoder as they are drawn.
class Encoder {
 public:
  Encoder(const fs::path& file, glm::ivec2 size, int fps) {
    fs::create_directories(file.parent_path());
    const std::string command = fmt::format(
        "ffmpeg -loglevel error -y -f rawvideo -pix_fmt rgba -s {}x{} -r {} -i - -an -c:v libx264 -preset slow "
        "-crf 27 -pix_fmt yuv420p -movflags +faststart '{}'",
        size.x, size.y, fps, file.string());
    _pipe = ::popen(command.c_str(), "w");
    if (!_pipe) throw std::runtime_error("cannot start ffmpeg");
  }
  ~Encoder() {
    if (_pipe) ::pclose(_pipe);
  }
  void Add(const engine::Bitmap& frame) {
    const std::size_t bytes = static_cast<std::size_t>(frame.Width()) * frame.Height() * 4;
    if (std::fwrite(frame.Data(), 1, bytes, _pipe) != bytes) throw std::runtime_error("ffmpeg stopped taking frames");
  }
  void Finish() {
    const int status = ::pclose(_pipe);
    _pipe = nullptr;
    if (status != 0) throw std::runtime_error("ffmpeg failed");
  }

 private:
  FILE* _pipe = nullptr;
};

void Render(stelvane::GameHost& host, const Json& films, const fs::path& source) {
  const glm::ivec2 size{films.at("size")[0].get<int>(), films.at("size")[1].get<int>()};
  const int fps = films.at("fps").get<int>();
  const glm::ivec2 shown{films.at("shown")[0].get<int>(), films.at("shown")[1].get<int>()};
  stelvane::Presentation& presentation = host.GetPresentation();
  for (const Json& boss : films.at("bosses")) {
    const std::string id = std::to_string(boss.at("id").get<int>());
    const std::string address = "Film/Boss" + id + ".prefab";
    presentation.Templates().Add(address, StageTemplate(boss, size));
    engine::GameObject* stage = presentation.GetInstantiator().Instantiate(address, nullptr);
    if (!stage) throw std::runtime_error("the stage of boss " + id + " could not be made");
    engine::GameObject* bossObject = stage->Find("boss");
    auto* skeleton = bossObject->GetComponent<engine::SkeletonAnimation>();
    auto* land = stage->Find("land")->GetComponent<engine::SpriteRenderer>();
    for (int i = 0; i < 120 && !skeleton->Skeleton(); ++i) host.Frame(true);  // the rig and its pictures arrive
    if (!skeleton->Skeleton()) throw std::runtime_error("the rig of boss " + id + " did not load");
    const float idle = skeleton->Skeleton()->FindAnimation("idle")->duration;

    for (const Json& picture : boss.at("pictures")) {
      if (!skeleton->SetAttachment("crystal", picture.at("crystal").get<std::string>()))
        throw std::runtime_error("boss " + id + " has no crystal " + picture.at("crystal").get<std::string>());
      land->SetColor({1, 1, 1, 0});
      skeleton->SetAnimation(0, "idle", true);
      for (int i = 0; i < kSettleFrames; ++i) host.Frame(true);  // a crystal's picture arrives on its first use
      skeleton->SetAnimation(0, "idle", true);
      host.Frame(false);
      engine::Bitmap full = host.Capture();
      Unpremultiply(full);
      const std::string name = std::to_string(picture.at("id").get<int>()) + ".png";
      for (const auto& [kind, bitmap] : {std::pair{1, full}, std::pair{0, Resample(full, shown)}}) {
        const fs::path file = source / "img" / id / std::to_string(kind) / name;
        fs::create_directories(file.parent_path());
        bitmap.WritePng(file.string());
        // The soft glows make large files; a palette of 256 colours keeps them a fifth of the size, unseen.
        const std::string quantize =
            fmt::format("pngquant --quality 80-95 --speed 1 --force --ext .png '{}'", file.string());
        if (std::system(quantize.c_str()) != 0) throw std::runtime_error("pngquant failed on " + file.string());
      }
      land->SetColor(engine::Color::White());
      std::cout << "img/" << id << "/" << name << "\n";
    }

    for (const Json& film : boss.at("films")) {
      if (!skeleton->SetAttachment("crystal", film.at("crystal").get<std::string>()))
        throw std::runtime_error("boss " + id + " has no crystal " + film.at("crystal").get<std::string>());
      const bool hit = film.value("hit", false);
      // A looping film holds whole idle cycles, about four seconds' worth; a hit film is two strikes.
      const float seconds = hit ? 2.0f : idle * std::max(1.0f, std::round(4.0f / idle));
      const int frames = static_cast<int>(std::lround(seconds * fps));
      skeleton->ClearTrack(1);
      for (int i = 0; i < kSettleFrames; ++i) host.Frame(true);
      skeleton->SetAnimation(0, "idle", true);
      const fs::path file = source / "v" / id / (std::to_string(film.at("id").get<int>()) + ".mp4");
      Encoder encoder(file, size, fps);
      for (int frame = 0; frame < frames; ++frame) {
        if (hit && (frame == fps / 5 || frame == fps)) skeleton->SetAnimation(1, "hit", false);
        encoder.Add(host.Capture());
        for (int step = 0; step < kStepsPerFrameAt30; ++step) host.Frame(false);
      }
      encoder.Finish();
      std::cout << "v/" << id << "/" << file.filename().string() << " (" << frames << " frames)\n";
    }
    host.GetScene().Destroy(stage);
    host.Frame(false);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: film BAKED_CONTENT SOURCE_CONTENT\n";
    return 2;
  }
  try {
    const fs::path baked = argv[1], source = argv[2];
    const Json films = engine::YamlToJson(ReadText(source / "_films.yaml"));
    engine::Log log;
    stelvane::HostOptions options;
    options.contentDir = baked;
    options.dataDir = fs::temp_directory_path() / fmt::format("stelvane-film-{}", ::getpid());
    options.headless = true;
    options.startGame = false;
    options.fixedDelayFrames = 2;  // every load lands two frames after it is asked for, however long it takes
    options.screen = {films.at("size")[0].get<int>(), films.at("size")[1].get<int>()};
    {
      stelvane::GameHost host(options, log);
      // The film's own camera is the only one, and the battlefield stays out of the picture.
      if (auto* camera = host.GetContainer().TryResolve<engine::Camera>()) camera->SetEnabled(false);
      if (engine::GameObject* field = host.GetScene().Find("GamePlayScene")) field->SetActive(false);
      Render(host, films, source);
    }
    fs::remove_all(options.dataDir);
  } catch (const std::exception& error) {
    std::cerr << "film: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
