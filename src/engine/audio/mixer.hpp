#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/mixer_snapshot.hpp"

namespace engine {

class Log;

/// A group of the mixer. The default one is the root.
struct MixerGroupId {
  int index = 0;
  friend bool operator==(MixerGroupId, MixerGroupId) = default;
};

/// The tree of mixer groups that every sound is routed through, such as Master > Music and Master > Sounds.
/// Each group has a volume in decibels and a mute; a sound's gain is the product over its group and every
/// group above it. Snapshots blend the volumes over unscaled time, so a paused game still fades.
class Mixer {
 public:
  /// At or below this volume a group is silent.
  static constexpr float SilentDecibels = -80.0f;
  static constexpr float MaxDecibels = 20.0f;

  explicit Mixer(Log& log, std::string rootName = "Master");

  MixerGroupId Root() const { return {}; }
  /// Adds a group under `parent` (the root when the parent is not a group of this mixer).
  MixerGroupId AddGroup(std::string name, MixerGroupId parent = {});
  /// The first group of that name, in the order they were added.
  std::optional<MixerGroupId> FindGroup(std::string_view name) const;
  bool Contains(MixerGroupId group) const { return group.index >= 0 && group.index < Count(); }
  int Count() const { return static_cast<int>(_groups.size()); }
  const std::string& Name(MixerGroupId group) const { return At(group).name; }
  /// The group above; the root answers itself.
  MixerGroupId Parent(MixerGroupId group) const { return At(group).parent; }

  /// Sets a volume at once, clamped to [SilentDecibels, MaxDecibels]; it ends any blend of that group.
  void SetVolumeDb(MixerGroupId group, float decibels);
  float VolumeDb(MixerGroupId group) const { return At(group).decibels; }
  void SetMute(MixerGroupId group, bool muted);
  bool IsMuted(MixerGroupId group) const { return At(group).muted; }
  /// The linear gain of the group's chain up to the root, 0 when any of them is muted or silent.
  float EffectiveGain(MixerGroupId group) const;

  /// Starts blending to the snapshot's volumes over `seconds` (at once when not positive). The blend goes
  /// from wherever the volumes are now, so a transition may interrupt another.
  void TransitionTo(const MixerSnapshot& snapshot, float seconds);
  /// Advances a blend by unscaled seconds.
  void Update(float unscaledSeconds);
  bool IsTransitioning() const { return !_blend.empty(); }
  /// The snapshot switched to last, empty before the first.
  const std::string& CurrentSnapshot() const { return _snapshot; }
  /// The volumes of every group now, as a snapshot of that name.
  MixerSnapshot Capture(std::string name) const;

  static float DecibelsToGain(float decibels);

 private:
  struct Group {
    std::string name;
    MixerGroupId parent;
    float decibels = 0.0f;
    bool muted = false;
  };
  struct Blend {
    MixerGroupId group;
    float from;
    float to;
  };

  const Group& At(MixerGroupId group) const { return _groups[Contains(group) ? group.index : 0]; }
  void ApplyBlend(float progress);

  Log& _log;
  std::vector<Group> _groups;
  std::vector<Blend> _blend;
  float _blendSeconds = 0.0f;
  float _blendElapsed = 0.0f;
  std::string _snapshot;
};

}  // namespace engine
