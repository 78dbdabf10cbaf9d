/*
 * Checks the life of components in a scene by having a probe write each hook it receives into a
 * shared journal, which the tests read back as one string. The journal reaches the probes through
 * the container, so the fixture binds it before any component is added. Tests change objects
 * directly or from inside an update, run whole frames, and compare the exact order of hooks.
 * Routines, logged failures and transform arithmetic are covered as well.
 */
#include "engine/scene/scene.hpp"

#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

struct Journal {
  std::string text;
};

// Notes go through the injected journal, so even the awake note depends on injection having
// happened before Awake.
class Probe : public Component {
 public:
  explicit Probe(std::string name = "p") : _name(std::move(name)) {}
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void Start() override { Note("start"); }
  void Update() override {
    Note("update");
    if (onUpdate) onUpdate();
  }
  void OnDestroy() override { Note("destroy"); }
  void Note(const char* what) { _journal->text += _name + ":" + what + " "; }

  // Runs after the update note, so whatever it causes appears later in the journal than this
  // probe's own update.
  std::function<void()> onUpdate;
  Injected<Journal> _journal;
  std::string _name;
};

// Overrides no hook, so it stands for components that need no place in the update walk.
class Still : public Component {};

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    container.BindInstance(&journal);
    scene.SetContainer(&container);
  }
  // Destruction is flushed last, so an object destroyed during an update lives through the
  // routines of the same frame.
  void Frame() {
    clock.BeginFrame(1.0 / 60);
    scene.UpdateComponents();
    scene.StepRoutines();
    scene.FlushDestroyed();
  }
  // Empties the journal as it reads it, so each expectation covers just what happened since the
  // previous call.
  std::string Take() { return std::exchange(journal.text, {}); }

  // Members are destroyed in reverse order, so the scene goes first, while the journal, container,
  // clock and log it was given still exist.
  Log log;
  FrameClock clock;
  Container container{log};
  Journal journal;
  Scene scene{log, clock};
};

TEST_F(SceneTest, InjectsWakesAndEnablesInsideAddAndStartsBeforeTheFirstUpdate) {
  GameObject* object = scene.CreateObject("hero");
  object->AddComponent<Probe>();
  EXPECT_EQ(Take(), "p:awake p:enable ");
  Frame();
  EXPECT_EQ(Take(), "p:start p:update ");
  Frame();
  EXPECT_EQ(Take(), "p:update ");
}

