/*
 * Builds game objects from template text and checks the result field by field. Text goes into the
 * library, which resolves bases and overrides into a node; the instantiator then makes the
 * objects, using the registry to turn component names into types, and fills fields and references
 * before anything wakes. Small components defined here expose what they were given. Later tests
 * cover containers filled by installers, faulty templates, pooling and rectangle transforms.
 */
#include "engine/scene/template.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/installer.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

class Attacker : public Component {
 public:
  void Describe(Fields& fields) override { fields.Value("damage", _damage); }
  float _damage = 1;
};

// Takes part in three ways of being filled: plain values, references found by name in the
// template, and injection from the container.
class Healer : public Component {
 public:
  // Copies the radius as it is at this moment, so a test can tell fields read before waking from
  // fields read after: the copy would otherwise stay at the default 1.
  void Awake() override { awakeRadius = _healRadius; }
  void Describe(Fields& fields) override {
    fields.Value("healRadius", _healRadius);
    // If the template gives no value, a child with the field's own name is used; a value such as
    // `attacker: body` names another one.
    fields.Object("healEffect", _healEffect);
    fields.Object("attacker", _attacker);
  }
  float _healRadius = 1;
  float awakeRadius = 0;
  Ref<GameObject> _healEffect;
  Ref<Attacker> _attacker;
  // Optional, so without a MagicAttacker binding it reads as null instead of failing.
  Injected<Attacker> _injectedAttacker{"MagicAttacker", kOptional};
};

class ElementInstaller : public Installer {
 public:
  void Describe(Fields& fields) override { fields.Object("attacker", _attacker); }
  // Relies on the fields having been read already, since the reference it binds comes from the
  // template. Without an attacker it binds nothing.
  void InstallBindings(Container& container) override {
    if (_attacker) container.BindInstance(_attacker.Get()).WithId("MagicAttacker");
  }
  Ref<Attacker> _attacker;
};

class TemplateTest : public ::testing::Test {
 protected:
  TemplateTest() {
    // These names are the keys templates use under `components`; an unregistered one is a fault.
    registry.Register<Healer>("Healer");
    registry.Register<Attacker>("Attacker");
    registry.Register<ElementInstaller>("ElementInstaller");
    scene.SetContainer(&container);
  }
  Log log;
  FrameClock clock;
  Container container{log};
  Scene scene{log, clock};
  ComponentRegistry registry;
  TemplateLibrary library;
  Instantiator instantiator{scene, registry, library};
};

TEST_F(TemplateTest, BuildsOnBasesOverridesFieldsAndFindsReferencesByName) {
  library.Add("GamePlay/MinionBase.prefab", R"(
transform: {scale: [2, 2]}
components:
  Healer: {healRadius: 2}
children:
  body:
    components: {Attacker: {damage: 5}}
)");
  library.Add("Effects/HealRing", "components: {}\n");
  // The layers add up from the base: damage starts at 1, becomes 5 in MinionBase and 9 through
  // `set`, while healRadius goes from 1 to 2 to 4.
  library.Add("GamePlay/Minion_7.prefab", R"(
base: GamePlay/MinionBase.prefab
set: {body.Attacker.damage: 9}
components:
  Healer: {healRadius: 4, attacker: body}
children:
  healEffect: {base: Effects/HealRing, active: false}
)");
  EXPECT_TRUE(library.MissingBases("GamePlay/Minion_7.prefab").empty());
  GameObject* minion = instantiator.Instantiate("GamePlay/Minion_7.prefab", nullptr);
  auto* healer = minion->GetComponent<Healer>();
  ASSERT_NE(healer, nullptr);
  // The object is named after the last part of the address, without its extension.
  EXPECT_EQ(minion->Name(), "Minion_7");
  EXPECT_EQ(healer->_healRadius, 4);
  EXPECT_EQ(healer->awakeRadius, 4) << "fields are read before the object wakes";
  ASSERT_TRUE(healer->_healEffect);
  // An inactive child is still found by name.
  EXPECT_FALSE(healer->_healEffect->ActiveSelf());
  ASSERT_TRUE(healer->_attacker);
  EXPECT_EQ(healer->_attacker->_damage, 9);
  // The scale is given just in the base and is kept, as the derived template does not mention it.
  EXPECT_EQ(minion->GetTransform().LossyScale().x, 2);
}

