#pragma once

#include "engine/animation/tween.hpp"

#include <functional>

namespace engine {

/// A tween made of tweens placed on a timeline. It is a tween itself: it loops, waits, pauses, can be
/// killed and can sit inside another sequence. A tween added to it leaves the runner's own list, so it
/// must be added in the call that made it, before it has run; its delay counts as part of its place and
/// an endless tween counts one loop. The sequence's own ease bends its whole timeline and is linear unless
/// set. The parts follow the sequence's clock, scaled or not, whatever they were told. Adding to a sequence
/// that has started does nothing but log a warning.
class Sequence : public Tween {
 public:
  Sequence() = default;

  /// Places the tween at the current end of the timeline.
  Sequence& Append(Tween tween);
  /// Starts the tween together with the one appended or inserted last.
  Sequence& Join(Tween tween);
  /// Places the tween at `seconds` from the start.
  Sequence& Insert(float seconds, Tween tween);
  /// Empty time at the end.
  Sequence& AppendInterval(float seconds);
  /// A call at the current end; it runs once each time a forward pass reaches it.
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float seconds, std::function<void()> callback);

 private:
  friend class TweenRunner;
  Sequence(std::shared_ptr<TweenRunner* const> runner, std::uint64_t id) : Tween(std::move(runner), id) {}
  Sequence& Place(double at, Tween tween, bool join);
};

}  // namespace engine
