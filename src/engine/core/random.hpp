#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The game's one random source, seeded, so one seed and one input give one run.
/// An integer range excludes its upper bound; a real range includes both ends.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : _engine(seed) {}

  void Seed(std::uint64_t seed) { _engine.seed(seed); }
  /// An integer in [min, max); `min` when the range is empty.
  int Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(_engine);
  }
  /// A real number in [min, max].
  float Range(float min, float max) {
    if (max <= min) return min;
    const double unit = static_cast<double>(_engine() - std::mt19937_64::min()) /
                        static_cast<double>(std::mt19937_64::max() - std::mt19937_64::min());
    return static_cast<float>(min + (max - min) * unit);
  }
  /// A real number in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }
  std::uint64_t Next() { return _engine(); }

 private:
  std::mt19937_64 _engine;
};

}  // namespace engine
