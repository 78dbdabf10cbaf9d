/*
 * Checks a table that gives layer names their numbers and builds bit masks from them. Defining a
 * name again returns its existing number, and for an undefined name Find returns an empty optional
 * while Get and Mask throw.
 */
#include "engine/physics/physics_layers.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

TEST(PhysicsLayersTest, NamesMapToStableNumbersAndMasks) {
  PhysicsLayers layers;
  const int enemy = layers.Define("Enemy");
  const int player = layers.Define("Player");
  EXPECT_NE(enemy, player);
  EXPECT_EQ(layers.Define("Enemy"), enemy);
  EXPECT_EQ(layers.Get("Player"), player);
  EXPECT_EQ(layers.Name(enemy), "Enemy");
  EXPECT_EQ(layers.Mask({"Enemy", "Player"}), LayerBit(enemy) | LayerBit(player));
  EXPECT_FALSE(layers.Find("UI").has_value());
  EXPECT_THROW(layers.Get("Enemies"), std::out_of_range);
  EXPECT_THROW(layers.Mask({"Enemy", "Ui"}), std::out_of_range);
  EXPECT_THROW(layers.Define(""), std::invalid_argument);
}

TEST(PhysicsLayersTest, RefusesAThirtyThirdLayer) {
  PhysicsLayers layers;
  for (int i = 0; i < PhysicsLayers::Count; ++i) layers.Define("L" + std::to_string(i));
  EXPECT_THROW(layers.Define("one more"), std::length_error);
  // A known name still resolves in a full table, and 31 shows numbers are handed out in order from
  // 0.
  EXPECT_EQ(layers.Define("L31"), 31);
}

}  // namespace
}  // namespace engine
