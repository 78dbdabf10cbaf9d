/*
 * Keeps a table of colliders, whose indices travel through the contact world as user numbers, and
 * a dense list of those that are on. Colliders enter, switch and leave through their own
 * callbacks. `Step` first copies layers and poses into the world, then lets it search, and turns
 * each reported pair back into colliders for their listeners. Overlap queries share the same
 * lookup from number to collider.
 */
#include "engine/physics/contact_system.hpp"

#include <algorithm>
#include <span>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/trigger_listener.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

ContactSystem::ContactSystem() { _masks.fill(AllLayers); }

ContactSystem::~ContactSystem() = default;

void ContactSystem::SetLayerMask(int layer, LayerMask mask) {
  _masks.at(layer) = mask;
  // Colliders that are off are not in this list; they take the new mask when they are switched on.
  // Two layers meet only if each mask holds the other, so clearing bit 5 in layer 2's mask parts
  // them even if layer 5 still holds layer 2.
  for (const Moving& moving : _moving)
    if (moving.layer == layer) _world.SetLayer(moving.id, layer, mask);
}

void ContactSystem::Add(Collider& collider) {
  // A collider that was only switched off still has its entry and its world id, so enabling it
  // again is just a switch.
  if (collider._entry >= 0) {
    Switch(collider, true);
    return;
  }
  int index;
  if (!_free.empty()) {
    index = _free.back();
    _free.pop_back();
  } else {
    index = static_cast<int>(_entries.size());
    _entries.emplace_back();
  }
  _entries[index] = {collider.GetHandle(), &collider};
  collider._entry = index;
  const int layer = collider.GetGameObject().Layer();
  ColliderDesc desc;
  desc.shape = collider.Shape();
  desc.pose = collider.CurrentPose();
  desc.layer = layer;
  desc.mask = _masks.at(layer);
  // Events and queries hand this number back, and `Find` turns it into the collider.
  desc.user = static_cast<std::uint64_t>(index);
  collider._id = _world.Add(desc);
  collider._moving = static_cast<int>(_moving.size());
  _moving.push_back(
      {&collider, &collider.GetTransform(), &collider.GetGameObject(), collider._id, layer, glm::vec4(0), desc.pose});
  // Records the matrix that the pose came from, so the next step has something to compare with.
  ReadPose(_moving.back());
}

void ContactSystem::Switch(Collider& collider, bool on) {
  if (collider._entry < 0) return;
  if (!on) {
    // The table entry stays, so the exit that the next step reports can still find this collider.
    _world.SetEnabled(collider._id, false);
    if (collider._moving >= 0) {
      // The order of the list does not matter: a step reports in an order of its own.
      const int slot = collider._moving;
      // The last element fills the gap: with slots 0, 1, 2 and slot 0 leaving, the one from slot 2
      // moves to 0 and its `_moving` becomes 0.
      _moving[slot] = _moving.back();
      _moving[slot].collider->_moving = slot;
      _moving.pop_back();
      // Has to come after the move above: when the collider is itself the last element, that code
      // writes its old slot back into `_moving`.
      collider._moving = -1;
    }
    return;
  }
  // A pooled object is given new handles between two lives; the entry names the life that is on now.
  _entries[collider._entry].handle = collider.GetHandle();
  if (collider._moving < 0) {
    collider._moving = static_cast<int>(_moving.size());
    // Layer -1 differs from any real layer, so `Sync` below sends layer and mask afresh, including
    // a mask that changed while the collider was off.
    _moving.push_back(
        {&collider, &collider.GetTransform(), &collider.GetGameObject(), collider._id, -1, glm::vec4(0), {}});
  }
  // On again: a fresh start where it stands now, so whatever it touches is a new enter.
  Moving& moving = _moving[collider._moving];
  Sync(moving);
  // `Sync` sends a pose only if it differs from the default in a new element; this sends it
  // regardless and drops the sweep from the old place.
  _world.Teleport(collider._id, moving.pose);
  _world.SetEnabled(collider._id, true);
}

void ContactSystem::Remove(Collider& collider) {
  if (collider._entry < 0) return;
  Switch(collider, false);
  _world.Remove(collider._id);
  _entries[collider._entry].collider = nullptr;
  // The index is not reusable until a step ends, so a collider added before then gets another
  // number and cannot be named by an exit that the step reports for this one.
  _freedThisStep.push_back(collider._entry);
  collider._entry = -1;
}

void ContactSystem::Teleport(Collider& collider) {
  // Nothing to do while off, since switching on places the collider afresh.
  if (collider._moving < 0) return;
  Moving& moving = _moving[collider._moving];
  Sync(moving);
  _world.Teleport(collider._id, moving.pose);
}

