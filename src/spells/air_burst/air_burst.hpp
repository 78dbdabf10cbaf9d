#pragma once

#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/inject/injected.hpp"
#include "engine/scene/component.hpp"
#include "spells/air_burst/air_burst_setting.hpp"

namespace engine {
class Collider;
class ContactSystem;
class FrameClock;
class GameObject;
class Random;
}  // namespace engine

namespace stelvane {

class AudioSystem;
class CameraController;
class VFXSystem;

/// The blast of the air burst, a child of its spell that moves with the Stelvane. A burst strikes everything
/// of its layers within its radius, knocks the minions among them outwards, shows its look for a little more
/// than a second and shakes the camera, whether or not anything was in reach. Its looks are drawn for the
/// radius at which they keep their template scale, and are scaled with the radius.
class AirBurst final : public engine::Component {
 public:
  static constexpr float EffectInactiveTime = 1.2f;
  static constexpr float InitBurstRange = 2.6f;
  static constexpr float InitialPushSpeed = 20.0f;
  static constexpr float PushDecayFactorPerSecond = 0.03f;
  static constexpr std::size_t MaxColliders = 30;

  void Initialize(const AirBurstSetting& setting);
  /// As `Initialize`, leaving its place alone.
  void ReInitialize(const AirBurstSetting& setting);
  /// New values from a buff: both looks are hidden until the next burst, and the one in use is rescaled.
  void UpdateSetting(const AirBurstSetting& setting);
  void Burst();

  const AirBurstSetting& Setting() const { return _airBurstSetting; }
  engine::GameObject* CurrentEffect() const { return _currentEffectTf; }

  void Describe(engine::Fields& fields) override;

 protected:
  void Update() override;

 private:
  void ChooseLook();

  std::int32_t _enemyLayerMask = 1 << 9;
  // Parts of the template's own tree, by pointer.
  engine::GameObject* _effectTransform = nullptr;
  engine::GameObject* _effectUpTransform = nullptr;

  engine::Injected<VFXSystem> _vfxSystem{engine::kOptional};
  engine::Injected<AudioSystem> _audioSystem{engine::kOptional};
  engine::Injected<CameraController> _cameraController{engine::kOptional};
  engine::Injected<engine::ContactSystem> _contacts;
  engine::Injected<engine::FrameClock> _clock;
  engine::Injected<engine::Random> _random;

  AirBurstSetting _airBurstSetting;
  glm::vec3 _sourceEffScale{1.0f};
  engine::GameObject* _currentEffectTf = nullptr;
  float _effectInactiveInterval = 0;
  std::vector<engine::Collider*> _found;
};

}  // namespace stelvane
