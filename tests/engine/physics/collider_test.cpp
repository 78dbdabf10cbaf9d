#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/contact_system.hpp"
#include "engine/physics/trigger_listener.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"

namespace engine {
namespace {

/// Writes "+other" and "-other" for each enter and exit its object hears.
class Recorder : public Component, public TriggerListener {
 public:
  void OnTriggerEnter(Collider& other) override {
    journal += "+" + other.GetGameObject().Name() + " ";
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider& other) override { journal += "-" + other.GetGameObject().Name() + " "; }
  std::string Take() { return std::exchange(journal, {}); }
  std::string journal;
  std::function<void(Collider&)> onEnter;
};

class ColliderTest : public ::testing::Test {
 protected:
  ColliderTest() {
    log.SetEnabled(false);
    container.BindInstance(&contacts);
    scene.SetContainer(&container);
  }
  ~ColliderTest() override { scene.Shutdown(); }

  template <typename Shape = CircleCollider>
  Recorder* Make(const std::string& name, glm::vec2 at, int layer = 0) {
    GameObject* object = scene.CreateObject(name);
    object->SetLayer(layer);
    object->GetTransform().SetPosition({at.x, at.y, 0});
    object->AddComponent<Shape>();
    return object->AddComponent<Recorder>();
  }
  void Move(Recorder* recorder, glm::vec2 to) { recorder->GetTransform().SetPosition({to.x, to.y, 0}); }
  void Frame() {
    clock.BeginFrame(1.0 / 60);
    contacts.Step();
    scene.UpdateComponents();
    scene.FlushDestroyed();
  }