Pose ContactSystem::ReadPose(Moving& moving) {
  const glm::mat3& matrix = moving.transform->LocalToWorld();
  const glm::vec4 linear{matrix[0][0], matrix[0][1], matrix[1][0], matrix[1][1]};
  // An object that only slides keeps these four numbers and skips the arctangent and the scale; a
  // turn or a change of scale alters them and the whole pose is read again.
  if (linear != moving.linear) {
    moving.linear = linear;
    moving.pose = moving.collider->CurrentPose();
  } else {
    moving.pose.position = {matrix[2][0], matrix[2][1]};
  }
  return moving.pose;
}

void ContactSystem::Sync(Moving& moving) {
  const int layer = moving.object->Layer();
  if (layer != moving.layer) {
    moving.layer = layer;
    _world.SetLayer(moving.id, layer, _masks.at(layer));
  }
  // A copy, because `ReadPose` overwrites `moving.pose`. The world is told only of a real change,
  // as each `SetPose` marks the collider as moved and makes the next step search around it.
  const Pose before = moving.pose;
  const Pose pose = ReadPose(moving);
  if (pose.position != before.position || pose.rotation != before.rotation || pose.scale != before.scale)
    _world.SetPose(moving.id, pose);
}

Collider* ContactSystem::Find(std::uint64_t user) const {
  if (user >= _entries.size()) return nullptr;
  const Entry& entry = _entries[user];
  // A removed collider leaves a null pointer here, and one whose handle has died counts as gone
  // too.
  return entry.collider && entry.handle.Alive() ? entry.collider : nullptr;
}

void ContactSystem::Tell(Collider& to, Collider& other, bool enter) {
  // A copy, since a listener may add or destroy parts of its object while it is told.
  constexpr std::size_t kInline = 8;
  const std::vector<Collider::Listener>& listeners = to.Listeners();
  std::array<Collider::Listener, kInline> inlineCopy;
  std::vector<Collider::Listener> heapCopy;
  std::span<const Collider::Listener> copy;
  // Up to eight listeners are copied without touching the heap; a ninth sends the whole list to
  // the vector.
  if (listeners.size() <= kInline) {
    std::copy(listeners.begin(), listeners.end(), inlineCopy.begin());
    copy = {inlineCopy.data(), listeners.size()};
  } else {
    heapCopy = listeners;
    copy = heapCopy;
  }
  Scene& scene = to.GetScene();
  for (const Collider::Listener& entry : copy) {
    // The handle is asked first: an earlier listener may have destroyed this component, and its
    // pointer must not be followed then.
    if (!entry.handle.Alive() || !entry.component->IsActiveAndEnabled()) continue;
    scene.Guard(enter ? "OnTriggerEnter" : "OnTriggerExit", *entry.component, [&] {
      if (enter)
        entry.listener->OnTriggerEnter(other);
      else
        entry.listener->OnTriggerExit(other);
    });
  }
}

void ContactSystem::Step() {
  // The walk is over before the world calls back, so listeners may switch colliders and reorder
  // `_moving`.
  for (Moving& moving : _moving) Sync(moving);
  _world.Step([this](const ContactEvent& event) {
    Collider* a = Find(event.userA);
    Collider* b = Find(event.userB);
    // An exit whose other side was destroyed has no collider to name; it is told to no one.
    if (!a || !b) return;
    const bool enter = event.kind == ContactKind::Enter;
    Tell(*a, *b, enter);
    // The first side may have switched the pair off; an enter then reaches only that side.
    if (enter && (!b->IsActiveAndEnabled() || !a->IsActiveAndEnabled())) return;
    Tell(*b, *a, enter);
  });
  // The removed entries' exits have been told; their slots may serve new colliders now.
  _free.insert(_free.end(), _freedThisStep.begin(), _freedThisStep.end());
  _freedThisStep.clear();
}

// Turns the numbers in `_found` into colliders. The limit was applied before this, so skipping a
// dead one can leave fewer than `limit`.
std::size_t ContactSystem::Collect(std::vector<Collider*>& out) {
  out.clear();
  for (const std::uint64_t user : _found)
    if (Collider* collider = Find(user)) out.push_back(collider);
  return out.size();
}

std::size_t ContactSystem::OverlapCircle(glm::vec2 centre, float radius, LayerMask mask, std::vector<Collider*>& out,
                                         std::size_t limit) {
  // The search uses the poses last handed to the world; it does not sync the objects first.
  // `_found` is overwritten by each query.
  _world.OverlapCircle(centre, radius, mask, _found, limit);
  return Collect(out);
}

std::size_t ContactSystem::OverlapBox(glm::vec2 centre, glm::vec2 size, float angle, LayerMask mask,
                                      std::vector<Collider*>& out, std::size_t limit) {
  _world.OverlapBox(centre, size, angle, mask, _found, limit);
  return Collect(out);
}

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Register<CircleCollider>("CircleCollider");
  registry.Register<BoxCollider>("BoxCollider");
  registry.Register<CapsuleCollider>("CapsuleCollider");
}

}  // namespace engine
