#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/handle.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class SkeletonAnimation;
}

namespace stelvane {

class Minion;

/// Lets a minion be swallowed: the swallow plays over it, and when it has played the minion leaves play by
/// itself and whoever swallowed it is told once. A swallow belongs to one life of both minions: when either
/// leaves play before it has played, it is dropped, so it can neither remove a later life nor heal a minion
/// that has gone back to its pool.
class MinionAbsorbedHandler final : public engine::Component {
 public:
  static constexpr std::string_view AnimationName = "Show2";

  /// Shows and plays the swallow on track 0. A later call replaces the callback and the swallower of an earlier
  /// one. `absorber` is the swallower's life; an empty handle ties the swallow to nobody. A handler whose template
  /// gave it no swallow swallows nothing.
  void Absorb(std::function<void()> completion, engine::Handle absorber = {});
  bool IsBeingAbsorbed() const { return static_cast<bool>(_completion); }

  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Play();
  void OnAnimationComplete(const std::string& animation);
  /// Hides the swallow and forgets it.
  void Drop();

  engine::SkeletonAnimation* _swallowAnimation = nullptr;
  Minion* _minion = nullptr;
  std::function<void()> _completion;
  engine::Handle _absorber;
  bool _tiedToAbsorber = false;
  bool _waitingForRig = false;
  std::uint64_t _listener = 0;
};

}  // namespace stelvane
