#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// A named set of group volumes that the mixer can blend to, such as a calm menu mix and a battle mix.
/// Groups it does not name keep whatever volume they have.
class MixerSnapshot {
 public:
  struct Volume {
    std::string group;
    float decibels;
  };

  explicit MixerSnapshot(std::string name) : _name(std::move(name)) {}

  /// Sets the group's volume in this snapshot; a second call for the same group replaces the first.
  MixerSnapshot& Set(std::string group, float decibels);

  const std::string& Name() const { return _name; }
  const std::vector<Volume>& Volumes() const { return _volumes; }

 private:
  std::string _name;
  std::vector<Volume> _volumes;
};

}  // namespace engine
