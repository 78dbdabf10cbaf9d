#pragma once

#include "engine/animation/detail/lerp.hpp"
#include "engine/animation/detail/tween_node.hpp"
#include "engine/animation/sequence.hpp"
#include "engine/animation/tween.hpp"
#include "engine/core/handle.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Log;
class Random;
class Transform;

/// How a rotation tween reaches its angle: the shortest way round, or turning through every degree
/// between (so -360 is a full turn).
enum class RotateMode { Shortest, Beyond };

/// Runs the tweens of one game. The frame loop steps it once a frame after the component updates, with
/// the scaled and the unscaled frame time.
///
/// What it promises: a tween never runs inside the call that makes it, so it never completes there
/// either (even one of no length, which completes at the next step); it takes its start values when it
/// first runs. It runs whether its object is active or not. It has an owner, by default its target, and is
/// dropped silently with it; a tween whose target dies while its owner lives is killed (OnKill runs).
/// Of two tweens on one property of one target, the one made later wins and the earlier is killed at the
/// first step after the later one was made. Callbacks are moved out before they are called, and an exception that
/// escapes one is logged and ends that call only. Shake tweens draw from the game's random source.
class TweenRunner {
 public:
  TweenRunner(Log& log, Random& random);
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;
  ~TweenRunner();

  // Position, in world space or relative to the parent; the single-axis forms leave the others alone.
  Tween Move(Transform& target, glm::vec3 to, float duration);
  Tween MoveX(Transform& target, float to, float duration);
  Tween MoveY(Transform& target, float to, float duration);
  Tween MoveZ(Transform& target, float to, float duration);
  Tween MoveLocal(Transform& target, glm::vec3 to, float duration);
  Tween MoveLocalX(Transform& target, float to, float duration);
  Tween MoveLocalY(Transform& target, float to, float duration);
  Tween MoveLocalZ(Transform& target, float to, float duration);
  /// Local scale.
  Tween Scale(Transform& target, glm::vec3 to, float duration);
  Tween Scale(Transform& target, float to, float duration) { return Scale(target, glm::vec3(to), duration); }
  /// The turn about the screen's normal, in degrees.
  Tween Rotate(Transform& target, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
  Tween RotateLocal(Transform& target, float degrees, float duration, RotateMode mode = RotateMode::Shortest);

  /// Kicks the local value by `punch` and springs back to where it was: `vibrato` swings in all, each
  /// swing past the start as far as `elasticity` (0 to 1) times the one before it, fading to nothing.
  Tween PunchPosition(Transform& target, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  Tween PunchScale(Transform& target, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  Tween PunchRotation(Transform& target, float degrees, float duration, int vibrato = 10, float elasticity = 1);
  /// Jolts the local value through `vibrato` random offsets of up to `strength` and back to where it was.
  /// Each jolt heads roughly opposite the last, off by up to `randomness` degrees; with `fadeOut` they
  /// shrink towards the end. Position and scale shake in the screen's plane.
  Tween ShakePosition(Transform& target, float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
  Tween ShakeScale(Transform& target, float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
  Tween ShakeRotation(Transform& target, float duration, float strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);

  /// An alpha read and written through the target's own accessors (a sprite, a text, a group).
  Tween Fade(const Handle& target, std::function<float()> get, std::function<void(float)> set, float to,
             float duration) {
    return To<float>(target, "alpha", std::move(get), std::move(set), to, duration);
  }
  /// Any property of `target` through its accessors; `property` names it for "the later wins".
  /// T is float, glm::vec2, glm::vec3, glm::vec4 or Color.
  template <typename T>
  Tween To(const Handle& target, std::string_view property, std::function<T()> get, std::function<void(T)> set, T to,
           float duration);
  /// A value that no object holds: `onValue` gets every step's value. Nothing conflicts with it.
  template <typename T>
  Tween Value(const Handle& owner, T from, T to, float duration, std::function<void(T)> onValue);
  /// Runs `callback` once `seconds` have passed (as its OnComplete); scaled time unless told otherwise.
  Tween DelayedCall(const Handle& owner, float seconds, std::function<void()> callback);
  /// An empty sequence owned by `owner`.
  Sequence CreateSequence(const Handle& owner);

  /// Kills every tween whose target is `target`, also inside sequences; with `complete` they jump to
  /// their ends first.
  void KillTweensOf(const Handle& target, bool complete = false);
  /// Drops every tween without calling anything: for shut-down.
  void Clear();
  /// Tweens and sequences that are not inside a sequence, made or running, not ended.
  std::size_t Count() const;

  /// One frame: `delta` is scaled, `unscaledDelta` real time.
  void Step(double delta, double unscaledDelta);

 private:
  friend class Tween;
  friend class Sequence;
  using Node = detail::TweenNode;

  Tween Add(const Handle& owner, const Handle* target, detail::TweenProperty property, double duration,
            std::function<void()> begin, std::function<void(float)> apply);
  Tween AddMove(Transform& target, glm::vec3 to, float duration, std::uint32_t mask, bool local);
  Tween AddRotate(Transform& target, float degrees, float duration, RotateMode mode, bool local);
  static detail::TweenProperty Property(std::string_view family, std::uint32_t mask = ~0u);
  Node* Find(std::uint64_t id) const;
  std::unique_ptr<Node> TakePending(Node* node);
  void Adopt(std::vector<std::unique_ptr<Node>>& from);
  void ResolveConflicts(Node& fresh);
  void Forget(Node& node);
  /// Kills, or completes first; for Kill and Complete on a handle.
  void End(Node& node, bool complete);
  /// Ends the tween as having reached its end, or only as killed.
  void Close(Node& node, bool completed);
  static void Silence(Node& node);
  bool Alive(Node& node);
  void Goto(Node& node, double time);
  void GotoSequence(Node& sequence, double time);
  void Seek(Node& sequence, double to);
  void ApplyAt(Node& node, double time);
  void Call(std::function<void()>& slot, bool keep);
  void Purge();
  template <typename F>
  void Guarded(F&& f);

  Log& _log;
  Random& _random;
  std::shared_ptr<TweenRunner*> _self;  // what handles read; cleared when the runner goes
  std::vector<std::unique_ptr<Node>> _active;
  std::vector<std::unique_ptr<Node>> _pending;  // made since the last step began
  std::unordered_map<std::uint64_t, Node*> _byId;
  std::uint64_t _lastId = 0;
  int _depth = 0;  // inside a step or a callback: nodes may be marked ended but not destroyed
};

template <typename T>
Tween TweenRunner::To(const Handle& target, std::string_view property, std::function<T()> get,
                      std::function<void(T)> set, T to, float duration) {
  auto from = std::make_shared<T>();
  return Add(
      target, &target, Property(property), duration, [from, get = std::move(get)] { *from = get(); },
      [from, to, set = std::move(set)](float t) { set(detail::Lerp(*from, to, t)); });
}

template <typename T>
Tween TweenRunner::Value(const Handle& owner, T from, T to, float duration, std::function<void(T)> onValue) {
  return Add(owner, nullptr, {}, duration, nullptr,
             [from, to, onValue = std::move(onValue)](float t) { onValue(detail::Lerp(from, to, t)); });
}

}  // namespace engine
