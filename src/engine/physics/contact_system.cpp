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

namespace engine {

ContactSystem::ContactSystem() { _masks.fill(AllLayers); }

ContactSystem::~ContactSystem() = default;

void ContactSystem::SetLayerMask(int layer, LayerMask mask) {
  _masks.at(layer) = mask;
  for (const Entry& entry : _entries)
    if (entry.collider && entry.handle.Alive() && entry.collider->_lastLayer == layer)
      _world.SetLayer(entry.collider->_id, layer, mask);
}

void ContactSystem::Add(Collider& collider) {
  const int layer = collider.GetGameObject().Layer();
  if (collider._entry >= 0) {
    // On again: a fresh start where it stands now, so whatever it touches is a new enter.
    Sync(collider);
    collider._lastPose = collider.UpdatePose();
    _world.Teleport(collider._id, collider._lastPose);
    _world.SetEnabled(collider._id, true);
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
  collider._lastPose = collider.UpdatePose();
  collider._lastLayer = layer;
  ColliderDesc desc;
  desc.shape = collider.Shape();
  desc.pose = collider._lastPose;
  desc.layer = layer;
  desc.mask = _masks.at(layer);
  desc.user = static_cast<std::uint64_t>(index);
  collider._id = _world.Add(desc);
}

void ContactSystem::Remove(Collider& collider) {
  if (collider._entry < 0) return;
  _world.Remove(collider._id);
  _entries[collider._entry].collider = nullptr;
  _freedThisStep.push_back(collider._entry);
  collider._entry = -1;
}

void ContactSystem::Sync(Collider& collider) {
  const int layer = collider.GetGameObject().Layer();
  if (layer != collider._lastLayer) {
    collider._lastLayer = layer;
    _world.SetLayer(collider._id, layer, _masks.at(layer));
  }
  const Pose pose = collider.UpdatePose();
  if (pose.position != collider._lastPose.position || pose.rotation != collider._lastPose.rotation ||
      pose.scale != collider._lastPose.scale) {
    collider._lastPose = pose;
    _world.SetPose(collider._id, pose);
  }
}

Collider* ContactSystem::Find(std::uint64_t user) const {
  if (user >= _entries.size()) return nullptr;
  const Entry& entry = _entries[user];
  return entry.collider && entry.handle.Alive() ? entry.collider : nullptr;
}

void ContactSystem::Tell(Collider& to, Collider& other, bool enter) {
  // A copy, since a listener may add or destroy parts of its object while it is told.
  constexpr std::size_t kInline = 8;
  const std::vector<Collider::Listener>& listeners = to.Listeners();
  std::array<Collider::Listener, kInline> inlineCopy;
  std::vector<Collider::Listener> heapCopy;
  std::span<const Collider::Listener> copy;
  if (listeners.size() <= kInline) {
    std::copy(listeners.begin(), listeners.end(), inlineCopy.begin());
    copy = {inlineCopy.data(), listeners.size()};
  } else {
    heapCopy = listeners;
    copy = heapCopy;
  }
  Scene& scene = to.GetScene();
  for (const Collider::Listener& entry : copy) {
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
  for (const Entry& entry : _entries)
    if (entry.collider && entry.collider->IsActiveAndEnabled()) Sync(*entry.collider);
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

std::size_t ContactSystem::Collect(std::vector<Collider*>& out) {
  out.clear();
  for (const std::uint64_t user : _found)
    if (Collider* collider = Find(user)) out.push_back(collider);
  return out.size();
}

std::size_t ContactSystem::OverlapCircle(glm::vec2 centre, float radius, LayerMask mask, std::vector<Collider*>& out,
                                         std::size_t limit) {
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
