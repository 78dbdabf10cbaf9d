/*
 * Keeps the groups in one vector, with a group's index as its id and the root at 0, and finds a
 * gain by multiplying along the parents. Groups are only appended, so ids stay valid. TransitionTo
 * records a start and a target for each known group, and Update moves the volumes between them
 * until the blend list is empty again.
 */
#include "engine/audio/mixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace engine {

Mixer::Mixer(Log& log, std::string rootName) : _log(log) { _groups.push_back({std::move(rootName), {}}); }

MixerGroupId Mixer::AddGroup(std::string name, MixerGroupId parent) {
  // Checked before the push, so a group cannot become its own parent and the walk in EffectiveGain
  // must end.
  if (!Contains(parent)) parent = Root();
  _groups.push_back({std::move(name), parent});
  return {Count() - 1};
}

std::optional<MixerGroupId> Mixer::FindGroup(std::string_view name) const {
  for (int i = 0; i < Count(); ++i) {
    if (_groups[i].name == name) return MixerGroupId{i};
  }
  return std::nullopt;
}

void Mixer::SetVolumeDb(MixerGroupId group, float decibels) {
  // Clamping would let a NaN through, and it would then spread to the gains of the groups below.
  if (!Contains(group) || std::isnan(decibels)) return;
  // Otherwise the next Update would overwrite the new volume.
  std::erase_if(_blend, [&](const Blend& blend) { return blend.group == group; });
  _groups[group.index].decibels = std::clamp(decibels, SilentDecibels, MaxDecibels);
}

void Mixer::SetMute(MixerGroupId group, bool muted) {
  if (Contains(group)) _groups[group.index].muted = muted;
}

float Mixer::DecibelsToGain(float decibels) {
  // The formula would still give 0.0001 at -80 dB; the cut makes it true silence. 20 dB gives 10
  // and -20 dB gives 0.1.
  if (decibels <= SilentDecibels) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

float Mixer::EffectiveGain(MixerGroupId group) const {
  if (!Contains(group)) group = Root();
  float gain = 1.0f;
  // Parents always come before their children, so the walk ends at the root.
  for (;;) {
    const Group& at = _groups[group.index];
    if (at.muted) return 0.0f;
    gain *= DecibelsToGain(at.decibels);
    if (group == Root()) return gain;
    group = at.parent;
  }
}

void Mixer::TransitionTo(const MixerSnapshot& snapshot, float seconds) {
  _blend.clear();
  for (const auto& volume : snapshot.Volumes()) {
    const auto group = FindGroup(volume.group);
    if (!group) {
      _log.Warning("Mixer snapshot '{}' names the unknown group '{}'", snapshot.Name(), volume.group);
      continue;
    }
    _blend.push_back({*group, VolumeDb(*group), std::clamp(volume.decibels, SilentDecibels, MaxDecibels)});
  }
  _snapshot = snapshot.Name();
  _blendSeconds = seconds > 0.0f ? seconds : 0.0f;  // Also for a time that is not a number.
  _blendElapsed = 0.0f;
  // Finished here because Update divides by the blend time, which must be positive while blends
  // remain.
  if (_blendSeconds <= 0.0f) {
    ApplyBlend(1.0f);
    _blend.clear();
  }
}

void Mixer::Update(float unscaledSeconds) {
  // Written as a negated comparison so that NaN is refused too.
  if (_blend.empty() || !(unscaledSeconds > 0.0f)) return;
  _blendElapsed += unscaledSeconds;
  const float progress = std::min(_blendElapsed / _blendSeconds, 1.0f);
  ApplyBlend(progress);
  if (progress >= 1.0f) _blend.clear();
}

void Mixer::ApplyBlend(float progress) {
  // Blending in decibels sounds even: a fade spends as long on each step of loudness.
  for (const auto& blend : _blend) {
    _groups[blend.group.index].decibels = blend.from + (blend.to - blend.from) * progress;
  }
}

MixerSnapshot Mixer::Capture(std::string name) const {
  MixerSnapshot snapshot(std::move(name));
  for (const auto& group : _groups) snapshot.Set(group.name, group.decibels);
  return snapshot;
}

}  // namespace engine
