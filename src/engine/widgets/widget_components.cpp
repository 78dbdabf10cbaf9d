/*
 * Ties the interface component types to the strings under which templates find them, through one
 * call that fills the registry it is given.
 */
#include "engine/widgets/widget_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/layout_group.hpp"
#include "engine/widgets/raw_image.hpp"
#include "engine/widgets/rect_mask.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/recycled_grid.hpp"
#include "engine/widgets/scroll_rect.hpp"
#include "engine/widgets/skeleton_graphic.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/snap_list.hpp"
#include "engine/widgets/text_field.hpp"
#include "engine/widgets/toggle.hpp"
#include "engine/widgets/toggle_group.hpp"

namespace engine {

// The strings are written out by hand and match the class names letter for letter. Templates refer
// to the string, so a class can be renamed in C++ without touching them, while a changed string
// leaves templates that use the former one with no match. A component type added to the widgets
// needs its include and its own line here before a template can name it.
void RegisterWidgetComponents(ComponentRegistry& registry) {
  registry.Register<RectTransform>("RectTransform");
  registry.Register<Canvas>("Canvas");
  registry.Register<CanvasGroup>("CanvasGroup");
  registry.Register<LayoutGroup>("LayoutGroup");
  registry.Register<RectMask>("RectMask");
  registry.Register<Image>("Image");
  registry.Register<RawImage>("RawImage");
  registry.Register<Label>("Label");
  registry.Register<SkeletonGraphic>("SkeletonGraphic");
  registry.Register<Button>("Button");
  registry.Register<Toggle>("Toggle");
  registry.Register<ToggleGroup>("ToggleGroup");
  registry.Register<Slider>("Slider");
  registry.Register<TextField>("TextField");
  registry.Register<ScrollRect>("ScrollRect");
  registry.Register<SnapList>("SnapList");
  registry.Register<RecycledGrid>("RecycledGrid");
}

}  // namespace engine
