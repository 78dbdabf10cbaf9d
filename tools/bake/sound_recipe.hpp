#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bake {

/// A short sound effect written as layers of synthesised tone and noise, each shaped by its own envelope
/// and filters, mixed, then given room (reverb, echo). Read from a `.sound.yaml` file:
///
/// ```yaml
/// seconds: 0.3                 # the length of the effect before its room rings out
/// level: -3                    # optional: decibels below the level that every effect shares (0 to -12)
/// reverb: 40                   # optional: 0 to 100
/// echo: {delay: 0.12, decay: 0.4}
/// layers:
///   - wave: sine               # sine square triangle sawtooth trapezium | whitenoise pinknoise brownnoise
///     pitch: [880, 220]        # Hz; two values sweep from the first to the second
///     sweep: exponential       # or linear
///     start: 0.02              # seconds into the effect
///     seconds: 0.2             # the layer's length; to the end of the effect by default
///     attack: 0.005            # seconds of fade in
///     release: 0.15            # seconds of fade out at the layer's end
///     volume: -6               # decibels, against the other layers
///     lowpass: 3000            # Hz
///     highpass: 200            # Hz
///     tremolo: [18, 60]        # speed in Hz, depth in percent
/// ```
struct SoundRecipe {
  struct Layer {
    std::string wave;
    std::vector<double> pitch;
    bool linearSweep = false;
    double start = 0;
    std::optional<double> seconds;
    double attack = 0;
    double release = 0;
    double volume = 0;
    std::optional<double> lowpass;
    std::optional<double> highpass;
    std::optional<std::pair<double, double>> tremolo;
  };
  struct Echo {
    double delay = 0;
    double decay = 0;
  };

  double seconds = 0;
  double level = 0;
  std::optional<double> reverb;
  std::optional<Echo> echo;
  std::vector<Layer> layers;

  /// Parses and checks the recipe text; throws BakeError or BakeErrors naming `path` and the line of each
  /// fault: an unknown field, a value out of its range, a layer that starts after the effect ends.
  static SoundRecipe Parse(const std::string& text, const std::filesystem::path& path);
  /// The length of one layer, which runs to the end of the effect unless it says otherwise.
  double LayerSeconds(const Layer& layer) const { return layer.seconds ? *layer.seconds : seconds - layer.start; }
};

}  // namespace bake
