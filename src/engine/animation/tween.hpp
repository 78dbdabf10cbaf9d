#pragma once

#include "engine/animation/detail/tween_node.hpp"
#include "engine/animation/ease.hpp"
#include "engine/animation/ease_curve.hpp"
#include "engine/core/handle.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class TweenRunner;

/// Names one tween that a `TweenRunner` runs. A copy is just a name: once the tween has ended (finished,
/// killed, or dropped with its owner) every operation on it does nothing and the queries read false, so
/// a stale handle is harmless, also once the runner itself is gone. A default handle names nothing.
///
/// Options may be set until the tween ends; they take effect from the next step. The setters return the
/// handle so a tween can be described in one expression.
class Tween {
 public:
  Tween() = default;

  /// Not yet finished, killed or dropped.
  bool IsActive() const;
  /// Active and not paused (also while it waits out its delay).
  bool IsPlaying() const;
  /// Ends it without completing: it stays where it is, OnKill runs, OnComplete never does.
  /// With `complete`, it jumps to its end first and OnComplete runs before OnKill.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();

  Tween& SetEase(Ease ease);
  Tween& SetEase(EaseCurve curve);
  /// `count` loops in all; -1 loops for ever. Yoyo plays every other loop backwards.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  /// Seconds before the first loop starts.
  Tween& SetDelay(float seconds);
  /// Runs on real time, also at time scale 0.
  Tween& SetUnscaled(bool unscaled = true);
  /// Ties the tween to another life: it is dropped, with no callbacks, once that owner dies.
  Tween& SetOwner(const Handle& owner);
  /// Once, when the tween reaches its end (naturally or through Complete).
  Tween& OnComplete(std::function<void()> callback);
  /// After every step that moved it.
  Tween& OnUpdate(std::function<void()> callback);
  /// Once, when it ends for any reason other than its owner's death.
  Tween& OnKill(std::function<void()> callback);

  /// Seconds of one loop, without the delay.
  float Duration() const;
  /// Seconds run so far, delay included.
  float Elapsed() const;
  std::uint64_t Id() const { return _id; }
  explicit operator bool() const { return IsActive(); }
  friend bool operator==(const Tween& a, const Tween& b) { return a._runner == b._runner && a._id == b._id; }

 protected:
  friend class TweenRunner;
  friend class Sequence;
  Tween(std::shared_ptr<TweenRunner* const> runner, std::uint64_t id) : _runner(std::move(runner)), _id(id) {}
  detail::TweenNode* Node() const;
  TweenRunner* Runner() const { return _runner ? *_runner : nullptr; }

  std::shared_ptr<TweenRunner* const> _runner;  // reads null once the runner is destroyed
  std::uint64_t _id = 0;
};

}  // namespace engine
