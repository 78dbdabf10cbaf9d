/*
 * Builds a scene of drifting circles, runs it for 600 frames and prints median times as JSON.
 * RunSwarm wires the engine parts by hand and binds the render registry and the contact system in
 * the scene's container. Each frame sets the clock, lets Drift move the objects, steps the
 * contacts, whose enters Tally counts, and then draws and presents. The time step and the random
 * seed are fixed, so the simulated motion does not depend on the machine's speed.
 */
#include "swarm.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/inject/container.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/contact_system.hpp"
#include "engine/physics/trigger_listener.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_registry.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/window.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"

namespace bench {

namespace {

using namespace engine;

// World units: the logical screen of 1080 by 1920 at 100 pixels a unit.
constexpr float kWidth = 10.8f, kHeight = 19.2f;
constexpr float kReach = 0.45f;  // two circles of half this touch within it
constexpr int kMinionLayer = 1, kShotLayer = 2;

double Now() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Sorts its own copy, so the caller's order is kept. The list must not be empty; for an even count
// this is the upper of the middle two, index 300 of 600.
double Median(std::vector<double> list) {
  std::ranges::sort(list);
  return list[list.size() / 2];
}

/// Moves its object along y at a steady speed and wraps it round the screen's height.
class Drift : public Component {
 public:
  explicit Drift(float speed) : _speed(speed) {}

 protected:
  void Awake() override { _collider = GetComponent<Collider>(); }
  void Update() override {
    Transform& transform = GetTransform();
    glm::vec3 position = transform.LocalPosition();
    const float moved = position.y + _speed * GetScene().Clock().DeltaTime();
    // Adding the height first keeps the result from going negative, as long as one frame moves
    // less than a screen: -0.1 becomes fmod(19.1, 19.2) = 19.1, and 19.3 becomes 0.1.
    position.y = std::fmod(moved + kHeight, kHeight);
    transform.SetLocalPosition(position);
    // Round the edge is a jump, not a journey across the screen.
    if (_collider && (moved < 0 || moved >= kHeight)) _collider->Teleport();
  }

 private:
  float _speed;
  Collider* _collider = nullptr;
};

/// Counts the minions a shot begins to touch.
class Tally : public Component, public TriggerListener {
 public:
  // Holds a reference to the caller's counter, shared by all the shots. Minions get no Tally, so a
  // touch is not counted from both sides.
  explicit Tally(long& count) : _count(count) {}
  void OnTriggerEnter(Collider&) override { ++_count; }

 private:
  long& _count;
};

}  // namespace

int RunSwarm() {
  const char* setting = std::getenv("SWARM");
  const int count = setting ? std::atoi(setting) : 1000;
  Log log;
  log.SetMinimumLevel(LogLevel::Warning);
  Window window({.title = "swarm", .logicalSize = {1080, 1920}, .size = glm::ivec2{540, 960}}, log);
  // Without vsync, presenting does not wait for the display's refresh, which would hide the cost
  // of the work.
  Renderer renderer(window, log, {.vsync = false});
  FrameClock clock;
  RenderRegistry registry(SortingLayers({"Background", "Default"}));
  RenderSystem system(renderer, registry, log);
  ContactSystem contacts;
  // Each layer's mask names only the other, so minions do not meet minions, nor shots shots.
  contacts.SetLayerMask(kMinionLayer, LayerBit(kShotLayer));
  contacts.SetLayerMask(kShotLayer, LayerBit(kMinionLayer));
  Container container(log);
  container.BindInstance(&registry);
  container.BindInstance(&contacts);
  Scene scene(log, clock);
  scene.SetContainer(&container);

  GameObject* cameraObject = scene.CreateObject("camera");
  cameraObject->GetTransform().SetPosition({kWidth / 2, kHeight / 2, 0});
  cameraObject->AddComponent<Camera>()->SetOrthographicSize(kHeight / 2);

  // The engine-free reference's picture: 32 pixels at half the logical screen's size, so 50 of them make a unit.
  auto texture = std::make_shared<Texture>(renderer.CreateTexture(Bitmap(32, 32, {0xff, 0x80, 0x1a, 0xb3})));
  // The reference samples its picture by nearest pixel; SMOOTH=1 measures the engine's default instead.
  if (!std::getenv("SMOOTH")) texture->SetSmooth(false);
  const Sprite sprite = Sprite::FromTexture(texture, {0.5f, 0.5f}, 50);
  GameObject* background = scene.CreateObject("background");
  background->GetTransform().SetPosition({kWidth / 2, kHeight / 2, 0});
  // The picture is 32 / 50 = 0.64 units wide, so this scale stretches it over the whole screen.
  background->GetTransform().SetLocalScale({kWidth / 0.64f, kHeight / 0.64f, 1});
  auto* backgroundSprite = background->AddComponent<SpriteRenderer>();
  backgroundSprite->SetSprite(sprite);
  backgroundSprite->SetSortingLayer("Background");

  Random random(1);
  long enters = 0;
  // The first `count` objects are minions, the rest shots.
  for (int i = 0; i < 2 * count; ++i) {
    const bool minion = i < count;
    GameObject* object = scene.CreateObject(minion ? "minion" : "shot");
    object->SetLayer(minion ? kMinionLayer : kShotLayer);
    object->GetTransform().SetPosition({random.Value() * kWidth, random.Value() * kHeight, 0});
    object->AddComponent<CircleCollider>()->SetRadius(kReach / 2);
    object->AddComponent<Drift>(minion ? -2.0f : 10.0f);
    if (!minion) object->AddComponent<Tally>(enters);
    object->AddComponent<SpriteRenderer>()->SetSprite(sprite);
  }

  std::vector<double> steps, frames, updates, renders;
  for (int frame = 0; frame < 600; ++frame) {
    const double start = Now();
    // A fixed step however long the frame really took: a shot at speed 10 moves about 0.167 units
    // each time.
    clock.BeginFrame(1.0 / 60);
    scene.UpdateComponents();
    const double updated = Now();
    contacts.Step();
    // Measured from the frame's start, so a step includes the update; the contacts' share is the
    // difference between the two.
    steps.push_back(Now() - start);
    updates.push_back(updated - start);
    renderer.BeginFrame();
    const double begun = Now();
    system.Render();
    renders.push_back(Now() - begun);
    renderer.Present();
    frames.push_back(Now() - start);
  }
  std::printf("{\"name\":\"swarm\",\"step_ms\":%.3f,\"frame_ms\":%.3f,\"contacts\":%ld}\n", Median(steps),
              Median(frames), enters);
  if (std::getenv("PARTS")) std::printf("update %.3f render %.3f\n", Median(updates), Median(renders));
  scene.Shutdown();
  return 0;
}

}  // namespace bench
