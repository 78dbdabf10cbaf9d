/*
 * Builds the running game in one constructor, drives it a frame at a time and tears it down in a
 * set order. Folders, lock and settings come first, then window, input, sound, clocks and
 * services, then the scene and the container, whose bindings point at objects the host owns. Frame
 * polls the input and applies pause and quit events, then hands the frame either to the active
 * platform sheet or to the frame loop, whose phase callbacks update the game and draw it. A stop
 * asked for through GameHalt surfaces as a HostError after the loop's frame.
 */
#include "framework/composition/game_host.hpp"

#include "battle/composition/game_play_scene.hpp"
#include "framework/composition/game_halt.hpp"
#include "framework/composition/game_installer.hpp"
#include "framework/composition/presentation.hpp"
#include "framework/composition/settings.hpp"
#include "ui/developer/gm_screen.hpp"
#include "ui/ui_installer.hpp"

#include "engine/animation/tween_runner.hpp"
#include "engine/assets/asset_catalogue.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/inject/container.hpp"
#include "engine/input/input.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/display_error.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/window.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/frame_loop.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "engine/storage/instance_lock.hpp"
#include "engine/storage/player_paths.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/utils/encryptor_utils.hpp"
#include "platform/local/local_ads.hpp"
#include "platform/local/local_analytics.hpp"
#include "platform/local/local_attribution.hpp"
#include "platform/local/local_device.hpp"
#include "platform/local/local_event_log.hpp"
#include "platform/local/local_gallery.hpp"
#include "platform/local/local_review.hpp"
#include "platform/local/local_services.hpp"
#include "platform/local/local_vibration.hpp"
#include "platform/local/sheet_stack.hpp"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>

namespace stelvane {

namespace {
// The steady clock does not jump when the system time is changed. Its epoch is arbitrary, so only
// the difference between two readings means anything.
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

GameHost::GameHost(HostOptions options, engine::Log& log) : _options(std::move(options)), _log(log) {
  _paths = std::make_unique<engine::PlayerPaths>(
      engine::PlayerPaths::Resolve("stelvane", engine::PlayerPaths::ProcessEnvironment(), _options.dataDir));
  const engine::PlayerPaths& paths = *_paths;
  // Both folders must exist before the lock is taken, because the lock is acquired on the data
  // folder. A failure here reaches the caller as a HostError with exit code 1.
  try {
    paths.Ensure(engine::PlayerFolder::Data);
    paths.Ensure(engine::PlayerFolder::Cache);
  } catch (const std::exception& error) {
    throw HostError(std::string("cannot make the player's folders: ") + error.what(), 1);
  }
  auto lock = engine::InstanceLock::Acquire(paths.Data(), _log);
  if (!lock)
    throw HostError("another copy of the game is running on the same saves (" + paths.Data().string() + ")", 1);
  // The lock member is declared before the preferences, so it is destroyed after them and the
  // saves stay locked until the destructor's last write is done.
  _lock = std::make_unique<engine::InstanceLock>(std::move(*lock));

  _preferences = std::make_unique<engine::Preferences>(paths.Data() / "preferences.db", _log);
  engine::AssetCatalogueOptions assetOptions;
  assetOptions.contentDir = _options.contentDir;
  assetOptions.cacheDir = paths.Cache();
  Settings settings = Settings::Load(paths.SettingsFile(), _log);
  assetOptions.remoteBaseUrl = settings.contentUrl;
  // Must be set before the encryptor is made, which takes its resource name from these settings.
  _serviceSettings = std::make_unique<ServiceSettings>(std::move(settings.services));
  // The cipher's key material is a resource shipped with the game's content.
  _encryptor = std::make_unique<EncryptorUtils>(
      [local = _options.contentDir / "local"](std::string_view name) -> std::optional<std::string> {
        // A resource is a file of the shipped content, named without any folder.
        if (name.empty() || name.find_first_of("/\\") != std::string_view::npos || name == "." || name == "..")
          return std::nullopt;
        std::ifstream file(local / std::string(name), std::ios::binary);
        // A file that cannot be opened gives no value, while an empty file gives an empty string,
        // so the two can be told apart.
        if (!file) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(file), {});
      },
      _serviceSettings->cipherKeyResource);
  assetOptions.overrideDir = _options.overrideDir;
  assetOptions.fixedDelayFrames = _options.fixedDelayFrames;
  _assets = std::make_unique<engine::AssetCatalogue>(assetOptions, _log);
  // The game's sounds are Ogg Vorbis; each is decoded once and kept with its bytes.
  _assets->RegisterDecoder<engine::AudioClip>([](const engine::AssetBytes& bytes, std::string& error) {
    return engine::AudioClip::DecodeOgg(bytes.Data(), error);
  });

