#include "battle/minion/behaviours/death_split.hpp"

#include "battle/minion/behaviours/offspring_setting.hpp"
#include "battle/minion/minion.hpp"
#include "battle/minion/minion_controller.hpp"
#include "battle/minion/minion_killed_type.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/transform.hpp"

namespace stelvane {

void DeathSplit::Describe(engine::Fields& fields) {
  fields.Value("numberOfMinions", _numberOfMinions);
  fields.Value("hpRate", _hpRate);
}

void DeathSplit::OnDeath(MinionKilledType type) {
  if (type != MinionKilledType::ByStelvane) return;
  // The parent still stands where it died: this runs before it goes back to its pool.
  _minionController->SpawnMinions(MakeOffspringSetting(_minion->Setting(), GetTransform().Position(), _hpRate),
                                  _numberOfMinions);
}

}  // namespace stelvane