TEST_F(SceneTest, WakesOnceAtTheFirstActivationAndSwitchesInsideSetActive) {
  GameObject* parent = scene.CreateObject("parent");
  GameObject* child = scene.CreateObject("child", parent);
  parent->SetActive(false);
  child->AddComponent<Probe>();
  // The child is active itself, but its inactive parent holds back Awake as well as OnEnable.
  EXPECT_EQ(Take(), "");
  parent->SetActive(true);
  EXPECT_EQ(Take(), "p:awake p:enable ");
  parent->SetActive(false);
  EXPECT_EQ(Take(), "p:disable ");
  parent->SetActive(true);
  EXPECT_EQ(Take(), "p:enable ");
  EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST_F(SceneTest, ComponentsWithoutAnUpdateLeaveTheFrame) {
  GameObject* object = scene.CreateObject("scenery");
  for (int i = 0; i < 100; ++i) object->AddComponent<Still>();
  object->AddComponent<Probe>();
  Frame();
  EXPECT_EQ(scene.UpdatingCount(), 1u);
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndRefsThenReadNull) {
  GameObject* object = scene.CreateObject("minion");
  Probe* probe = object->AddComponent<Probe>();
  Ref<Probe> ref(probe);
  Ref<GameObject> objectRef(object);
  Frame();
  Take();
  probe->onUpdate = [&] {
    scene.Destroy(object);
    scene.Destroy(object);  // asking twice is harmless
    EXPECT_TRUE(ref);       // still alive until the end of the frame
  };
  Frame();
  // Two requests give one disable and one destroy, both after the update that asked for them.
  EXPECT_EQ(Take(), "p:update p:disable p:destroy ");
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_FALSE(objectRef);
  EXPECT_EQ(scene.RootCount(), 0u);
}

TEST_F(SceneTest, ObjectsMadeOrSwitchedOffDuringAWalkAreSafe) {
  GameObject* a = scene.CreateObject("a");
  GameObject* b = scene.CreateObject("b");
  Probe* first = a->AddComponent<Probe>("a");
  b->AddComponent<Probe>("b");
  Frame();
  Take();
  first->onUpdate = [&] {
    b->SetActive(false);
    scene.CreateObject("c")->AddComponent<Probe>("c");
  };
  Frame();
  // b is switched off before its turn and gets no update. c wakes and is enabled at once, but its
  // start and first update wait for the next frame.
  EXPECT_EQ(Take(), "a:update b:disable c:awake c:enable ");
  first->onUpdate = nullptr;
  Frame();
  // c is last in the walk, yet its start comes before a's update: pending starts run ahead of the
  // frame's updates.
  EXPECT_EQ(Take(), "c:start a:update c:update ");
}

TEST_F(SceneTest, RoutinesEndWhenTheirObjectIsDeactivated) {
  GameObject* object = scene.CreateObject("spawner");
  Probe* probe = object->AddComponent<Probe>();
  int ticks = 0;
  // A coroutine keeps its parameters but not the lambda's captures, so the counter is passed in as
  // a reference to the test's local.
  auto count = [](int& n) -> Routine {
    while (true) {
      ++n;
      co_await NextFrame();
    }
  };
  const RoutineId id = probe->StartRoutine(count(ticks));
  Frame();
  probe->SetEnabled(false);  // disabling the component alone leaves it running
  Frame();
  // One tick comes from starting the routine, which runs to its first wait, and one from each of
  // the two frames.
  EXPECT_EQ(ticks, 3);
  object->SetActive(false);
  EXPECT_FALSE(scene.Routines().IsRunning(id));
  Frame();
  EXPECT_EQ(ticks, 3);
}

TEST_F(SceneTest, AHookThatThrowsIsLoggedWithItsObjectAndEndsOnlyThatCall) {
  std::vector<std::string> errors;
  // Listeners still receive lines while the log is switched off.
  log.SetEnabled(false);
  log.AddListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  GameObject* parent = scene.CreateObject("UIRoot");
  GameObject* object = scene.CreateObject("button", parent);
  Probe* probe = object->AddComponent<Probe>();
  probe->onUpdate = [] { throw std::runtime_error("bad cast"); };
  Frame();
  Frame();
  // One error for each frame: a probe that threw is called again on the next one.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "Update on 'UIRoot/button' failed: bad cast");
  EXPECT_EQ(scene.Find("UIRoot/button"), object);
}

TEST_F(SceneTest, TransformsComposeThroughTheHierarchy) {
  GameObject* parent = scene.CreateObject("parent");
  GameObject* child = scene.CreateObject("child", parent);
  parent->GetTransform().SetLocalPosition({1, 2, 0});
  parent->GetTransform().SetLocalRotation(90);
  parent->GetTransform().SetLocalScale({2, 2, 1});
  child->GetTransform().SetLocalPosition({1, 0, 0});
  // Scale, then rotation, then position: (1, 0) doubles to (2, 0), turns to (0, 2), and moves by
  // (1, 2) to (1, 4).
  const glm::vec3 position = child->GetTransform().Position();
  EXPECT_NEAR(position.x, 1, 1e-5);
  EXPECT_NEAR(position.y, 4, 1e-5);
  EXPECT_NEAR(child->GetTransform().Rotation(), 90, 1e-4);
  child->SetParent(nullptr);  // keeps its place in the world
  EXPECT_NEAR(child->GetTransform().Position().y, 4, 1e-5);
  // The child never had a scale of its own, so the 2 was taken over from the parent on detaching.
  EXPECT_NEAR(child->GetTransform().LossyScale().x, 2, 1e-5);
}

}  // namespace
}  // namespace engine
