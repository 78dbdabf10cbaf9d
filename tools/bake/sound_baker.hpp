#pragma once

#include <filesystem>
#include <string>

#include "bake/baker.hpp"

namespace bake {

struct SoundRecipe;

/// Turns sound recipes (`SoundRecipe`) into Ogg Vorbis effects: `Audios/Click.sound.yaml` becomes the asset
/// `Audios/Click`, the address the game plays by name. Each layer is synthesised by sox, the layers are
/// mixed and given their room, and the result is set to the level that every effect shares, with its peak
/// held well below full scale so that a crowd of effects at once still has headroom.
class SoundBaker : public Baker {
 public:
  /// The level of an effect's loudest 50 ms, in decibels of full scale, before its own `level`...
  static constexpr double kLoudness = -18;
  /// ...and the highest its peak may reach.
  static constexpr double kCeiling = -6;

  std::string_view Name() const override { return "sound"; }
  void Plan(BakePlan& plan) override;

  /// The Ogg bytes of the recipe at `path`.
  static std::string Bake(const std::filesystem::path& path);
};

}  // namespace bake
