#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/scene/ref.hpp"

namespace stelvane {

class GamePlaySystem;
class GameProcedureSystem;
class UISystem;
class UltimateSkillMagicBase;
enum class StageType : int;
struct ItemEffectActiveSignal;

/// One running item as the battle screen shows it.
struct ItemEffectView {
  std::int32_t Id = 0;
  float Duration = 0;
  bool IsBuff = true;
};

/// What the ultimate's button reads of the skill each frame.
struct UltimateSkillView {
  bool IsInitialized = false;
  bool IsCoolingDown = false;
  bool IsReleasing = false;
  /// The full cooldown, whole seconds.
  std::int32_t CoolDownTime = 0;
  /// Seconds of cooldown left.
  float CoolDownInterval = 0;
};

/// The calls the battle's screens make on the battle around them: the procedure that runs the stage, the
/// Stelvane and its ultimate, the item that took effect and the reward fly-in. They are gathered here so that
/// the screens speak to one narrow place; each does nothing when the piece it needs is absent (no battle
/// scene, no Stelvane, no skill).
namespace battle_links {

// The procedure of the stage: the training procedure for a training stage, else the battle procedure. Each
// answers false, doing nothing, when that procedure is not the current one.
bool Pause(GameProcedureSystem& procedures, StageType stageType);
bool Resume(GameProcedureSystem& procedures, StageType stageType);
bool BackToHome(GameProcedureSystem& procedures, StageType stageType);
/// The result procedures' way home; `multiplied` after the reward was multiplied by a video.
void WonBackToHome(GameProcedureSystem& procedures, bool multiplied);
void LoseBackToHome(GameProcedureSystem& procedures);

// The Stelvane, through the battle controller, which is there only while a battle scene is.
/// The Stelvane's ultimate skill, or null while none is loaded.
engine::Ref<UltimateSkillMagicBase> UltimateSkill(const GamePlaySystem* gamePlay);
bool IsShooting(const GamePlaySystem* gamePlay);
void SetUltimateSkillReady(const GamePlaySystem* gamePlay, bool ready);
/// A skill that is gone reads as not set up.
UltimateSkillView Read(const engine::Ref<UltimateSkillMagicBase>& skill);
/// True when the skill accepted the release.
bool Release(const engine::Ref<UltimateSkillMagicBase>& skill);

std::optional<ItemEffectView> ItemOf(const ItemEffectActiveSignal& signal);

/// Opens the reward fly-in with the amounts; a gem amount of none shows gold only.
void ShowRewardFlyIn(UISystem& ui, double gold, std::optional<double> gem, glm::vec3 goldStart, glm::vec3 gemStart);

}  // namespace battle_links

}  // namespace stelvane
