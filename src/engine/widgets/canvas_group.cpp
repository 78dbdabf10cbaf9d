/*
 * Decides whether an object can be used by walking from it up through its parents and asking the
 * enabled groups on each.
 */
#include "engine/widgets/canvas_group.hpp"

#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"

#include <vector>

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  std::vector<CanvasGroup*> groups;
  for (const GameObject* at = &object; at; at = at->Parent()) {
    groups.clear();
    at->GetComponents(groups);
    bool stop = false;
    for (const CanvasGroup* group : groups) {
      if (!group->Enabled()) continue;
      // A locked group wins over one on the same object that ignores its parents, as the walk
      // stops only after all groups there are checked.
      if (!group->_interactable) return false;
      stop = stop || group->_ignoreParentGroups;
    }
    if (stop) break;
  }
  return true;
}

void CanvasGroup::Describe(Fields& fields) {
  fields.Value("alpha", _alpha);
  fields.Value("interactable", _interactable);
  fields.Value("blocksRaycasts", _blocksRaycasts);
  fields.Value("ignoreParentGroups", _ignoreParentGroups);
}

}  // namespace engine
