#include "spells/air_burst/air_burst.hpp"

#include <glm/geometric.hpp>

#include "battle/combat/attackable_target.hpp"
#include "battle/field/camera_controller.hpp"
#include "battle/minion/minion_push_handler.hpp"
#include "engine/core/clock.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/contact_system.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "spells/behaviour/hit_feedback.hpp"

namespace stelvane {

void AirBurst::Describe(engine::Fields& fields) {
  fields.Value("enemyLayerMask", _enemyLayerMask);
  fields.Object("effectTransform", _effectTransform);
  fields.Object("effectUpTransform", _effectUpTransform);
}

void AirBurst::ChooseLook() {
  _currentEffectTf = _airBurstSetting.IsDamageUpgrade ? _effectUpTransform : _effectTransform;
  if (_currentEffectTf) {
    _currentEffectTf->GetTransform().SetLocalScale(_sourceEffScale * (_airBurstSetting.BurstRange / InitBurstRange));
  }
}

void AirBurst::Initialize(const AirBurstSetting& setting) {
  _airBurstSetting = setting;
  GetTransform().SetPosition(setting.Position);
  _effectInactiveInterval = 0;
  // The normal look's template scale, the one the pictures are drawn for, whichever look shows first.
  if (_effectTransform) _sourceEffScale = _effectTransform->GetTransform().LocalScale();
  ChooseLook();
}

void AirBurst::ReInitialize(const AirBurstSetting& setting) {
  _airBurstSetting = setting;
  _effectInactiveInterval = 0;
  ChooseLook();
}

void AirBurst::UpdateSetting(const AirBurstSetting& setting) {
  _airBurstSetting = setting;
  for (engine::GameObject* look : {_effectTransform, _effectUpTransform}) {
    if (look) look->SetActive(false);
  }
  ChooseLook();
}

void AirBurst::Burst() {
  const glm::vec3 centre = GetTransform().Position();
  _found.clear();
  _contacts->OverlapCircle({centre.x, centre.y}, _airBurstSetting.BurstRange,
                           static_cast<engine::LayerMask>(_enemyLayerMask), _found, MaxColliders);
  // A hit may kill, and a death may take others with it; each is held by its life, so a minion already back
  // in its pool is left alone rather than struck or pushed in its next life.
  std::vector<engine::Ref<engine::GameObject>> struck;
  struck.reserve(_found.size());
  for (engine::Collider* collider : _found) struck.emplace_back(&collider->GetGameObject());
  _found.clear();
  for (const engine::Ref<engine::GameObject>& object : struck) {
    if (!object) continue;
    const glm::vec3 at = object->GetTransform().Position();
    if (auto* target = object->GetComponent<AttackableTarget>()) target->BeAttacked(_airBurstSetting.Attack);
    if (object && object->Tag() == "Minion") {
      if (auto* push = object->GetComponent<MinionPushHandler>()) {
        glm::vec2 direction{at.x - centre.x, at.y - centre.y};
        const float length = glm::length(direction);
        direction = length > 0 ? direction / length : glm::vec2(0.0f);
        push->ApplyPush(direction, InitialPushSpeed, PushDecayFactorPerSecond);
      }
    }
    HitFeedback::Play(_vfxSystem.Get(), _audioSystem.Get(), *_random, at);
  }
  if (_currentEffectTf) {
    _currentEffectTf->SetActive(true);
    // Every burst plays its look's wave and gusts from the start, also one that comes while it is shown.
    std::vector<engine::ParticleSystem*> particles;
    _currentEffectTf->GetComponentsInChildren(particles);
    for (engine::ParticleSystem* system : particles) {
      system->Stop();
      system->Clear();
      system->Play();
    }
  }
  if (_cameraController) _cameraController->ShakeCamera();
}

void AirBurst::Update() {
  if (!_currentEffectTf || !_currentEffectTf->ActiveSelf()) return;
  _effectInactiveInterval += _clock->DeltaTime();
  if (_effectInactiveInterval <= EffectInactiveTime) return;
  _currentEffectTf->SetActive(false);
  _effectInactiveInterval = 0;
}

}  // namespace stelvane
