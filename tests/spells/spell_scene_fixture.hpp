#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/gameplay/game_play_system.hpp"
#include "battle/units_fixture.hpp"
#include "engine/physics/contact_system.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/save/save_system.hpp"
#include "framework/user/privilege_system.hpp"
#include "progression/tutorial_system.hpp"
#include "spells/magic_setting.hpp"
#include "spells/spell_components.hpp"

namespace stelvane {

/// The battle's world of the units fixture with contacts stepped in the engine's order, the saves behind the
/// tutorial flags, privileges and the battle controller, and the spell components, so that spell templates
/// run frame by frame on a stepped clock. The Stelvane's side is a plain object with a container of its own,
/// as the Stelvane's template gives its spells.
class SpellSceneFixture : public UnitsFixture {
 protected:
  SpellSceneFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stelvane-spells-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    preferences = std::make_unique<engine::Preferences>(folder / "prefs.db", log);
    RegisterSpellComponents(registry);
    container.BindInstance(&contacts);
    container.BindInstance(preferences.get());
    container.Bind<SaveSystem>();
    container.Bind<TutorialSystem>();
    container.Bind<PrivilegeSystem>();
    container.Bind<GamePlaySystem>();
    stelvaneContainer = std::make_unique<engine::Container>(log, &container);
  }
  ~SpellSceneFixture() override {
    scene.Routines().StopAll();
    tweens.Clear();
    scene.Shutdown();
    stelvaneContainer.reset();
    preferences.reset();
    std::filesystem::remove_all(folder);
  }

  /// One frame in the engine's order, contacts included.
  void Step(double seconds = 1.0 / 60) {
    clock.BeginFrame(seconds);
    contacts.Step();
    container.Tick();
    scene.UpdateComponents();
    tweens.Step(clock.DeltaTime(), clock.UnscaledDeltaTime());
    scene.StepRoutines();
    scene.FlushDestroyed();
  }
  void StepFor(double seconds, double step = 1.0 / 60) {
    const int frames = static_cast<int>(seconds / step + 0.5);
    for (int i = 0; i < frames; ++i) Step(step);
  }

  /// The Stelvane's stand-in: an object at `at` whose container makes the spells.
  engine::GameObject* StelvaneAt(glm::vec3 at) {
    engine::GameObject* stelvane = scene.CreateObject("Stelvane");
    stelvane->SetContainer(stelvaneContainer.get());
    stelvane->GetTransform().SetPosition(at);
    return stelvane;
  }

  /// A spell's template made under `parent` through the parent's container, as the shooting component does.
  template <typename T>
  T* MakeSpell(const std::string& address, engine::GameObject* parent) {
    engine::GameObject* object = instantiator.Instantiate(address, parent, parent->GetContainer());
    T* spell = object->GetComponent<T>();
    EXPECT_TRUE(spell) << address;
    return spell;
  }

  static MagicSetting Setting(int magicId, std::vector<MagicProperty> properties,
                              std::optional<std::vector<MagicProperty>> constants = std::nullopt) {
    MagicSetting setting;
    setting.MagicId = magicId;
    setting.Properties = std::make_shared<const std::vector<MagicProperty>>(std::move(properties));
    setting.ConstantProperties = std::move(constants);
    return setting;
  }

  std::filesystem::path folder;
  engine::ContactSystem contacts;
  std::unique_ptr<engine::Preferences> preferences;
  std::unique_ptr<engine::Container> stelvaneContainer;
};

}  // namespace stelvane
