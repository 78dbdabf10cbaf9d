/*
 * Turns a runner and an id into operations on a live tween node. Each call looks the node up
 * afresh, so one that has ended is skipped and setters still return the handle for chaining.
 * Setters only store values in the node; the runner reads them when it next moves the tween.
 */
#include "engine/animation/tween.hpp"

#include "engine/animation/tween_runner.hpp"

namespace engine {

detail::TweenNode* Tween::Node() const {
  TweenRunner* runner = Runner();
  return runner ? runner->Find(_id) : nullptr;
}

// Also asks the root's owner, because a tween inside a sequence goes when the sequence's owner
// dies. The runner notices a death only at its next visit; this query sees it at once.
bool Tween::IsActive() const {
  detail::TweenNode* node = Node();
  return node && node->owner.Alive() && node->Root()->owner.Alive();
}

bool Tween::IsPlaying() const { return IsActive() && !Node()->paused; }

void Tween::Kill(bool complete) {
  if (detail::TweenNode* node = Node()) Runner()->End(*node, complete);
}

void Tween::Pause() {
  if (detail::TweenNode* node = Node()) node->paused = true;
}

void Tween::Play() {
  if (detail::TweenNode* node = Node()) node->paused = false;
}

Tween& Tween::SetEase(Ease ease) {
  if (detail::TweenNode* node = Node()) {
    node->ease = ease;
    // A curve takes precedence over the named ease in the runner, so a leftover one would hide
    // this choice.
    node->curve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(EaseCurve curve) {
  if (detail::TweenNode* node = Node()) node->curve = std::make_shared<const EaseCurve>(std::move(curve));
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (detail::TweenNode* node = Node()) {
    // Any negative count means endless, and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays 3.
    node->loops = count < 0 ? -1 : std::max(count, 1);
    node->loopType = type;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (detail::TweenNode* node = Node()) node->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (detail::TweenNode* node = Node()) node->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetOwner(const Handle& owner) {
  if (detail::TweenNode* node = Node()) node->owner = owner;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (detail::TweenNode* node = Node()) node->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (detail::TweenNode* node = Node()) node->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  if (detail::TweenNode* node = Node()) node->onKill = std::move(callback);
  return *this;
}

float Tween::Duration() const {
  detail::TweenNode* node = Node();
  return node ? static_cast<float>(node->duration) : 0.0f;
}

float Tween::Elapsed() const {
  detail::TweenNode* node = Node();
  return node ? static_cast<float>(node->elapsed) : 0.0f;
}

}  // namespace engine
