#pragma once

#include <glm/vec3.hpp>

#include <memory>

#include "battle/minion/minion_spawn_setting.hpp"
#include "battle/quorath/quorath_setting.hpp"
#include "battle/stage/stage_type.hpp"
#include "engine/inject/hooks.hpp"
#include "engine/scene/ref.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Camera;
class Container;
class GameObject;
class SignalBus;
}  // namespace engine

namespace stelvane {

class MinionWaves;
class Quorath;
class QuorathInfo;
class StagePhaseInfo;
class TemplateFactory;
class Unit;

/// The battle's one door to its enemies: it makes the boss from its template at the first phase, refreshes
/// it at every later one, starts it and destroys it when the battle is cleaned; it passes wave rules and
/// item effects on to the wave controller and answers which enemy is nearest.
class EnemySystem final : public engine::Initializable {
 public:
  static constexpr const char* QuorathTemplate = "Quorath";
  /// A parent for the boss, under which it is made; the scene's root when none is bound.
  static constexpr const char* QuorathParentId = "QuorathParent";

  ~EnemySystem() override;
  void Initialize() override;

  Quorath* GetQuorath() const;
  void InitializeQuorath(StageType stageType, const QuorathInfo* info, const StagePhaseInfo* phase);
  void UseQuorathInstance(engine::GameObject* instance);
  void UpdateQuorath(const StagePhaseInfo* phase);
  void UpdateEnemy(const StagePhaseInfo* phase);
  void PrepareQuorathDialogue();
  void StartQuorath();
  void StartQuorathImmediately();
  void StartSpawnMinions(const StagePhaseInfo* phase);
  void ResetState();
  void Revive();
  Unit* FindNearestEnemy(glm::vec3 position) const;

  void SpeedDownMinions();
  void ResetMinionsSpeed();
  void SpeedUpMinions();
  void IncreaseMinionsSize();
  void ResetMinionsSize();
  void SetMinionsKnockBack(bool active);

  QuorathSetting BuildSetting(glm::vec2 viewportPosition) const;
  static MinionSpawnSetting WaveRules(const StagePhaseInfo& phase);

 private:
  void OnStelvaneReadyToDie();
  void OnStelvaneRevived();

  Injected<TemplateFactory> _templateFactory{engine::kOptional};
  Injected<engine::GameObject> _quorathParent{QuorathParentId, engine::kOptional};
  Injected<engine::Camera> _mainCamera;
  Injected<engine::Container> _container{engine::kOptional};
  Injected<MinionWaves> _minionController{engine::kOptional};
  Injected<engine::SignalBus> _signalBus;

  Ref<Quorath> _quorath;
  StageType _stageType = StageType::None;
  const StagePhaseInfo* _phase = nullptr;
  const QuorathInfo* _info = nullptr;
  /// Counts the battles, so that a boss made for a battle already left is not used.
  std::shared_ptr<int> _battle = std::make_shared<int>(0);
  bool _subscribed = false;
};

}  // namespace stelvane
