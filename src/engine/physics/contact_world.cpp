#include "engine/physics/contact_world.hpp"

#include <box2d/b2_dynamic_tree.h>

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/physics/world_shape.hpp"

namespace engine {

namespace {

struct Slot {
  ColliderShape shape;
  Pose pose;
  WorldShape now;
  /// Where the previous step saw the shape's centre: the start of the next sweep.
  glm::vec2 stepCentre{0.0f, 0.0f};
  int layer = 0;
  LayerMask mask = AllLayers;
  std::uint64_t user = 0;
  std::uint32_t generation = 0;
  /// Bumped whenever the collider's contacts must start over (off, teleported, removed).
  std::uint32_t life = 0;
  std::int32_t proxy = b2_nullNode;
  bool alive = false;
  bool enabled = false;
  /// False until a step has seen the collider where it is now placed, so there is nothing to sweep from.
  bool sweep = false;
  /// Listed in `moved` for the next step.
  bool dirty = false;
};

struct Contact {
  std::uint32_t a = 0;
  std::uint32_t b = 0;
  std::uint32_t generationA = 0;
  std::uint32_t generationB = 0;
  std::uint32_t lifeA = 0;
  std::uint32_t lifeB = 0;
  std::uint64_t userA = 0;
  std::uint64_t userB = 0;
  /// Found touching where both stand now, not only somewhere along their moves.
  bool touching = true;

  std::uint64_t Key() const { return (std::uint64_t{a} << 32) | b; }
};

constexpr auto ByKey = [](const Contact& left, const Contact& right) { return left.Key() < right.Key(); };

template <typename F>
struct TreeVisitor {
  F visit;
  bool QueryCallback(int32 proxy) { return visit(proxy); }
};

// The trees work in finer units than the world: Box2D pads every box by a fixed margin meant for metre-sized
// bodies, which would make boxes of our small shapes overlap far more than they need to.
constexpr float TreeScale = 16.0f;

b2AABB ToBox(glm::vec2 lower, glm::vec2 upper) {
  b2AABB box;
  box.lowerBound = {lower.x * TreeScale, lower.y * TreeScale};
  box.upperBound = {upper.x * TreeScale, upper.y * TreeScale};
  return box;
}

b2AABB ToBox(const WorldShape& shape) { return ToBox(shape.lower, shape.upper); }

void* ToUserData(std::uint32_t index) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(index)); }

}  // namespace

struct ContactWorld::State {
  // One tree per layer, made when first needed: a search visits only the layers its mask holds, so colliders that
  // can never meet never even become candidates.
  std::array<std::unique_ptr<b2DynamicTree>, 32> trees;
  std::array<int, 32> proxyCount{};
  std::array<int, 32> movedProxyCount{};
  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeSlots;
  std::vector<std::uint32_t> moved;
  std::vector<Contact> contacts;  // sorted by key
  std::vector<Contact> found;
  std::vector<Contact> next;
  std::vector<Contact> exits;
  std::vector<Contact> enters;
  std::size_t colliderCount = 0;
  bool stepping = false;

  b2DynamicTree& Tree(int layer) {
    if (!trees[layer]) trees[layer] = std::make_unique<b2DynamicTree>();
    return *trees[layer];
  }

