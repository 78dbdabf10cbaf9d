/*
 * Gives each spell's row class the names and stored types of the parameters after its damage, and
 * leaves the reading to ParseWith. The order of a list is the order of reading: an entry moved,
 * dropped or given another type shifts or misreads the values after it.
 */
#include "spells/magic_upgrade_rows.hpp"

#include <array>

namespace stelvane {

namespace {
// Short names that keep the lists below readable.
constexpr auto Float = MagicPropertyValueType::Float;
constexpr auto Int = MagicPropertyValueType::Int;
}  // namespace

void FireBallUpgradeInfo::ParseData(ByteReader& reader) {
  static constexpr std::array<FurtherProperty, 2> kFurther = {{{"AttackInterval", Float}, {"BulletCount", Int}}};
  ParseWith(reader, kFurther);
}

void IceSpikeUpgradeInfo::ParseData(ByteReader& reader) {
  // With the damage as 1, these get the ids 2, 3 and 4.
  static constexpr std::array<FurtherProperty, 3> kFurther = {
      {{"AttackInterval", Float}, {"ScatteringAngle", Int}, {"Duration", Float}}};
  ParseWith(reader, kFurther);
}

void WindBladeUpgradeInfo::ParseData(ByteReader& reader) {
  static constexpr std::array<FurtherProperty, 3> kFurther = {
      {{"AttackInterval", Float}, {"BulletSize", Float}, {"DamageFrequency", Float}}};
  ParseWith(reader, kFurther);
}

void LaserBeamUpgradeInfo::ParseData(ByteReader& reader) {
  static constexpr std::array<FurtherProperty, 3> kFurther = {
      {{"AttackInterval", Float}, {"Duration", Float}, {"DamageFrequency", Float}}};
  ParseWith(reader, kFurther);
}

void RingOfFireUpgradeInfo::ParseData(ByteReader& reader) {
  // The ring takes these by position: BulletCount as its number of flames, BulletSize as its
  // radius and ChargingTime as the relight time. A new order here needs the same change in
  // RingOfFireMagic::ReadProperties.
  static constexpr std::array<FurtherProperty, 3> kFurther = {
      {{"BulletCount", Int}, {"BulletSize", Float}, {"ChargingTime", Float}}};
  ParseWith(reader, kFurther);
}

void MagicMissileUpgradeInfo::ParseData(ByteReader& reader) {
  static constexpr std::array<FurtherProperty, 2> kFurther = {{{"AttackInterval", Float}, {"BulletCount", Int}}};
  ParseWith(reader, kFurther);
}

void AirBurstUpgradeInfo::ParseData(ByteReader& reader) {
  static constexpr std::array<FurtherProperty, 2> kFurther = {{{"AttackInterval", Float}, {"BulletSize", Float}}};
  ParseWith(reader, kFurther);
}

void FrostAreaUpgradeInfo::ParseData(ByteReader& reader) {
  static constexpr std::array<FurtherProperty, 3> kFurther = {
      {{"AttackInterval", Float}, {"ChargingTime", Float}, {"DamageFrequency", Float}}};
  ParseWith(reader, kFurther);
}

void BlackHoleUpgradeInfo::ParseData(ByteReader& reader) {
  // ChargingTime is stored as an Int here, though as a Float for the ring of fire and the frost
  // area.
  static constexpr std::array<FurtherProperty, 3> kFurther = {
      {{"ChargingTime", Int}, {"BulletSize", Float}, {"Duration", Float}}};
  ParseWith(reader, kFurther);
}

}  // namespace stelvane
