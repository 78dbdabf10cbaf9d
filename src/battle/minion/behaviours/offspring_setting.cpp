#include "battle/minion/behaviours/offspring_setting.hpp"

namespace stelvane {

MinionSetting MakeOffspringSetting(const MinionSetting& parent, glm::vec3 position, float hpRate) {
  MinionSetting setting;
  setting.MinionId = parent.MinionId;
  setting.Attack = parent.Attack;
  // The spawn hit points, not what is left of them; the rate is a single-precision tuning value.
  setting.HP = parent.HP * static_cast<double>(hpRate);
  setting.SpeedRateDelta = 0;
  setting.Speed = parent.Speed * 2;
  setting.BeHitSpeed = parent.BeHitSpeed;
  setting.BeHitSpeedChangeTime = parent.BeHitSpeedChangeTime;
  setting.MinMoveAngle = parent.MinMoveAngle;
  setting.MaxMoveAngle = parent.MaxMoveAngle;
  setting.Position = position;
  setting.Rotation = glm::quat(1, 0, 0, 0);
  setting.Scale = parent.Scale * 0.5f;
  setting.ScaleRate = 1;
  setting.CanKnockBack = false;
  setting.EnableBehavior = false;
  return setting;
}

}  // namespace stelvane