  engine::WindowOptions windowOptions;
  windowOptions.title = "Stelvane";
  windowOptions.logicalSize = _options.screen;
  windowOptions.headless = _options.headless;
  windowOptions.hidden = _options.headless;
  if (_options.headless) windowOptions.size = _options.screen;  // an off-screen surface is made at its final size
  try {
    _window = std::make_unique<engine::Window>(windowOptions, _log);
    engine::RendererOptions rendererOptions;
    // Headless frames have no display refresh to wait for, so vertical sync would only hold them
    // back.
    rendererOptions.vsync = !_options.headless;
    _renderer = std::make_unique<engine::Renderer>(*_window, _log, rendererOptions);
  } catch (const engine::DisplayError& error) {
    // Only display errors become exit code 2, which sets them apart from the other set-up
    // failures, reported as 1. Other exceptions leave the constructor as they are.
    throw HostError(std::string("no display to show the game on: ") + error.what(), 2);
  }
  // The dereference relies on the literal being well formed. #12143F is red 18, green 20, blue 63.
  _renderer->SetBackground(*engine::Color::FromHex("#12143F"));
  _input = std::make_unique<engine::Input>();
  // The lambda keeps a plain pointer to the window. The window member is declared before the
  // input, so it is destroyed later and the pointer holds for the input's whole life.
  _input->SetMapping([window = _window.get()](glm::vec2 point) { return window->PointToLogical(point); });
  _audio = std::make_unique<engine::AudioDevice>(_log);

  _clock = std::make_unique<engine::FrameClock>();
  if (_options.nowMilliseconds) {
    auto manual = std::make_unique<engine::ManualWallClock>(*_options.nowMilliseconds);
    // The typed pointer is taken before the move, which leaves `manual` null. Frame needs it to
    // advance the time, because `_wallClock` knows the object only by its base type.
    _manualClock = manual.get();
    _wallClock = std::move(manual);
  } else {
    _wallClock = std::make_unique<engine::SystemWallClock>();
  }
  _random = std::make_unique<engine::Random>(_options.seed);

  platform::LocalServicesOptions services;
  services.dataFolder = paths.Data();
  services.videosFolder = paths.Videos();
  services.contentUrl = assetOptions.remoteBaseUrl;
  services.link = _options.link;
  services.fontFile = _options.contentDir / "local" / "Fonts" / "Main.otf";
  if (!std::filesystem::exists(services.fontFile))
    services.fontFile = "/usr/share/fonts/opentype/mplus/Mplus2-Black.otf";
  services.screen = _options.screen;
  services.seed = _options.seed;
  _services = std::make_unique<platform::LocalServices>(_log, *_wallClock, std::move(services));
  // A sheet takes the application away from the game as a phone's own screens do: the game pauses under it.
  _services->Sheets().SetPauseHandler([input = _input.get()](bool paused) {
    if (paused) {
      input->InjectBackground();
    } else {
      input->InjectForeground();
    }
  });

