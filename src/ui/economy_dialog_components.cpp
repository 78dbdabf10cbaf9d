/*
 * Ties each name used in templates to the component class that it stands for. A name and its class
 * are separate arguments, so renaming a class here leaves the templates working as long as the
 * string stays the same.
 */
#include "ui/economy_dialog_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "ui/currency/gem_convert_to_gold_screen.hpp"
#include "ui/daily_task/daily_task_item.hpp"
#include "ui/daily_task/daily_task_screen.hpp"
#include "ui/developer/gm_drag.hpp"
#include "ui/developer/gm_screen.hpp"
#include "ui/setting/language_item.hpp"
#include "ui/setting/language_screen.hpp"
#include "ui/setting/setting_screen.hpp"
#include "ui/setting/setting_switch.hpp"
#include "ui/stamina/add_stamina_point_screen.hpp"

namespace stelvane {

// A new component for these dialogs needs its own line here before a template can refer to it by
// name.
void RegisterEconomyDialogComponents(engine::ComponentRegistry& registry) {
  registry.Register<AddStaminaPointScreen>("AddStaminaPointScreen");
  registry.Register<GemConvertToGoldScreen>("GemConvertToGoldScreen");
  registry.Register<DailyTaskScreen>("DailyTaskScreen");
  registry.Register<DailyTaskItem>("DailyTaskItem");
  registry.Register<SettingScreen>("SettingScreen");
  registry.Register<SettingSwitch>("SettingSwitch");
  registry.Register<LanguageScreen>("LanguageScreen");
  registry.Register<LanguageItem>("LanguageItem");
  registry.Register<GMScreen>("GMScreen");
  registry.Register<GMDrag>("GMDrag");
}

}  // namespace stelvane
