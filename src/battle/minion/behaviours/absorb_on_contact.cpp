#include "battle/minion/behaviours/absorb_on_contact.hpp"

#include "battle/combat/health.hpp"
#include "battle/minion/behaviours/minion_absorbed_handler.hpp"
#include "battle/minion/behaviours/nearby_minions.hpp"
#include "battle/minion/minion.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"

namespace stelvane {

void AbsorbOnContact::Initialize(Minion& minion) {
  BaseMinionBehavior::Initialize(minion);
  _health = &minion.GetHealth();
}

void AbsorbOnContact::OnMinionTriggerEnter(engine::Collider& other) {
  if (_health->IsFullHealth()) return;
  engine::GameObject& object = other.GetGameObject();
  if (object.Tag() != NearbyMinions::MinionTag || object.GetComponent<AbsorbOnContact>()) return;
  Health* prey = object.GetComponent<Health>();
  auto* handler = object.GetComponent<MinionAbsorbedHandler>();
  if (!prey || !handler) {
    // A template fault that the bake refuses; in play only the swallow is skipped, and said once.
    if (!_reported) _log->Error("{} cannot be swallowed: it has no swallow handler", object.Path());
    _reported = true;
    return;
  }
  // The prey's hit points are read when the swallow has played, just after it left play; the swallower heals
  // only if this is still the life that swallowed.
  Ref<Health> self(_health);
  handler->Absorb(
      [self, prey] {
        if (self) self->Heal(prey->CurrentHealth());
      },
      _minion->GetHandle());
}

}  // namespace stelvane