  Log log;
  FrameClock clock;
  Container container{log};
  ContactSystem contacts;
  Scene scene{log, clock};
};

TEST_F(ColliderTest, BothSidesHearEnterAndExitAsTheirObjectsMove) {
  Recorder* a = Make("a", {0, 0});
  Recorder* b = Make<BoxCollider>("b", {3, 0});
  Frame();
  EXPECT_EQ(a->Take() + b->Take(), "");
  Move(b, {0.9f, 0});  // circle of 0.5 and box of half 0.5 meet within 1
  Frame();
  EXPECT_EQ(a->Take(), "+b ");
  EXPECT_EQ(b->Take(), "+a ");
  Frame();
  EXPECT_EQ(a->Take(), "");
  Move(b, {3, 0});
  Frame();
  EXPECT_EQ(a->Take(), "-b ");
  EXPECT_EQ(b->Take(), "-a ");
}

TEST_F(ColliderTest, ShapesGrowAndTurnWithTheirObject) {
  Recorder* a = Make("a", {0, 0});
  Recorder* capsule = Make<CapsuleCollider>("capsule", {0.9f, 0});  // 0.5 wide, 1 high: from 0.65 along x
  Frame();
  EXPECT_EQ(a->Take(), "");
  capsule->GetTransform().SetLocalRotation(90);  // lies along x now: from 0.4
  Frame();
  EXPECT_EQ(a->Take(), "+capsule ");
  capsule->GetTransform().SetLocalRotation(0);
  Frame();
  EXPECT_EQ(a->Take(), "-capsule ");
  a->GetTransform().SetLocalScale({3, 1, 1});  // a circle takes the larger factor: radius 1.5
  Frame();
  EXPECT_EQ(a->Take(), "+capsule ");
}

TEST_F(ColliderTest, SwitchingOffEndsContactsAndOnAgainGivesAFreshEnter) {
  Recorder* a = Make("a", {0, 0});
  Recorder* b = Make("b", {0.5f, 0});
  Frame();
  EXPECT_EQ(a->Take() + b->Take(), "+b +a ");
  b->GetComponent<CircleCollider>()->SetEnabled(false);
  Frame();
  EXPECT_EQ(a->Take() + b->Take(), "-b -a ");
  b->GetComponent<CircleCollider>()->SetEnabled(true);
  Frame();
  EXPECT_EQ(a->Take() + b->Take(), "+b +a ");
  // The whole object off: the exit reaches the side that is still on.
  b->GetGameObject().SetActive(false);
  Frame();
  EXPECT_EQ(a->Take(), "-b ");
  b->GetGameObject().SetActive(true);
  Frame();
  EXPECT_EQ(a->Take(), "+b ");
}

TEST_F(ColliderTest, APooledObjectInItsNextLifeIsStillToldOfItsContacts) {
  Recorder* a = Make("a", {0, 0});
  Recorder* shot = Make("shot", {0.5f, 0});
  Frame();
  EXPECT_EQ(a->Take() + shot->Take(), "+shot +a ");
  // Back to its pool: off, and a new life for the object and its parts. The exit belongs to the life that
  // ended, like that of a destroyed object, and is told to no one.
  shot->GetGameObject().SetActive(false);
  scene.Renew(shot->GetGameObject());
  Frame();
  EXPECT_EQ(a->Take() + shot->Take(), "");
  Move(shot, {3, 0});
  shot->GetGameObject().SetActive(true);
  Frame();
  Move(shot, {0.5f, 0});
  Frame();
  EXPECT_EQ(a->Take() + shot->Take(), "+shot +a ");
}

TEST_F(ColliderTest, AnObjectGivenNewHandlesWhileOffMeetsAndIsFoundWhenOnAgain) {
  Recorder* a = Make("a", {0, 0});
  Recorder* b = Make("b", {0.5f, 0});
  Frame();
  a->Take();
  b->Take();
  // What a pool does between two lives of an object.
  b->GetGameObject().SetActive(false);
  scene.Renew(b->GetGameObject());
  Frame();
  b->GetGameObject().SetActive(true);
  Frame();
  EXPECT_EQ(a->Take() + b->Take(), "+b +a ");
  std::vector<Collider*> found;
  contacts.OverlapCircle({0.5f, 0}, 0.1f, AllLayers, found);
  EXPECT_EQ(found.size(), 2u);
}

TEST_F(ColliderTest, LayerMasksDecideWhoMeets) {
  contacts.SetLayerMask(1, LayerBit(2));  // minions meet shots only
  contacts.SetLayerMask(2, LayerBit(1));
  Recorder* minion = Make("minion", {0, 0}, 1);
  Recorder* other = Make("other", {0.2f, 0}, 1);
  Make("shot", {-0.2f, 0}, 2);
  Frame();
  EXPECT_EQ(minion->Take(), "+shot ");
  // An object that changes layer meets by its new one from the next step.
  other->GetGameObject().SetLayer(2);
  Frame();
  EXPECT_EQ(minion->Take(), "+other ");
  // So does a collider switched on again after its layer's mask changed while it was off.
  other->GetComponent<CircleCollider>()->SetEnabled(false);
  Frame();
  EXPECT_EQ(minion->Take(), "-other ");
  contacts.SetLayerMask(2, 0);  // the shot, which is on, stops meeting too
  other->GetComponent<CircleCollider>()->SetEnabled(true);
  Frame();
  EXPECT_EQ(minion->Take(), "-shot ");
}

TEST_F(ColliderTest, AShotThatEndsItselfAtItsFirstHitHitsNothingElse) {
  Recorder* shot = Make("shot", {0, 0});
  Make("x", {0.2f, 0});
  Make("y", {-0.2f, 0});
  shot->onEnter = [&](Collider&) { shot->GetComponent<CircleCollider>()->SetEnabled(false); };
  Frame();
  EXPECT_EQ(shot->Take().size(), 3u);  // one enter only
}

TEST_F(ColliderTest, ADestroyedColliderIsForgottenAndItsSlotNeverMisnamesAnother) {
  Recorder* a = Make("a", {0, 0});
  Recorder* b = Make("b", {0.5f, 0});
  Frame();
  a->Take();
  scene.Destroy(&b->GetGameObject());
  Make("c", {10, 0});  // may take the freed slot once the exits are told
  Frame();
  Frame();
  EXPECT_EQ(a->Take(), "");
  Recorder* d = Make("d", {0.3f, 0});
  Frame();
  EXPECT_EQ(a->Take(), "+d ");
  EXPECT_EQ(d->Take(), "+a ");

  std::vector<Collider*> found;
  EXPECT_EQ(contacts.OverlapCircle({10, 0}, 0.1f, AllLayers, found), 1u);
  EXPECT_EQ(found[0]->GetGameObject().Name(), "c");
}

}  // namespace
}  // namespace engine