  // Calls `visit` with the slot index of every collider on the layers of `mask` whose tree box meets the bounds;
  // `visit` answers false to stop.
  template <typename F>
  void Visit(LayerMask mask, glm::vec2 lower, glm::vec2 upper, F visit) const {
    const b2AABB box = ToBox(lower, upper);
    bool more = true;
    for (int layer = 0; layer < 32 && more; ++layer) {
      if ((mask & LayerBit(layer)) == 0 || !trees[layer]) continue;
      const b2DynamicTree& tree = *trees[layer];
      TreeVisitor visitor{[&](int32 proxy) {
        more = visit(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(tree.GetUserData(proxy))));
        return more;
      }};
      tree.Query(&visitor, box);
    }
  }

  Slot* Find(ColliderId id) {
    if (id.index >= slots.size()) return nullptr;
    Slot& slot = slots[id.index];
    return slot.alive && slot.generation == id.generation ? &slot : nullptr;
  }

  Slot& At(ColliderId id) {
    Slot* slot = Find(id);
    if (slot == nullptr) throw std::out_of_range("ContactWorld: the collider was removed");
    return *slot;
  }

  void MarkMoved(std::uint32_t index) {
    Slot& slot = slots[index];
    if (!slot.dirty) {
      slot.dirty = true;
      moved.push_back(index);
    }
  }

  glm::vec2 Displacement(const Slot& slot) const {
    return slot.sweep ? slot.now.centre - slot.stepCentre : glm::vec2{};
  }

  // Keeps the tree's box around everything the shape covered since the last step, so a step's sweep and a query
  // of the current pose both find it. The box also reaches one more move ahead, so a collider that keeps its pace
  // stays in its box and the tree is left alone.
  void Refresh(std::uint32_t index) {
    Slot& slot = slots[index];
    slot.now = WorldShape::Place(slot.shape, slot.pose);
    MarkMoved(index);
    if (slot.proxy == b2_nullNode) return;
    const glm::vec2 d = Displacement(slot);
    const b2AABB cover =
        ToBox(glm::min(slot.now.lower, slot.now.lower - d), glm::max(slot.now.upper, slot.now.upper - d));
    const b2AABB ahead = ToBox(slot.now.lower + d, slot.now.upper + d);
    b2DynamicTree& tree = Tree(slot.layer);
    const b2AABB& have = tree.GetFatAABB(slot.proxy);
    b2AABB want;
    want.Combine(cover, ahead);
    // A box left far too large by an earlier burst of speed is shrunk.
    const float slackX = 5.0f * b2_aabbExtension + 2.0f * std::abs(d.x) * TreeScale;
    const float slackY = 5.0f * b2_aabbExtension + 2.0f * std::abs(d.y) * TreeScale;
    const bool oversized =
        have.lowerBound.x < want.lowerBound.x - slackX || have.lowerBound.y < want.lowerBound.y - slackY ||
        have.upperBound.x > want.upperBound.x + slackX || have.upperBound.y > want.upperBound.y + slackY;
    if (have.Contains(cover) && !oversized) return;
    tree.MoveProxy(slot.proxy, want, b2Vec2_zero);
  }

  void SwitchOn(std::uint32_t index) {
    Slot& slot = slots[index];
    slot.enabled = true;
    slot.sweep = false;
    slot.now = WorldShape::Place(slot.shape, slot.pose);
    slot.proxy = Tree(slot.layer).CreateProxy(ToBox(slot.now), ToUserData(index));
    ++proxyCount[slot.layer];
    MarkMoved(index);
  }

  void SwitchOff(Slot& slot) {
    slot.enabled = false;
    ++slot.life;
    if (slot.proxy != b2_nullNode) {
      Tree(slot.layer).DestroyProxy(slot.proxy);
      --proxyCount[slot.layer];
      slot.proxy = b2_nullNode;
    }
  }

  bool Current(std::uint32_t index, std::uint32_t generation, std::uint32_t life) const {
    const Slot& slot = slots[index];
    return slot.alive && slot.enabled && slot.generation == generation && slot.life == life;
  }

  bool Current(const Contact& contact) const {
    return Current(contact.a, contact.generationA, contact.lifeA) &&
           Current(contact.b, contact.generationB, contact.lifeB);
  }

  static bool Meet(const Slot& one, const Slot& other) {
    return (one.mask & LayerBit(other.layer)) != 0 && (other.mask & LayerBit(one.layer)) != 0;
  }

  Contact MakeContact(std::uint32_t first, std::uint32_t second) const {
    if (second < first) std::swap(first, second);
    const Slot& a = slots[first];
    const Slot& b = slots[second];
    return {first, second, a.generation, b.generation, a.life, b.life, a.user, b.user};
  }

  // Every pair with at least one collider that moved since the last step and that met somewhere along the move.
  // Shapes are swept by their motion relative to each other, which is exact for moves without turning. Only a new
  // contact may come from the sweep: one that already holds ends as soon as the two stand apart.
  //
  // A pair of two moved colliders is left to the one on the lower layer, or of the lower index on one layer. So a
  // collider need not search a lower layer at all when every collider there moved: they all search for it.
  void FindMovedPairs() {
    found.clear();
    movedProxyCount.fill(0);
    for (const std::uint32_t index : moved) {
      const Slot& slot = slots[index];
      if (slot.proxy != b2_nullNode) ++movedProxyCount[slot.layer];
    }
    for (const std::uint32_t index : moved) {
      const Slot& slot = slots[index];
      if (!slot.alive || !slot.enabled) continue;
      LayerMask search = slot.mask;
      for (int layer = 0; layer < slot.layer; ++layer) {
        if (movedProxyCount[layer] == proxyCount[layer]) search &= ~LayerBit(layer);
      }
      const glm::vec2 displacement = Displacement(slot);
      const WorldShape covered = slot.now.SweptBack(displacement);
      Visit(search, covered.lower, covered.upper, [&](std::uint32_t otherIndex) {
        if (otherIndex == index) return true;
        const Slot& other = slots[otherIndex];
        if (other.dirty && (other.layer < slot.layer || (other.layer == slot.layer && otherIndex < index))) {
          return true;  // that one's own search covers the pair
        }
        if (!Meet(slot, other)) return true;
        const glm::vec2 relative = displacement - Displacement(other);
        // The path holds the end pose, so a pair that never met along it cannot be touching now.
        const bool met = relative.x == 0.0f && relative.y == 0.0f ? slot.now.Overlaps(other.now)
                                                                  : slot.now.SweptBack(relative).Overlaps(other.now);
        if (met) {
          found.push_back(MakeContact(index, otherIndex));
          found.back().touching = relative.x == 0.0f && relative.y == 0.0f ? true : slot.now.Overlaps(other.now);
        }
        return true;
      });
    }
    std::sort(found.begin(), found.end(), ByKey);
  }

  bool Moved(const Contact& contact) const { return slots[contact.a].dirty || slots[contact.b].dirty; }

  void Merge() {
    next.clear();
    exits.clear();
    enters.clear();
    std::size_t i = 0;
    std::size_t k = 0;
    while (i < contacts.size() || k < found.size()) {
      if (i < contacts.size()) {
        const Contact& old = contacts[i];
        if (!Current(old)) {
          exits.push_back(old);
          ++i;
          continue;
        }
        if (k == found.size() || old.Key() < found[k].Key()) {
          if (Moved(old)) {
            exits.push_back(old);
          } else {
            next.push_back(old);
          }
          ++i;
          continue;
        }
        if (old.Key() == found[k].Key()) {
          if (found[k].touching) {
            next.push_back(old);
          } else {
            exits.push_back(old);
          }
          ++i;
          ++k;
          continue;
        }
      }
      next.push_back(found[k]);
      enters.push_back(found[k]);
      ++k;
    }
    contacts.swap(next);
  }

  void SettleMoved() {
    for (const std::uint32_t index : moved) {
      Slot& slot = slots[index];
      slot.dirty = false;
      if (!slot.alive || !slot.enabled) continue;
      slot.stepCentre = slot.now.centre;
      slot.sweep = true;
    }
    moved.clear();
  }

  void Forget(const Contact& contact) {
    const auto at = std::lower_bound(contacts.begin(), contacts.end(), contact, ByKey);
    if (at != contacts.end() && at->Key() == contact.Key()) contacts.erase(at);
  }

  static ContactEvent ToEvent(ContactKind kind, const Contact& contact) {
    return {kind, {contact.a, contact.generationA}, {contact.b, contact.generationB}, contact.userA, contact.userB};
  }
};

