#include "battle/minion/behaviours/minion_absorbed_handler.hpp"

#include <stdexcept>
#include <utility>

#include "battle/minion/minion.hpp"
#include "battle/minion/minion_killed_type.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"

namespace stelvane {

void MinionAbsorbedHandler::Describe(engine::Fields& fields) { fields.Object("swallowAnimation", _swallowAnimation); }

void MinionAbsorbedHandler::Awake() {
  _minion = GetComponent<Minion>();
  if (!_minion) throw std::runtime_error("a swallow handler belongs on a minion's root");
  if (!_swallowAnimation) throw std::runtime_error("a swallow handler needs its swallow animation");
}

void MinionAbsorbedHandler::Start() {
  // Hidden only now, once the swallow has woken and asked for its rig: the first swallow then plays at once.
  if (_swallowAnimation && !_completion) _swallowAnimation->GetGameObject().SetActive(false);
}

void MinionAbsorbedHandler::OnEnable() {
  if (!_swallowAnimation) return;
  _listener = _swallowAnimation->OnComplete(
      GetHandle(), [this](int, const std::string& animation) { OnAnimationComplete(animation); });
}

void MinionAbsorbedHandler::OnDisable() {
  if (_swallowAnimation) _swallowAnimation->RemoveCompleteListener(_listener);
  _listener = 0;
  // The minion leaves play: what it was swallowed by gets nothing from this life, and the next life starts clear.
  Drop();
}

void MinionAbsorbedHandler::Absorb(std::function<void()> completion, engine::Handle absorber) {
  if (!_swallowAnimation || !_minion) return;  // a broken template, already reported when it woke
  _completion = std::move(completion);
  _absorber = absorber;
  _tiedToAbsorber = static_cast<bool>(absorber.Alive());
  _swallowAnimation->GetGameObject().SetActive(true);
  Play();
}

void MinionAbsorbedHandler::Play() {
  // A rig still on its way plays the swallow when it arrives.
  _waitingForRig = !_swallowAnimation->Skeleton();
  if (!_waitingForRig) _swallowAnimation->SetAnimation(0, AnimationName, false);
}

void MinionAbsorbedHandler::Update() {
  if (!_completion) return;
  if (_tiedToAbsorber && !_absorber.Alive()) {
    Drop();  // the swallower left play first: this minion goes on as it was
    return;
  }
  if (_waitingForRig && _swallowAnimation->Skeleton()) Play();
}

void MinionAbsorbedHandler::OnAnimationComplete(const std::string& animation) {
  if (animation != AnimationName || !_completion) return;
  if (_tiedToAbsorber && !_absorber.Alive()) {
    Drop();
    return;
  }
  std::function<void()> completion = std::exchange(_completion, nullptr);
  _swallowAnimation->GetGameObject().SetActive(false);
  _minion->BeKilled(MinionKilledType::BySelf);
  completion();
}

void MinionAbsorbedHandler::Drop() {
  _completion = nullptr;
  _absorber = {};
  _tiedToAbsorber = false;
  _waitingForRig = false;
  if (_swallowAnimation) {
    _swallowAnimation->ClearTracks();
    _swallowAnimation->GetGameObject().SetActive(false);
  }
}

}  // namespace stelvane
