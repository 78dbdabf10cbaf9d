#pragma once

#include "engine/inject/dictionary_pool.hpp"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
class AssetCatalogue;
class AudioDevice;
class Bitmap;
class ComponentRegistry;
class Container;
class FrameClock;
class FrameLoop;
class Input;
class InstanceLock;
class Instantiator;
class Log;
class ManualWallClock;
class PlayerPaths;
class Preferences;
class Random;
class Renderer;
class Scene;
class TemplateLibrary;
class TweenRunner;
class WallClock;
class Window;
}  // namespace engine

namespace stelvane::platform {
class LocalServices;
}

namespace stelvane {

class EncryptorUtils;
class GameHalt;
class GameHost;
struct ServiceSettings;
class GameInstaller;
class Presentation;

/// How one game is hosted: by the desktop program, or by the playtest tool with no display.
struct HostOptions {
  std::filesystem::path dataDir;  // empty: the player's usual folders
  std::filesystem::path contentDir;
  glm::ivec2 screen{1080, 1920};
  /// No window on a display: an off-screen surface, frames as fast as they can run.
  bool headless = false;
  /// Every load completes this many frames after its request (0: as soon as it is ready).
  int fixedDelayFrames = 0;
  std::uint64_t seed = 1;
  /// The wall clock at launch, in Unix milliseconds; unset: the machine's clock.
  std::optional<std::int64_t> nowMilliseconds;
  std::filesystem::path overrideDir;
  bool developer = false;
  /// False: everything is made but the game does not start, so a test or a tool shows only what it places.
  bool startGame = true;
  /// A link that opened the game; the game hears of it as attribution starts.
  std::string link;
  /// Called once everything is made, just before the game starts: the playtest tool prepares saved values and
  /// services here, so the game sees them from its first moment.
  std::function<void(GameHost&)> beforeStart;
};

/// The game could not be set up; the message says why, for the player.
class HostError : public std::runtime_error {
 public:
  HostError(const std::string& what, int exitCode) : std::runtime_error(what), _exitCode(exitCode) {}
  int ExitCode() const { return _exitCode; }

 private:
  int _exitCode;
};

/// One running game and everything it stands on: the player's folders and the lock on them, the preferences,
/// the content, the window, sound, input, the scene, the root container and the frame loop. The desktop
/// program and the playtest tool both run the game through it, so they share one composition.
class GameHost {
 public:
  /// Throws HostError when the game cannot start (no display, the saves in use, folders that cannot be made).
  GameHost(HostOptions options, engine::Log& log);
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;
  /// Stops every routine and callback, then destroys the game, then saves.
  ~GameHost();

  /// Reads the input, then runs one frame at the steady clock's time (a fixed step when headless). Throws
  /// HostError (exit status 1) once the game has halted, for instance on a table it cannot start without.
  void Frame(bool draw = true);
  bool QuitRequested() const;

  /// What the screen shows, at the logical size.
  engine::Bitmap Capture();
  /// Writes what the screen shows, at the logical size, as a PNG file.
  void Screenshot(const std::filesystem::path& file);
  /// Adds what a frame draws, in order, between the start of the frame's picture and its presentation.
  void AddDrawer(std::function<void()> drawer) { _drawers.push_back(std::move(drawer)); }

  const HostOptions& Options() const { return _options; }
  engine::Log& GetLog() const { return _log; }
  const engine::PlayerPaths& GetPaths() const { return *_paths; }
  engine::Scene& GetScene() const { return *_scene; }
  engine::Container& GetContainer() const { return *_container; }
  engine::Input& GetInput() const { return *_input; }
  engine::Preferences& GetPreferences() const { return *_preferences; }
  engine::AssetCatalogue& GetAssets() const { return *_assets; }
  engine::FrameClock& GetClock() const { return *_clock; }
  engine::FrameLoop& GetLoop() const { return *_loop; }
  engine::WallClock& GetWallClock() const { return *_wallClock; }
  /// The wall clock when it is moved by hand (headless runs); null otherwise.
  engine::ManualWallClock* GetManualWallClock() const { return _manualClock; }
  engine::Random& GetRandom() const { return *_random; }
  engine::Renderer& GetRenderer() const { return *_renderer; }
  /// What a phone would supply, and the platform's sheets.
  platform::LocalServices& GetServices() const { return *_services; }
  engine::TweenRunner& GetTweens() const { return *_tweens; }
  /// Templates, components, pictures, fonts, the world's drawing and the interface.
  Presentation& GetPresentation() const { return *_presentation; }

  static constexpr double kFixedStep = 1.0 / 60;

 private:
  void HandleApplicationEvents();
  void Draw();
  /// A frame while a platform sheet is up: the sheet's alone, with the game's last picture beneath it.
  void SheetFrame(bool draw);

  HostOptions _options;
  engine::Log& _log;
  std::unique_ptr<engine::PlayerPaths> _paths;
  std::unique_ptr<engine::InstanceLock> _lock;
  std::unique_ptr<engine::Preferences> _preferences;
  std::unique_ptr<engine::AssetCatalogue> _assets;
  std::unique_ptr<ServiceSettings> _serviceSettings;
  std::unique_ptr<EncryptorUtils> _encryptor;
  std::unique_ptr<engine::Window> _window;
  std::unique_ptr<engine::Renderer> _renderer;
  std::unique_ptr<engine::Input> _input;
  std::unique_ptr<engine::AudioDevice> _audio;
  std::unique_ptr<engine::FrameClock> _clock;
  std::unique_ptr<engine::WallClock> _wallClock;
  engine::ManualWallClock* _manualClock = nullptr;
  std::unique_ptr<engine::Random> _random;
  // Before the game's objects, so the game can hold on to its services until it is gone.
  std::unique_ptr<platform::LocalServices> _services;
  std::unique_ptr<engine::Scene> _scene;
  std::unique_ptr<engine::TweenRunner> _tweens;
  std::unique_ptr<GameHalt> _halt;
  std::unique_ptr<engine::Container> _container;
  std::unique_ptr<engine::FrameLoop> _loop;
  engine::DictionaryPool _dictionaries;
  std::unique_ptr<Presentation> _presentation;
  GameInstaller* _installer = nullptr;
  double _lastSheetFrame = -1;
  std::vector<std::function<void()>> _drawers;
  bool _capturing = false;
};

}  // namespace stelvane