  _scene = std::make_unique<engine::Scene>(_log, *_clock);
  _tweens = std::make_unique<engine::TweenRunner>(_log, *_random);
  _halt = std::make_unique<GameHalt>(_log);
  _container = std::make_unique<engine::Container>(_log);
  _scene->SetContainer(_container.get());
  // The container receives plain pointers here; the host's members remain the owners. Everything
  // the installers resolve while they install must be bound by then: GameInstaller, for one, asks
  // for the audio device straight away.
  _container->BindInstance(_scene.get());
  _container->BindInstance(&_scene->Slots());
  _container->BindInstance(_clock.get());
  _container->BindInstance(_wallClock.get());
  _container->BindInstance(_random.get());
  _container->BindInstance(_preferences.get());
  _container->BindInstance(_assets.get());
  _container->BindInstance(_audio.get());
  _container->BindInstance(_input.get());
  _container->BindInstance(_renderer.get());
  _container->BindInstance(_tweens.get());
  _container->BindInstance(&_dictionaries);
  _container->BindInstance(_paths.get());
  _container->BindInstance(&_log);
  _container->BindInstance(_halt.get());
  _container->BindInstance(_services.get());
  // The game's systems ask for the services they use by their interfaces.
  _container->BindInstance<platform::Device>(&_services->Device());
  _container->BindInstance<platform::ReviewService>(&_services->Review());
  _container->BindInstance<platform::Vibration>(&_services->Vibration());
  _container->BindInstance<platform::AdService>(&_services->Ads());
  _container->BindInstance<platform::Analytics>(&_services->Analytics());
  _container->BindInstance<platform::EventLog>(&_services->EventLog());
  _container->BindInstance<platform::Attribution>(&_services->Attribution());
  _container->BindInstance<platform::Gallery>(&_services->Gallery());
  _container->BindInstance<platform::StoreService>(&_services->Store());
  _container->BindInstance(_serviceSettings.get());
  _container->BindInstance(_encryptor.get());
  _presentation = std::make_unique<Presentation>(*_scene, *_renderer, *_assets, _log, _options.screen);
  _presentation->BindInto(*_container);

  // The callbacks below capture `this`, which stays valid because a host can be neither copied nor
  // moved.
  _loop = std::make_unique<engine::FrameLoop>(*_clock, _log);
  _loop->On(engine::FramePhase::Answers, [this] {
    _assets->Update();
    _presentation->Update();
    // Unscaled time keeps the services running at real speed when the game's own time is slowed.
    _services->Update(_clock->UnscaledDeltaTime(), _input->DroppedFiles());
  });
  _loop->On(engine::FramePhase::Input, [this] { _presentation->Feed(*_input); });
  _loop->On(engine::FramePhase::Contacts, [this] { _presentation->StepContacts(); });
  _loop->On(engine::FramePhase::Ticks, [this] { _container->Tick(); });
  _loop->On(engine::FramePhase::Updates, [this] { _scene->UpdateComponents(); });
  _loop->On(engine::FramePhase::Tweens, [this] { _tweens->Step(_clock->DeltaTime(), _clock->UnscaledDeltaTime()); });
  _loop->On(engine::FramePhase::Routines, [this] { _scene->StepRoutines(); });
  _loop->On(engine::FramePhase::Destruction, [this] { _scene->FlushDestroyed(); });
  // Commit runs within the frame, whereas the destructor ends with Flush.
  _loop->On(engine::FramePhase::Commit, [this] {
    _preferences->Commit();
    _audio->Update(_clock->UnscaledDeltaTime());
  });
  _loop->On(engine::FramePhase::Draw, [this] { Draw(); });

