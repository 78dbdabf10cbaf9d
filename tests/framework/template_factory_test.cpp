/*
 * Checks how TemplateFactory makes objects from prefabs that load over several frames. A request
 * for a template not yet loaded returns null and hands the object to its completion later; once
 * the template is cached, the same call makes the object at once. The fixture registers one
 * component and one prefab, and a shared completion gathers what was made, so the tests step
 * frames with Settle and then look at the list.
 */
#include "framework/resources/template_factory.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/component.hpp"
#include "systems_fixture.hpp"

namespace stelvane {
namespace {

/// A component that needs a collaborator, to show that instances are made through the container.
class SaveProbe final : public engine::Component {
 public:
  // Filled in by the container when the component is made, so a wrong or empty one shows that the
  // instance was made without it.
  Injected<SaveSystem> _saveSystem;
};

class TemplateFactoryTest : public SystemsFixture {
 protected:
  TemplateFactoryTest() {
    // The name must match the one in the prefab text below, as that is how the component type is
    // found.
    components.Register<SaveProbe>("SaveProbe");
    container.Bind<TemplateFactory>().WithArguments(&container);
    AddAsset("GamePlay/Probe.prefab", "components: {SaveProbe: {}}\n");
  }
  // The tests rely on getting the same factory from each call, because the cache lives in it.
  TemplateFactory& Factory() { return *container.Resolve<TemplateFactory>(); }
  std::vector<engine::GameObject*> made;
  TemplateFactory::Completion keep = [this](engine::GameObject* instance) { made.push_back(instance); };
};

TEST_F(TemplateFactoryTest, TheFirstRequestAnswersLaterAndLaterOnesAtOnceWithCollaborators) {
  engine::GameObject* parent = scene->CreateObject("Field");
  EXPECT_EQ(Factory().Create("GamePlay/Probe.prefab", parent, keep), nullptr);
  EXPECT_EQ(Factory().Create("GamePlay/Probe.prefab", parent, keep), nullptr) << "requests are not merged";
  EXPECT_TRUE(made.empty());
  Settle();
  // Two requests made during one load give two separate objects, each with its own completion
  // call.
  ASSERT_EQ(made.size(), 2u);
  EXPECT_NE(made[0], made[1]);

  engine::GameObject* instance = Factory().Create("GamePlay/Probe.prefab", parent, keep);
  ASSERT_NE(instance, nullptr);
  ASSERT_EQ(made.size(), 3u) << "the completion runs before the cached request returns";
  EXPECT_EQ(made[2], instance);
  for (engine::GameObject* object : made) {
    EXPECT_EQ(object->Parent(), parent);
    ASSERT_NE(object->GetComponent<SaveProbe>(), nullptr);
    EXPECT_EQ(object->GetComponent<SaveProbe>()->_saveSystem.Get(), &Save());
  }
}

TEST_F(TemplateFactoryTest, AFailedTemplateIsNotKeptSoALaterRequestTriesAgain) {
  // This prefab is not among the fixture's assets, so its load fails and the completion is not
  // called.
  EXPECT_EQ(Factory().Create("GamePlay/Late.prefab", nullptr, keep), nullptr);
  Settle();
  EXPECT_TRUE(made.empty()) << "no completion for a template that did not load";
  EXPECT_FALSE(Factory().IsCached("GamePlay/Late.prefab"));

  AddAsset("GamePlay/Late.prefab", "components: {SaveProbe: {}}\n");
  // Null again although the asset now exists: the failure left nothing in the cache, so this
  // request starts a new load.
  EXPECT_EQ(Factory().Create("GamePlay/Late.prefab", nullptr, keep), nullptr);
  Settle();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_TRUE(Factory().IsCached("GamePlay/Late.prefab"));
}

TEST_F(TemplateFactoryTest, NothingIsMadeUnderAParentDestroyedWhileTheTemplateLoads) {
  engine::GameObject* parent = scene->CreateObject("Doomed");
  EXPECT_EQ(Factory().Create("GamePlay/Probe.prefab", parent, keep), nullptr);
  // The parent goes while the load is under way, so the factory must notice that it is gone when
  // the template arrives.
  scene->Destroy(parent);
  scene->FlushDestroyed();  // gone at the end of this frame, before the template can arrive
  Settle();
  EXPECT_TRUE(made.empty());
  EXPECT_TRUE(Factory().IsCached("GamePlay/Probe.prefab")) << "the template itself loaded fine";
}

}  // namespace
}  // namespace stelvane
