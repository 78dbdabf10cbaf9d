/*
 * Builds what the interface needs in a scene and binds it in the container. InstallBindings
 * registers the component types, finds or creates the root, hangs two masks under it, makes sure
 * there is a template factory, and then binds the screen system and the battle's screens. The root
 * must exist before the masks, which take it as their parent.
 */
#include "ui/ui_installer.hpp"

#include "engine/core/color.hpp"
#include "engine/inject/container.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "framework/resources/template_factory.hpp"
#include "ui/battle/ui_battle_screens.hpp"
#include "ui/ui_components.hpp"
#include "ui/ui_system.hpp"

namespace stelvane {

// The returned object is inactive and carries a CanvasGroup, which InstallBindings looks up to
// bind.
engine::GameObject* UIInstaller::CreateMask(engine::Container& container, engine::GameObject& root, const char* name,
                                            int sortingOrder, float alpha) {
  engine::Scene& scene = *container.Resolve<engine::Scene>();
  engine::GameObject* mask = scene.CreateObjectWith<engine::RectTransform>(name);
  mask->SetParent(&root, false);
  mask->GetTransformAs<engine::RectTransform>().StretchOverParent();
  auto* canvas = mask->AddComponent<engine::Canvas>();
  // The mask sits under the root, so its canvas needs sorting of its own for the order below to
  // count.
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(sortingOrder);
  mask->AddComponent<engine::CanvasGroup>();
  // A plain graphic over the whole screen: even where it is clear it takes every touch.
  auto* image = mask->AddComponent<engine::Image>();
  image->SetColor({0.047f, 0.035f, 0.161f, alpha});
  // An active mask would take touches from the start, even at alpha 0.
  mask->SetActive(false);
  return mask;
}

void UIInstaller::InstallBindings(engine::Container& container) {
  engine::Scene& scene = *container.Resolve<engine::Scene>();
  if (auto* registry = container.TryResolve<engine::ComponentRegistry>()) RegisterUIComponents(*registry);

  // A root already in the scene is reused, so its children and settings stay.
  engine::GameObject* root = scene.Find("UIRoot");
  if (!root) root = scene.CreateObjectWith<engine::RectTransform>("UIRoot");
  // The ids matter: both masks are bound as the same type, CanvasGroup, and differ by id alone.
  container.BindInstance(&root->GetTransformAs<engine::RectTransform>()).WithId("UIRoot");
  container
      .BindInstance(
          CreateMask(container, *root, "GlobalMask", kGlobalMaskOrder, 0)->GetComponent<engine::CanvasGroup>())
      .WithId("GlobalMask");
  container
      .BindInstance(
          CreateMask(container, *root, "LoadingMask", kLoadingMaskOrder, 0.6f)->GetComponent<engine::CanvasGroup>())
      .WithId("LoadingMask");
  // The battle installer binds the template factory when the scene has one; the interface cannot do without.
  if (!container.TryResolve<TemplateFactory>()) container.Bind<TemplateFactory>().WithArguments(&container);

  container.Bind<UISystem>().WithHooks();
  // The battle's flow opens its screens through this.
  container.BindListMember<BattleScreens, UIBattleScreens>();
}

}  // namespace stelvane