ContactWorld::ContactWorld() : _state(std::make_unique<State>()) {}

ContactWorld::~ContactWorld() = default;

ColliderId ContactWorld::Add(const ColliderDesc& desc) {
  State& s = *_state;
  if (desc.layer < 0 || desc.layer >= 32) throw std::invalid_argument("ContactWorld: a layer is a number from 0 to 31");
  std::uint32_t index;
  if (!s.freeSlots.empty()) {
    index = s.freeSlots.back();
    s.freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(s.slots.size());
    s.slots.emplace_back();
  }
  Slot& slot = s.slots[index];
  slot.shape = desc.shape;
  slot.pose = desc.pose;
  slot.layer = desc.layer;
  slot.mask = desc.mask;
  slot.user = desc.user;
  slot.alive = true;
  slot.enabled = false;
  slot.sweep = false;
  slot.proxy = b2_nullNode;
  slot.now = WorldShape::Place(slot.shape, slot.pose);
  if (desc.enabled) {
    s.SwitchOn(index);
  } else {
    s.MarkMoved(index);
  }
  ++s.colliderCount;
  return {index, slot.generation};
}

void ContactWorld::Remove(ColliderId id) {
  State& s = *_state;
  Slot* slot = s.Find(id);
  if (slot == nullptr) return;
  s.SwitchOff(*slot);
  slot->alive = false;
  ++slot->generation;
  s.freeSlots.push_back(id.index);
  --s.colliderCount;
}

bool ContactWorld::Contains(ColliderId id) const { return _state->Find(id) != nullptr; }

void ContactWorld::SetEnabled(ColliderId id, bool enabled) {
  State& s = *_state;
  Slot& slot = s.At(id);
  if (slot.enabled == enabled) return;
  if (enabled) {
    s.SwitchOn(id.index);
  } else {
    s.SwitchOff(slot);
  }
}

