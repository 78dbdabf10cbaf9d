#pragma once

#include "bake/pcm_audio.hpp"

namespace bake {

/// How loud a sound is, in decibels of full scale (0 is the loudest sample a file can hold). Silence reads
/// as -200.
struct SoundLevels {
  /// The largest sample.
  double peak = -200;
  /// The mean power over the whole sound.
  double rms = -200;
  /// The mean power of its loudest stretch of `window` seconds: what the ear takes as a short sound's level.
  double loudest = -200;

  static SoundLevels Of(const PcmAudio& audio, double window = 0.05);
};

/// The largest jump between neighbouring frames of any channel, in full-scale units; with `wrapped` the
/// jump from the last frame back to the first counts too, as a looping sound plays it.
double LargestStep(const PcmAudio& audio, bool wrapped);
/// The jump from the last frame back to the first, which a loop plays at its seam.
double SeamStep(const PcmAudio& audio);

}  // namespace bake
