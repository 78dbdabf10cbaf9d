/*
 * Creates tween nodes and moves them through time until they end. Add puts a node in _pending;
 * Step moves it to _active, settles conflicts over the same property, then advances it through
 * Goto. Goto either applies an eased value or, for a sequence, has Seek drive the children through
 * Goto again, so sequences nest. Ending only marks a node, since callbacks may still be running
 * above it; _depth counts those levels, and Purge frees marked nodes once it is back at zero.
 * _byId holds raw pointers into both lists and into sequences, so ids must be forgotten before
 * their nodes are destroyed.
 */
#include "engine/animation/tween_runner.hpp"

#include "engine/animation/detail/tween_shapes.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/transform.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

namespace engine {

namespace {
// Bit n stands for axis n, which AddMove tests with 1 << axis. Tweens of one property conflict
// only where their masks share a bit.
constexpr std::uint32_t kX = 1, kY = 2, kZ = 4, kXYZ = 7;

// A custom curve wins over the named ease. Only the curve's input is clamped to 0..1 here.
float EaseAt(const detail::TweenNode& node, double progress) {
  const auto t = static_cast<float>(progress);
  return node.curve ? node.curve->Evaluate(std::clamp(t, 0.0f, 1.0f)) : Evaluate(node.ease, t);
}

// Visits a node before its children, at any depth. Size and element are read again each round, so
// the loop copes with children appended during a visit.
template <typename F>
void Walk(detail::TweenNode& node, F&& visit) {
  visit(node);
  for (std::size_t i = 0; i < node.children.size(); ++i) {
    if (detail::TweenNode* child = node.children[i].node.get()) Walk(*child, visit);
  }
}
}  // namespace

TweenRunner::TweenRunner(Log& log, Random& random)
    : _log(log), _random(random), _self(std::make_shared<TweenRunner*>(this)) {}

// Handles are cut off before the nodes go, so a Tween used while a callback's captures are being
// destroyed finds no runner.
TweenRunner::~TweenRunner() {
  *_self = nullptr;
  _active.clear();
  _pending.clear();
  _byId.clear();
}

detail::TweenProperty TweenRunner::Property(std::string_view family, std::uint32_t mask) {
  std::uint32_t hash = 2166136261u;
  for (const char c : family) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  // Family 0 means "no property" to ResolveConflicts, so a name that happens to hash to 0 is moved
  // to 1.
  return {hash == 0 ? 1 : hash, mask};
}

// An ended node may stay in the map until it is purged; hiding it here is what makes its handles
// go dead at once.
TweenRunner::Node* TweenRunner::Find(std::uint64_t id) const {
  const auto it = _byId.find(id);
  return it == _byId.end() || it->second->ended ? nullptr : it->second;
}

template <typename F>
void TweenRunner::Guarded(F&& f) {
  // While the depth is raised Purge destroys nothing, so the node whose function is running
  // outlives the call even if that function kills it.
  ++_depth;
  try {
    f();
  } catch (const std::exception& error) {
    _log.Error("A tween's callback failed: {}", error.what());
  } catch (...) {
    _log.Error("A tween's callback failed with an unknown exception");
  }
  --_depth;
}

void TweenRunner::Call(std::function<void()>& slot, bool keep) {
  if (!slot) return;
  // The slot is emptied before the call, so the callback can replace itself or be reached again
  // without destroying the function being run. With `keep` it is put back afterwards, also after
  // an exception, unless a new one was set meanwhile.
  std::function<void()> callback = std::move(slot);
  slot = nullptr;
  Guarded(callback);
  if (keep && !slot) slot = std::move(callback);
}

// Everything the runner plays is made here. The node waits in _pending, so neither `begin` nor
// `apply` runs inside the creating call. A null `target` leaves hasTarget unset, which exempts the
// tween from conflicts and from the target's death.
Tween TweenRunner::Add(const Handle& owner, const Handle* target, detail::TweenProperty property, double duration,
                       std::function<void()> begin, std::function<void(float)> apply) {
  auto node = std::make_unique<Node>();
  node->id = node->serial = ++_lastId;
  node->owner = owner;
  if (target) {
    node->target = *target;
    node->hasTarget = true;
  }
  node->property = property;
  // Negative and NaN lengths both fail the comparison and become 0.
  node->duration = duration > 0 ? duration : 0;
  node->begin = std::move(begin);
  node->apply = std::move(apply);
  // The raw pointer stays valid when the node moves between lists, because only its unique_ptr
  // moves.
  _byId[node->id] = node.get();
  _pending.push_back(std::move(node));
  return Tween(_self, _lastId);
}

Sequence TweenRunner::CreateSequence(const Handle& owner) {
  const Tween tween = Add(owner, nullptr, {}, 0, nullptr, nullptr);
  Node* node = Find(tween.Id());
  node->isSequence = true;
  // Linear without a curve lets GotoSequence use timeline positions unchanged instead of passing
  // them through float easing.
  node->ease = Ease::Linear;
  return Sequence(_self, tween.Id());
}

// The wait is the tween's own duration, with nothing to apply. As the callback sits in the
// OnComplete slot, setting OnComplete on the returned handle replaces it, and a plain Kill drops
// it.
Tween TweenRunner::DelayedCall(const Handle& owner, float seconds, std::function<void()> callback) {
  Tween tween = Add(owner, nullptr, {}, seconds, nullptr, nullptr);
  tween.OnComplete(std::move(callback));
  return tween;
}

Tween TweenRunner::AddMove(Transform& target, glm::vec3 to, float duration, std::uint32_t mask, bool local) {
  // `begin` and `apply` are separate functions, so the start value lives in shared storage that
  // both hold.
  auto from = std::make_shared<glm::vec3>();
  Transform* transform = &target;
  return Add(
      target.GetHandle(), &target.GetHandle(), Property("position", mask), duration,
      [=] { *from = local ? transform->LocalPosition() : transform->Position(); },
      [=](float t) {
        // Starts from the current value so that axes outside the mask keep what others wrote. With
        // mask 2 only y is replaced, which lets a MoveX and a MoveY run side by side.
        glm::vec3 value = local ? transform->LocalPosition() : transform->Position();
        for (int axis = 0; axis < 3; ++axis) {
          if (mask & (1u << axis)) value[axis] = detail::Lerp((*from)[axis], to[axis], t);
        }
        local ? transform->SetLocalPosition(value) : transform->SetPosition(value);
      });
}

Tween TweenRunner::Move(Transform& target, glm::vec3 to, float duration) {
  return AddMove(target, to, duration, kXYZ, false);
}
Tween TweenRunner::MoveX(Transform& target, float to, float duration) {
  return AddMove(target, {to, 0, 0}, duration, kX, false);
}
Tween TweenRunner::MoveY(Transform& target, float to, float duration) {
  return AddMove(target, {0, to, 0}, duration, kY, false);
}
Tween TweenRunner::MoveZ(Transform& target, float to, float duration) {
  return AddMove(target, {0, 0, to}, duration, kZ, false);
}
Tween TweenRunner::MoveLocal(Transform& target, glm::vec3 to, float duration) {
  return AddMove(target, to, duration, kXYZ, true);
}
Tween TweenRunner::MoveLocalX(Transform& target, float to, float duration) {
  return AddMove(target, {to, 0, 0}, duration, kX, true);
}
Tween TweenRunner::MoveLocalY(Transform& target, float to, float duration) {
  return AddMove(target, {0, to, 0}, duration, kY, true);
}
Tween TweenRunner::MoveLocalZ(Transform& target, float to, float duration) {
  return AddMove(target, {0, 0, to}, duration, kZ, true);
}

Tween TweenRunner::Scale(Transform& target, glm::vec3 to, float duration) {
  auto from = std::make_shared<glm::vec3>();
  Transform* transform = &target;
  return Add(
      target.GetHandle(), &target.GetHandle(), Property("scale"), duration, [=] { *from = transform->LocalScale(); },
      [=](float t) { transform->SetLocalScale(detail::Lerp(*from, to, t)); });
}

Tween TweenRunner::AddRotate(Transform& target, float degrees, float duration, RotateMode mode, bool local) {
  struct Span {
    float from = 0, turn = 0;
  };
  auto span = std::make_shared<Span>();
  Transform* transform = &target;
  return Add(
      target.GetHandle(), &target.GetHandle(), Property("rotation"), duration,
      [=] {
        span->from = local ? transform->LocalRotation() : transform->Rotation();
        span->turn = degrees - span->from;
        // Brings the turn into -180..180. From 350 to 10 the plain difference is -340, which
        // becomes 20, so the angle runs up to 370 instead of back through 180.
        if (mode == RotateMode::Shortest) span->turn = std::remainder(span->turn, 360.0f);
      },
      [=](float t) {
        const float value = span->from + span->turn * t;
        local ? transform->SetLocalRotation(value) : transform->SetRotation(value);
      });
}

Tween TweenRunner::Rotate(Transform& target, float degrees, float duration, RotateMode mode) {
  return AddRotate(target, degrees, duration, mode, false);
}
Tween TweenRunner::RotateLocal(Transform& target, float degrees, float duration, RotateMode mode) {
  return AddRotate(target, degrees, duration, mode, true);
}

// The offset is added to the captured start, not to the current value, so steps do not accumulate.
// The default mask covers all axes, so a punch conflicts with a MoveX as well as with a Move.
Tween TweenRunner::PunchPosition(Transform& target, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  auto from = std::make_shared<glm::vec3>();
  Transform* transform = &target;
  return Add(
      target.GetHandle(), &target.GetHandle(), Property("position"), duration,
      [=] { *from = transform->LocalPosition(); },
      [=](float t) { transform->SetLocalPosition(*from + punch * detail::PunchWave(t, vibrato, elasticity)); });
}

Tween TweenRunner::PunchScale(Transform& target, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  auto from = std::make_shared<glm::vec3>();
  Transform* transform = &target;
  return Add(
      target.GetHandle(), &target.GetHandle(), Property("scale"), duration, [=] { *from = transform->LocalScale(); },
      [=](float t) { transform->SetLocalScale(*from + punch * detail::PunchWave(t, vibrato, elasticity)); });
}

Tween TweenRunner::PunchRotation(Transform& target, float degrees, float duration, int vibrato, float elasticity) {
  auto from = std::make_shared<float>();
  Transform* transform = &target;
  return Add(
      target.GetHandle(), &target.GetHandle(), Property("rotation"), duration,
      [=] { *from = transform->LocalRotation(); },
      [=](float t) { transform->SetLocalRotation(*from + degrees * detail::PunchWave(t, vibrato, elasticity)); });
}

namespace {
// Start value and offsets of one shake, filled when it first runs; the random draws therefore
// happen then, not at creation. A rotation uses only the x parts.
struct ShakeState {
  glm::vec3 from{0};
  std::vector<glm::vec2> points;
};
}  // namespace

Tween TweenRunner::ShakePosition(Transform& target, float duration, glm::vec3 strength, int vibrato, float randomness,
                                 bool fadeOut) {
  auto state = std::make_shared<ShakeState>();
  Transform* transform = &target;
  Random* random = &_random;
  return Add(
      target.GetHandle(), &target.GetHandle(), Property("position"), duration,
      [=] {
        state->from = transform->LocalPosition();
        state->points = detail::ShakePoints(*random, vibrato, {strength.x, strength.y}, randomness, fadeOut);
      },
      [=](float t) { transform->SetLocalPosition(state->from + glm::vec3(detail::ShakeAt(state->points, t), 0)); });
}

Tween TweenRunner::ShakeScale(Transform& target, float duration, glm::vec3 strength, int vibrato, float randomness,
                              bool fadeOut) {
  auto state = std::make_shared<ShakeState>();
  Transform* transform = &target;
  Random* random = &_random;
  return Add(
      target.GetHandle(), &target.GetHandle(), Property("scale"), duration,
      [=] {
        state->from = transform->LocalScale();
        state->points = detail::ShakePoints(*random, vibrato, {strength.x, strength.y}, randomness, fadeOut);
      },
      [=](float t) { transform->SetLocalScale(state->from + glm::vec3(detail::ShakeAt(state->points, t), 0)); });
}

Tween TweenRunner::ShakeRotation(Transform& target, float duration, float strength, int vibrato, float randomness,
                                 bool fadeOut) {
  auto state = std::make_shared<ShakeState>();
  Transform* transform = &target;
  Random* random = &_random;
  return Add(
      target.GetHandle(), &target.GetHandle(), Property("rotation"), duration,
      [=] {
        state->from.x = transform->LocalRotation();
        state->points = detail::ShakePoints(*random, vibrato, {strength, strength}, randomness, fadeOut);
      },
      [=](float t) { transform->SetLocalRotation(state->from.x + detail::ShakeAt(state->points, t).x); });
}

// Passes ownership of a waiting node to the caller and keeps the order of the rest. A node that is
// no longer in _pending gives null.
std::unique_ptr<TweenRunner::Node> TweenRunner::TakePending(Node* node) {
  for (auto it = _pending.begin(); it != _pending.end(); ++it) {
    if (it->get() == node) {
      std::unique_ptr<Node> taken = std::move(*it);
      _pending.erase(it);
      return taken;
    }
  }
  return nullptr;
}

// Ends a whole tree without calling anything. The nodes stay allocated and in _byId until they are
// forgotten.
void TweenRunner::Silence(Node& node) {
  Walk(node, [](Node& each) {
    each.ended = true;
    each.onComplete = nullptr;
    each.onUpdate = nullptr;
    each.onKill = nullptr;
  });
}

void TweenRunner::Close(Node& node, bool completed) {
  if (node.ended) return;
  // Set before any callback runs, so a callback that kills this same tween finds it ended and
  // cannot end it twice.
  node.ended = true;
  // What was inside a sequence ends with it, silently.
  for (auto& child : node.children) {
    if (child.node) Silence(*child.node);
  }
  if (completed) Call(node.onComplete, false);
  Call(node.onKill, false);
  node.onUpdate = nullptr;
}

void TweenRunner::End(Node& node, bool complete) {
  if (node.ended) return;
  // Callbacks run during this jump may end the tween themselves; Close then returns without a
  // second round.
  if (complete) Goto(node, node.Span());
  Close(node, complete);
}

bool TweenRunner::Alive(Node& node) {
  if (node.ended) return false;
  // The owner is asked before the target: when both are the same object, its death must drop the
  // tween silently rather than run OnKill.
  if (!node.owner.Alive()) {
    Silence(node);
    return false;
  }
  if (node.hasTarget && !node.target.Alive()) {
    Close(node, false);
    return false;
  }
  return true;
}

void TweenRunner::ApplyAt(Node& node, double time) {
  const double u = time - node.delay;
  // Still in the delay: start values are not taken yet. A tween that has started and is rewound to
  // before its start goes on instead, with progress 0, which applies its start value again.
  if (u < 0 && !node.started) return;
  if (!node.started) {
    // `begin` runs once per node, so all loops share one start value.
    node.started = true;
    if (node.begin) Guarded(node.begin);
  }
  double progress = 0;
  if (u >= 0) {
    long loop = 0;
    double frac = 1;
    if (node.duration > 0) {
      // With duration 2 and u 3.5 the quotient is 1.75: loop 1, fraction 0.75. Under Yoyo, loop 1
      // is odd and plays backwards, giving progress 0.25.
      loop = static_cast<long>(std::floor(u / node.duration));
      frac = u / node.duration - static_cast<double>(loop);
    } else {
      // A tween of no length lands directly on its last loop, so that two Yoyo loops finish at the
      // start value, as they would with a length.
      loop = node.Infinite() ? 0 : node.loops - 1;
    }
    if (!node.Infinite() && loop >= node.loops) {
      // At the exact end the division names a loop that does not exist: duration 2, 3 loops and u
      // 6 give loop 3. The last loop is held at its end instead.
      loop = node.loops - 1;
      frac = 1;
    }
    progress = node.loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - frac : frac;
  }
  if (node.apply) {
    const float eased = EaseAt(node, progress);
    Guarded([&] { node.apply(eased); });
  }
}

void TweenRunner::Goto(Node& node, double time) {
  node.elapsed = time;
  if (node.isSequence) {
    GotoSequence(node, time);
  } else {
    ApplyAt(node, time);
  }
  // No update is reported during the delay, or when applying the value ended the tween.
  if (node.started && !node.ended) Call(node.onUpdate, true);
}

void TweenRunner::GotoSequence(Node& sequence, double time) {
  const double u = time - sequence.delay;
  const double length = sequence.duration;
  if (u < 0) {
    if (sequence.started && sequence.cursor >= 0) {
      // -1 lies before time 0, so seeking there rewinds children and rearms callbacks, including
      // those placed at 0.
      Seek(sequence, -1);
      sequence.pass = 0;
    }
    return;
  }
  sequence.started = true;
  if (length <= 0) {
    Seek(sequence, 0);
    return;
  }
  // Where on the timeline a moment of pass `pass` falls, after the sequence's own ease.
  auto place = [&](long pass, double at) {
    // In a Yoyo sequence of length 4, moment 1 of pass 1 falls at position 3.
    const bool backwards = sequence.loopType == LoopType::Yoyo && pass % 2 == 1;
    const double position = backwards ? length - at : at;
    if (sequence.ease == Ease::Linear && !sequence.curve) return position;  // exact, as most are
    return static_cast<double>(EaseAt(sequence, position / length)) * length;
  };
  long pass = static_cast<long>(std::floor(u / length));
  double at = u - static_cast<double>(pass) * length;
  if (!sequence.Infinite() && pass >= sequence.loops) {
    // Holds a finished sequence at the end of its last pass, not at the start of one that does not
    // exist.
    pass = sequence.loops - 1;
    at = length;
  }
  if (pass < sequence.pass) {  // a parent went back over our loops: start again from the top
    Seek(sequence, -1);
    sequence.pass = 0;
  }
  // A tiny loop on a long frame need not replay every pass, only the last ones in the right direction.
  if (pass - sequence.pass > 3) {
    // From pass 2 to pass 10 play resumes at 8: passes 8 and 9 run whole and 10 in part. Callbacks
    // in the passes jumped over are not called.
    const long skipTo = pass - 2;
    Seek(sequence, -1);
    sequence.pass = skipTo;
    // An odd Yoyo pass begins at the far end, so the cursor must be there for the next seek to run
    // backwards.
    if (sequence.loopType == LoopType::Yoyo && skipTo % 2 == 1) Seek(sequence, length);
  }
  while (sequence.pass < pass && !sequence.ended) {
    Seek(sequence, place(sequence.pass, length));
    // Restart rewinds so children and callbacks can play again; Yoyo stays put, as its next pass
    // seeks back from here. The loop stops if a callback ends the sequence.
    if (sequence.loopType == LoopType::Restart) Seek(sequence, -1);
    ++sequence.pass;
  }
  if (!sequence.ended) Seek(sequence, place(pass, at));
}

void TweenRunner::Seek(Node& sequence, double to) {
  const bool forward = to >= sequence.cursor;
  sequence.cursor = to;
  const std::size_t count = sequence.children.size();
  for (std::size_t k = 0; k < count && !sequence.ended; ++k) {
    // Going backwards the children are visited last to first, so where several write one property
    // the earliest has the final word, as before the later ones began.
    auto& child = sequence.children[forward ? k : count - 1 - k];
    Node* node = child.node.get();
    if (!node) {
      // A callback entry fires once on the way forward and is rearmed only when the cursor falls
      // below its time; passing it backwards calls nothing.
      if (forward && !child.passed && to >= child.at) {
        child.passed = true;
        Call(child.callback, true);
      } else if (!forward && to < child.at) {
        child.passed = false;
      }
      continue;
    }
    if (!Alive(*node)) continue;
    const double span = node->Span();
    const double local = to - child.at;
    if (forward) {
      if (local < 0 || node->completed) continue;
      Goto(*node, std::min(local, span));
      if (local >= span && !node->ended) {
        // Marked completed rather than ended, because a later loop may play this child again; for
        // the same reason its OnComplete is kept.
        node->completed = true;
        Call(node->onComplete, true);
      }
    } else {
      // A child that never started has nothing to undo, and one whose end is still behind the
      // cursor keeps its final value.
      if (!node->started || local >= span) continue;
      node->completed = false;
      // For a child at 2, seeking back to -1 gives local time -3, held at -1: any negative time is
      // enough to put it back to its start.
      Goto(*node, std::max(local, -1.0));
    }
  }
}

void TweenRunner::ResolveConflicts(Node& fresh) {
  Walk(fresh, [&](Node& later) {
    if (later.property.family == 0 || !later.hasTarget) return;
    for (std::size_t i = 0; i < _active.size() && !later.ended; ++i) {
      Node& root = *_active[i];
      // Tweens within one sequence are not compared with each other, only with those of other
      // roots.
      if (&root == &fresh) continue;
      Walk(root, [&](Node& other) {
        if (later.ended || other.ended || other.property.family != later.property.family) return;
        if (!other.hasTarget || !(other.target == later.target)) return;
        if ((other.property.mask & later.property.mask) == 0) return;
        // The serial records when a tween was made, not when it joined, so the newly joined one
        // can be the loser.
        Close(other.serial < later.serial ? other : later, false);
      });
    }
  });
}

void TweenRunner::Forget(Node& node) {
  Walk(node, [&](Node& each) { _byId.erase(each.id); });
}

void TweenRunner::Step(double delta, double unscaledDelta) {
  ++_depth;
  // What was made since the last step joins now, in the order it was made.
  while (!_pending.empty()) {
    std::vector<std::unique_ptr<Node>> fresh = std::move(_pending);
    _pending.clear();
    for (auto& node : fresh) {
      if (node->ended) {
        Forget(*node);
        continue;
      }
      _active.push_back(std::move(node));
      ResolveConflicts(*_active.back());
    }
  }
  // Tweens made by callbacks in this loop go to _pending and wait for the next step.
  const std::size_t count = _active.size();
  for (std::size_t i = 0; i < count; ++i) {
    Node& node = *_active[i];
    // Alive comes first so that a paused tween is still dropped when its owner dies.
    if (!Alive(node) || node.paused) continue;
    node.elapsed += node.unscaled ? unscaledDelta : delta;
    Goto(node, node.elapsed);
    // The final value is applied before this test, so a tween of no length is moved once and then
    // completes in the same step.
    if (!node.ended && !node.Infinite() && node.elapsed >= node.Span()) Close(node, true);
  }
  --_depth;
  Purge();
}

void TweenRunner::Purge() {
  // A step started from inside a callback leaves the cleaning to the outermost one.
  if (_depth > 0) return;
  std::erase_if(_active, [&](const std::unique_ptr<Node>& node) {
    if (!node->ended) return false;
    Forget(*node);
    return true;
  });
}

void TweenRunner::KillTweensOf(const Handle& target, bool complete) {
  // Keeps a Clear called from a callback from emptying the lists being walked.
  ++_depth;
  auto visit = [&](std::vector<std::unique_ptr<Node>>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      Node* root = list[i].get();
      Walk(*root, [&](Node& node) {
        // A match inside a sequence ends alone; the sequence around it plays on.
        if (!node.ended && node.hasTarget && node.target == target) End(node, complete);
      });
    }
  };
  visit(_active);
  visit(_pending);
  --_depth;
}

void TweenRunner::Clear() {
  for (auto& node : _active) Silence(*node);
  for (auto& node : _pending) Silence(*node);
  // Inside a step or callback the nodes are only marked, and a later Purge frees them.
  if (_depth > 0) return;
  _active.clear();
  _pending.clear();
  _byId.clear();
}

std::size_t TweenRunner::Count() const {
  std::size_t count = 0;
  // Ended nodes can linger until a purge, so the list sizes alone would count too many.
  for (const auto& node : _active) count += node->ended ? 0 : 1;
  for (const auto& node : _pending) count += node->ended ? 0 : 1;
  return count;
}

}  // namespace engine