TEST_F(TemplateTest, AResolvedTemplateStaysValidAsOthersArriveOrItIsReplaced) {
  library.Add("UI/A.prefab", "components: {Attacker: {damage: 2}}\n");
  // The address of this node is compared below, so it must be held as a reference and not copied.
  const TemplateNode& first = library.Resolve("UI/A.prefab");
  library.Add("UI/B.prefab", "base: UI/A.prefab\n");
  EXPECT_EQ(&library.Resolve("UI/A.prefab"), &first) << "a new template leaves what was resolved alone";
  EXPECT_EQ(instantiator.Instantiate(first, nullptr)->GetComponent<Attacker>()->_damage, 2);

  library.Add("UI/A.prefab", "components: {Attacker: {damage: 3}}\n");
  EXPECT_EQ(instantiator.Instantiate(first, nullptr)->GetComponent<Attacker>()->_damage, 2)
      << "a holder of the old resolution can still use it";
  // B was added while A still said 2; replacing A reaches it, because the base is resolved afresh
  // for B.
  EXPECT_EQ(instantiator.Instantiate("UI/B.prefab", nullptr)->GetComponent<Attacker>()->_damage, 3);
}

TEST_F(TemplateTest, ATemplatePlacedTwiceFindsItsOwnPartsByName) {
  library.Add("UI/Board.prefab", R"(
components: {Healer: {attacker: body}}
children:
  healEffect: {}
  body: {components: {Attacker: {}}}
)");
  // Both halves contain a `body` and a `healEffect`, so a plain name could mean either one. Inside
  // a board the name is looked up within that board, while `shared` gives paths from the root of
  // the screen.
  library.Add("UI/Screen.prefab", R"(
children:
  left: {base: UI/Board.prefab}
  right: {base: UI/Board.prefab}
  shared: {components: {Healer: {healEffect: left/healEffect, attacker: right/body}}}
)");
  GameObject* screen = instantiator.Instantiate("UI/Screen.prefab", nullptr);
  for (const char* side : {"left", "right"}) {
    GameObject* board = screen->Find(side);
    auto* healer = board->GetComponent<Healer>();
    EXPECT_EQ(healer->_healEffect.Get(), board->Find("healEffect")) << side;
    EXPECT_EQ(healer->_attacker->GetGameObject().Parent(), board) << side;
  }
  // Paths from the root still reach across.
  auto* shared = screen->Find("shared")->GetComponent<Healer>();
  EXPECT_EQ(shared->_healEffect.Get(), screen->Find("left/healEffect"));
  EXPECT_EQ(shared->_attacker->GetGameObject().Parent(), screen->Find("right"));
}

TEST_F(TemplateTest, InstallersFillTheTemplatesOwnContainer) {
  library.Add("Magic/Fireball", R"(
components:
  ElementInstaller: {attacker: hit}
  Healer: {}
children:
  hit: {components: {Attacker: {}}}
)");
  // Has the same optional injection but no installer, so it shows whether Fireball's binding leaks
  // out to other instances.
  library.Add("Magic/Plain", "components: {Healer: {}}\n");
  GameObject* fireball = instantiator.Instantiate("Magic/Fireball", nullptr);
  GameObject* plain = instantiator.Instantiate("Magic/Plain", nullptr);
  // The binding made by the installer on the root is in place by the time the Healer beside it is
  // injected.
  EXPECT_EQ(fireball->GetComponent<Healer>()->_injectedAttacker.Get(), fireball->Find("hit")->GetComponent<Attacker>());
  EXPECT_EQ(plain->GetComponent<Healer>()->_injectedAttacker.Get(), nullptr);
}

