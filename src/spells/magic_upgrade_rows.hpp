#pragma once

#include "spells/magic_upgrade_info.hpp"

namespace stelvane {

// The level rows of the nine spells. They differ only in the parameters that follow the damage, so each
// names its list and shares the reading.

class FireBallUpgradeInfo final : public MagicUpgradeInfo {
 public:
  void ParseData(ByteReader& reader) override;
};

class IceSpikeUpgradeInfo final : public MagicUpgradeInfo {
 public:
  void ParseData(ByteReader& reader) override;
};

class WindBladeUpgradeInfo final : public MagicUpgradeInfo {
 public:
  void ParseData(ByteReader& reader) override;
};

class LaserBeamUpgradeInfo final : public MagicUpgradeInfo {
 public:
  void ParseData(ByteReader& reader) override;
};

class RingOfFireUpgradeInfo final : public MagicUpgradeInfo {
 public:
  void ParseData(ByteReader& reader) override;
};

class MagicMissileUpgradeInfo final : public MagicUpgradeInfo {
 public:
  void ParseData(ByteReader& reader) override;
};

class AirBurstUpgradeInfo final : public MagicUpgradeInfo {
 public:
  void ParseData(ByteReader& reader) override;
};

class FrostAreaUpgradeInfo final : public MagicUpgradeInfo {
 public:
  void ParseData(ByteReader& reader) override;
};

class BlackHoleUpgradeInfo final : public MagicUpgradeInfo {
 public:
  void ParseData(ByteReader& reader) override;
};

}  // namespace stelvane
