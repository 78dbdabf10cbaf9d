#pragma once

#include <string>
#include <vector>

#include "framework/config/config_table_writer.hpp"

namespace stelvane {

/// One phase of a stage file for a test, with values that make a playable phase unless changed.
struct PhaseBytes {
  int type = 3;
  int quorath = 1;
  int image = 11;
  int nextImage = 0;
  int video = 12;
  int nextVideo = 0;
  int hitVideo = 0;
  std::string hp = "1.5K";
  int points = 2;
  std::vector<std::int32_t> moveInterval = {2, 4};
  std::vector<std::int32_t> spawnInterval = {1, 3};
  std::vector<std::int32_t> perWave = {2, 5};
  std::vector<std::int32_t> drops = {7};
  std::vector<std::int32_t> weights = {1};
};

/// A stage file of these phases, in the layout the stage system reads.
inline std::string StageBytes(const std::vector<PhaseBytes>& phases) {
  ConfigRecordWriter file;
  file.Int(static_cast<std::int32_t>(phases.size()));
  int position = 0;
  for (const PhaseBytes& p : phases) {
    file.Int(++position).Int(p.type).Int(p.quorath).Int(p.image).Int(p.nextImage).Int(p.video).Int(p.nextVideo);
    file.Int(p.hitVideo).String(p.hp).Int(p.points);
    for (int i = 0; i < p.points; ++i) file.Float(0.25f * static_cast<float>(i)).Float(0.5f);
    const std::vector<std::int32_t> minions = {1, 2};
    const std::vector<std::int32_t> start = {100};
    const std::vector<std::int32_t> none;
    file.IntArray(p.moveInterval).IntArray(minions).IntArray(p.spawnInterval).IntArray(p.perWave).Float(0.1f);
    file.IntArray(p.drops).IntArray(p.weights).String("250").String("3").IntArray(start).IntArray(none);
  }
  return std::string(file.Bytes().begin(), file.Bytes().end());
}

}  // namespace stelvane