TEST_F(TemplateTest, FaultsNameTheTemplateAndLineAndLeaveNothingBehind) {
  struct Case {
    const char* text;
    // A part of the message, not all of it. Where it starts with `Bad:2:`, that is the template's
    // name and the line of the fault.
    const char* expected;
  } cases[] = {
      {"components:\n  Ghost: {}\n", "Bad:2: unknown component Ghost"},
      {"components:\n  Healer: {radius: 3}\n", "unknown field 'radius'"},
      {"components:\n  Healer: {healRadius: [1, 2]}\n", "field 'healRadius'"},
      {"components:\n  Healer: {attacker: nowhere}\n", "names 'nowhere'"},
      {"base: Missing\n", "builds on 'Missing'"},
      {"set: {body.Healer.healRadius: 2}\n", "set names 'body'"},
      {"colour: red\n", "Bad:1: unknown setting 'colour'"},
  };
  for (const Case& test : cases) {
    try {
      // Adding under the same address replaces the previous case. Add is inside the try as well,
      // so a fault may be raised while reading the text or while building.
      library.Add("Bad", test.text);
      instantiator.Instantiate("Bad", nullptr);
      // Reached just when neither call threw, which fails the case.
      ADD_FAILURE() << test.text;
    } catch (const TemplateError& error) {
      EXPECT_NE(std::string(error.what()).find(test.expected), std::string::npos) << error.what();
    }
    // Objects made before the fault may be waiting for destruction, so the roots are counted after
    // a flush.
    scene.FlushDestroyed();
    EXPECT_EQ(scene.RootCount(), 0u) << test.text;
  }
}

TEST_F(TemplateTest, AChildInstanceWakesUnderAnActiveParentOnlyWhenComplete) {
  library.Add("UI/Row", "components: {Healer: {healRadius: 3}}\n");
  GameObject* list = scene.CreateObject("list");
  GameObject* row = instantiator.Instantiate("UI/Row", list);
  scene.FlushDestroyed();
  EXPECT_EQ(row->Parent(), list);
  EXPECT_EQ(list->ChildCount(), 1u);
  // The list was active throughout, so a row that woke on being attached, before its fields were
  // read, would show 1 here.
  EXPECT_EQ(row->GetComponent<Healer>()->awakeRadius, 3);
}

}  // namespace
}  // namespace engine

#include "engine/scene/object_pool.hpp"

namespace engine {
namespace {

// Counts the pool's calls. The counts survive a return to the pool, because the component itself
// is reused.
class Pooled : public Component, public Poolable {
 public:
  void OnSpawned() override { ++spawns; }
  void OnDespawned() override { ++despawns; }
  int spawns = 0, despawns = 0;
};

TEST_F(TemplateTest, PooledObjectsComeBackAsNewLives) {
  registry.Register<Pooled>("Pooled");
  library.Add("GamePlay/Minion", "components: {Pooled: {}}\n");
  GameObject* holder = scene.CreateObject("pool");
  ObjectPool pool(instantiator, "GamePlay/Minion", holder);
  pool.Prewarm(2);
  GameObject* first = pool.Spawn();
  // Taken during the first life, these must read as null after the return even though the object
  // still exists in memory.
  Ref<GameObject> firstLife(first);
  Ref<Pooled> firstPart(first->GetComponent<Pooled>());
  pool.Despawn(first);
  pool.Despawn(first);  // already back: ignored
  EXPECT_FALSE(firstLife) << "a reference to the earlier life reads as null";
  EXPECT_FALSE(firstPart);
  // Two were prewarmed, one went out and came back: 2 again. Counting the repeated return would
  // give 3.
  EXPECT_EQ(pool.InactiveCount(), 2u);
  GameObject* again = pool.Spawn();
  // The object returned last is handed out first, so the same pointer comes back under a new life.
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->ActiveInHierarchy());
  // Two spawns and one despawn: prewarming counts as neither, and the ignored second return adds
  // nothing.
  EXPECT_EQ(again->GetComponent<Pooled>()->spawns, 2);
  EXPECT_EQ(again->GetComponent<Pooled>()->despawns, 1);
  pool.Clear();
  // Clear leaves the removal to the end of the frame, so the flush must come before the children
  // are counted.
  scene.FlushDestroyed();
  EXPECT_EQ(holder->ChildCount(), 0u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The `rect` and `transform` blocks end up in one transform node. The presence of `rect` makes it
// a RectTransform, and the later block adds its rotation without dropping sizeDelta.
TEST_F(TemplateTest, TransformFieldsJoinTheRectangleOfTheSameObject) {
  library.Add("UI/Corner", "rect: {sizeDelta: [110, 110]}\ntransform: {rotation: 90}\n");
  const TemplateNode& node = library.Resolve("UI/Corner");
  EXPECT_EQ(node.transformType, "RectTransform");
  EXPECT_EQ(node.transform["rotation"], 90);
  EXPECT_TRUE(node.transform.contains("sizeDelta"));
}

}  // namespace
}  // namespace engine