bool ContactWorld::IsEnabled(ColliderId id) const { return _state->At(id).enabled; }

void ContactWorld::SetPose(ColliderId id, const Pose& pose) {
  State& s = *_state;
  s.At(id).pose = pose;
  s.Refresh(id.index);
}

void ContactWorld::Teleport(ColliderId id, const Pose& pose) {
  State& s = *_state;
  Slot& slot = s.At(id);
  slot.pose = pose;
  slot.sweep = false;
  ++slot.life;
  s.Refresh(id.index);
}

void ContactWorld::SetShape(ColliderId id, const ColliderShape& shape) {
  State& s = *_state;
  s.At(id).shape = shape;
  s.Refresh(id.index);
}

void ContactWorld::SetLayer(ColliderId id, int layer, LayerMask mask) {
  if (layer < 0 || layer >= 32) throw std::invalid_argument("ContactWorld: a layer is a number from 0 to 31");
  State& s = *_state;
  Slot& slot = s.At(id);
  if (slot.proxy != b2_nullNode && layer != slot.layer) {
    const b2AABB box = s.Tree(slot.layer).GetFatAABB(slot.proxy);
    s.Tree(slot.layer).DestroyProxy(slot.proxy);
    --s.proxyCount[slot.layer];
    slot.proxy = s.Tree(layer).CreateProxy(box, ToUserData(id.index));
    ++s.proxyCount[layer];
  }
  slot.layer = layer;
  slot.mask = mask;
  s.MarkMoved(id.index);
}

const Pose& ContactWorld::GetPose(ColliderId id) const { return _state->At(id).pose; }

std::uint64_t ContactWorld::GetUser(ColliderId id) const { return _state->At(id).user; }

void ContactWorld::Step(const Listener& listener) {
  State& s = *_state;
  if (s.stepping) throw std::logic_error("ContactWorld: Step called from its own listener");
  s.FindMovedPairs();
  s.Merge();
  s.SettleMoved();

  s.stepping = true;
  struct Unlatch {
    bool& flag;
    ~Unlatch() { flag = false; }
  } unlatch{s.stepping};
  // A throwing listener does not cost the other side its news: every event is told, then the first failure
  // goes on to the caller. The lists are ours until the next step, which cannot start inside the listener.
  std::exception_ptr failure;
  auto tell = [&](ContactKind kind, const Contact& contact) {
    try {
      listener(State::ToEvent(kind, contact));
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  };
  for (const Contact& contact : s.exits) tell(ContactKind::Exit, contact);
  for (const Contact& contact : s.enters) {
    if (s.Current(contact)) {
      tell(ContactKind::Enter, contact);
    } else {
      s.Forget(contact);
    }
  }
  if (failure) std::rethrow_exception(failure);
}

std::size_t ContactWorld::OverlapShape(const ColliderShape& shape, const Pose& pose, LayerMask mask,
                                       std::vector<std::uint64_t>& out, std::size_t limit) {
  State& s = *_state;
  out.clear();
  if (limit == 0) return 0;
  const WorldShape query = WorldShape::Place(shape, pose);
  s.Visit(mask, query.lower, query.upper, [&](std::uint32_t index) {
    const Slot& slot = s.slots[index];
    if (!query.Overlaps(slot.now)) return true;
    out.push_back(slot.user);
    return out.size() < limit;
  });
  return out.size();
}

std::size_t ContactWorld::OverlapCircle(glm::vec2 centre, float radius, LayerMask mask, std::vector<std::uint64_t>& out,
                                        std::size_t limit) {
  return OverlapShape(ColliderShape::Circle(radius), Pose{centre}, mask, out, limit);
}

std::size_t ContactWorld::OverlapBox(glm::vec2 centre, glm::vec2 size, float angle, LayerMask mask,
                                     std::vector<std::uint64_t>& out, std::size_t limit) {
  return OverlapShape(ColliderShape::Box(size), Pose{centre, angle}, mask, out, limit);
}

std::size_t ContactWorld::OverlapCapsule(glm::vec2 centre, glm::vec2 size, CapsuleDirection direction, float angle,
                                         LayerMask mask, std::vector<std::uint64_t>& out, std::size_t limit) {
  return OverlapShape(ColliderShape::Capsule(size, direction), Pose{centre, angle}, mask, out, limit);
}

std::size_t ContactWorld::ContactCount() const { return _state->contacts.size(); }

std::size_t ContactWorld::ColliderCount() const { return _state->colliderCount; }

}  // namespace engine
