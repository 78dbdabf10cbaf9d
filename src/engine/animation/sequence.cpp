/*
 * Builds a sequence's timeline by moving tweens and callbacks into its node as children, each with
 * a start time. Append, Join and Insert all end in Place, which checks the tween, takes it over
 * from the runner and lengthens the timeline. The methods return the sequence even when they add
 * nothing, so a chain of calls goes on.
 */
#include "engine/animation/sequence.hpp"

#include "engine/animation/tween_runner.hpp"
#include "engine/core/log.hpp"

#include <algorithm>

namespace engine {

Sequence& Sequence::Place(double at, Tween tween, bool join) {
  detail::TweenNode* sequence = Node();
  if (!sequence) return *this;
  detail::TweenNode* child = tween.Node();
  if (!child || tween._runner != _runner) return *this;
  if (sequence->started) {
    Runner()->_log.Warning("A tween was added to a sequence that has already started; it is left out");
    return *this;
  }
  // Walking up from this sequence finds the child both when it is the sequence itself and when it
  // is one that already holds it; either would make the parent chain a circle, and Root() would
  // never end.
  for (detail::TweenNode* above = sequence; above; above = above->parent) {
    if (above == child) {
      Runner()->_log.Warning("A sequence cannot contain itself");
      return *this;
    }
  }
  std::unique_ptr<detail::TweenNode> owned = Runner()->TakePending(child);
  if (!owned) {
    Runner()->_log.Warning("A tween can join a sequence only in the call that made it, before it has run");
    return *this;
  }
  if (owned->Infinite()) Runner()->_log.Warning("An endless tween inside a sequence plays one loop");
  // Appending A of 1 s and joining B of 3 s puts both at 0 and makes the duration 3, so the next
  // Append starts at 3. A negative Insert time becomes 0.
  const double start = join ? sequence->lastStart : std::max(0.0, at);
  sequence->lastStart = start;
  sequence->duration = std::max(sequence->duration, start + owned->Span());
  owned->parent = sequence;
  sequence->children.push_back({start, std::move(owned), nullptr, false});
  return *this;
}

Sequence& Sequence::Append(Tween tween) {
  detail::TweenNode* sequence = Node();
  return sequence ? Place(sequence->duration, tween, false) : *this;
}

Sequence& Sequence::Join(Tween tween) { return Place(0, tween, true); }

Sequence& Sequence::Insert(float seconds, Tween tween) { return Place(seconds, tween, false); }

Sequence& Sequence::AppendInterval(float seconds) {
  detail::TweenNode* sequence = Node();
  if (sequence && !sequence->started && seconds > 0) sequence->duration += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  detail::TweenNode* sequence = Node();
  return sequence ? InsertCallback(static_cast<float>(sequence->duration), std::move(callback)) : *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
  detail::TweenNode* sequence = Node();
  if (!sequence) return *this;
  if (sequence->started) {
    Runner()->_log.Warning("A callback was added to a sequence that has already started; it is left out");
    return *this;
  }
  const double at = std::max(0.0f, seconds);
  // A callback past the end lengthens the timeline, but `lastStart` stays, so a later Join still
  // goes with the last tween.
  sequence->duration = std::max(sequence->duration, at);
  sequence->children.push_back({at, nullptr, std::move(callback), false});
  return *this;
}

}  // namespace engine
