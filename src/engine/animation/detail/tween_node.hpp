#pragma once

#include "engine/animation/ease.hpp"
#include "engine/animation/ease_curve.hpp"
#include "engine/core/handle.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

enum class LoopType { Restart, Yoyo };

namespace detail {

/// Which part of which target a tween writes: two tweens conflict when they share the target and the
/// family and their axis masks overlap.
struct TweenProperty {
  std::uint32_t family = 0;  // 0: writes nothing that another tween could also write
  std::uint32_t mask = 0;
};

/// One tween or sequence as the runner keeps it. Handles name it by `id`; the runner owns it.
struct TweenNode {
  struct Child {
    double at = 0;
    std::unique_ptr<TweenNode> node;  // null for a callback
    std::function<void()> callback;
    bool passed = false;  // the callback ran or the child completed in this pass of the sequence
  };

  std::uint64_t id = 0;
  std::uint64_t serial = 0;  // creation order, for "the later wins"
  Handle owner;
  Handle target;
  bool hasTarget = false;
  TweenProperty property;

  double delay = 0;
  double duration = 0;  // one loop; a sequence's is the length of its timeline
  Ease ease = kDefaultEase;
  std::shared_ptr<const EaseCurve> curve;
  int loops = 1;  // -1: for ever
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool paused = false;

  std::function<void()> begin;       // takes the start values, at the first moment the tween runs
  std::function<void(float)> apply;  // writes the value at an eased progress
  std::function<void()> onComplete, onUpdate, onKill;

  bool isSequence = false;
  std::vector<Child> children;
  double lastStart = 0;  // where Join puts the next child
  long pass = 0;         // the loop a sequence is in
  double cursor = -1;    // where on its timeline a sequence stands; -1 before its start
  TweenNode* parent = nullptr;

  double elapsed = 0;
  bool started = false;
  bool completed = false;  // this pass; a sequence that restarts clears it on its children
  bool ended = false;      // killed or done: the runner drops it

  bool Infinite() const { return loops < 0; }
  /// Delay and every loop; an endless tween counts one loop.
  double Span() const { return delay + duration * (Infinite() ? 1 : loops); }
  TweenNode* Root() {
    TweenNode* at = this;
    while (at->parent) at = at->parent;
    return at;
  }
};

}  // namespace detail
}  // namespace engine