  // An exception that leaves a constructor skips the destructor, so a failure from here on,
  // including one thrown by `beforeStart`, has to stop the routines, tweens and scene by hand
  // before it is passed on.
  try {
    engine::GameObject* root = _scene->CreateObject("GameRoot");
    _installer = root->AddComponent<GameInstaller>();
    // InstallBindings reads this flag once, to decide whether to bind the launch procedure, so
    // setting it later would change nothing.
    _installer->SetLaunches(_options.startGame);
    _installer->InstallBindings(*_container);
    // The battlefield and the interface follow the root installer, as the main scene lists them.
    GamePlayScene::Compose(*_container, *_scene, *_assets, _presentation->GetTemplateLoader(),
                           _presentation->GetInstantiator(), _log);
    _scene->CreateObject("UI")->AddComponent<UIInstaller>()->InstallBindings(*_container);
    if (_options.beforeStart) _options.beforeStart(*this);
    _container->Start();
    if (_options.developer) GMScreen::PlaceInScene(*_container);
  } catch (...) {
    // The members go in reverse order, the container before the scene: the scene's objects, which hold on to
    // what the container owns, must go first, as they do in the destructor.
    _scene->Routines().StopAll();
    _tweens->Clear();
    _scene->Shutdown();
    throw;
  }
}

GameHost::~GameHost() {
  // Routines and callbacks stop first; then the objects go; the saves are written last.
  _scene->Routines().StopAll();
  _tweens->Clear();
  _container->Shutdown();
  _scene->Shutdown();
  // Comes after both shutdowns, so values that systems store while they shut down are still
  // written.
  _preferences->Flush();
}

void GameHost::Frame(bool draw) {
  _input->Poll();
  // Events are handled before the sheet check, so a pause or resume still reaches the loop, the
  // sound and the systems in a frame that the sheet takes over.
  HandleApplicationEvents();
  if (_services->Sheets().Active()) return SheetFrame(draw);
  // A negative value marks that no sheet frame came before, so the next sheet starts with zero
  // elapsed time and not with the time since the last sheet closed.
  _lastSheetFrame = -1;
  if (_options.headless) {
    // The hand-moved clock advances before the loop runs, so the frame sees the new time, and it
    // stands still while the loop is paused. One step is 1000/60 = 16.67 ms; adding 0.5 and
    // truncating gives 17.
    if (_manualClock && !_loop->Paused()) _manualClock->Advance(static_cast<std::int64_t>(kFixedStep * 1000 + 0.5));
    _loop->RunFixedFrame(kFixedStep, draw);
  } else {
    _loop->RunFrame(SteadySeconds(), draw);
  }
  // Checked after the loop returns, so the frame in which Stop was called runs to its end. A frame
  // taken by a sheet returns earlier and does not reach this check.
  if (_halt->Stopped()) throw HostError(_halt->Message(), 1);
}

void GameHost::SheetFrame(bool draw) {
  double seconds = kFixedStep;
  if (!_options.headless) {
    const double now = SteadySeconds();
    // The first frame of a sheet counts as 0 seconds. Later ones are limited to 0.1, so a stall of
    // 0.5 seconds moves the sheet by 0.1 and cannot skip through its animation.
    seconds = _lastSheetFrame < 0 ? 0 : std::clamp(now - _lastSheetFrame, 0.0, 0.1);
    _lastSheetFrame = now;
  }
  _services->Sheets().Frame(seconds, _input->PointerEvents());
  // The loop has not run, so this paints the game as it last stood, with the sheet over it.
  if (draw) Draw();
}

bool GameHost::QuitRequested() const { return _input->QuitRequested(); }

void GameHost::HandleApplicationEvents() {
  for (const engine::AppEvent event : _input->AppEvents()) {
    if (event == engine::AppEvent::Pause) {
      _loop->SetPaused(true);
      _audio->SetPaused(true);
      _installer->OnApplicationPause(true);
    } else if (event == engine::AppEvent::Resume) {
      _loop->SetPaused(false);
      _audio->SetPaused(false);
      _installer->OnApplicationPause(false);
    } else if (event == engine::AppEvent::Quit) {
      // This only tells the systems that the application is quitting. Ending the run is left to
      // the caller, through QuitRequested.
      _installer->OnApplicationQuit();
    }
  }
}

void GameHost::Draw() {
  // The flag chooses the target: a capture is begun here and ended in Capture, while a normal
  // frame is presented below.
  if (_capturing) {
    _renderer->BeginCapture();
  } else {
    _renderer->BeginFrame();
  }
  _presentation->Draw();
  for (std::size_t i = 0; i < _drawers.size(); ++i) _drawers[i]();
  // Sheets are drawn last so that they cover both the game and the added drawers.
  _services->Sheets().Draw(*_renderer, glm::vec2(_options.screen));
  if (!_capturing) _renderer->Present();
}

engine::Bitmap GameHost::Capture() {
  // Draw takes no target argument, so the flag carries the choice and must be cleared again before
  // the next normal frame. Nothing is updated here: the current state is simply drawn once more.
  _capturing = true;
  Draw();
  _capturing = false;
  return _renderer->EndCapture();
}

void GameHost::Screenshot(const std::filesystem::path& file) { Capture().WritePng(file.string()); }

}  // namespace stelvane
