/*
 * Keeps one entry per group name; replacing a volume leaves the entry at its place in the list.
 */
#include "engine/audio/mixer_snapshot.hpp"

namespace engine {

MixerSnapshot& MixerSnapshot::Set(std::string group, float decibels) {
  for (auto& volume : _volumes) {
    if (volume.group == group) {
      volume.decibels = decibels;
      return *this;
    }
  }
  _volumes.push_back({std::move(group), decibels});
  return *this;
}

}  // namespace engine
