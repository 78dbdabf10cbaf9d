#pragma once

#include <nlohmann/json.hpp>

#include <vector>

namespace engine {

/// A hand-drawn ease: keys of time and value joined by cubic Hermite segments with the keys' tangents.
/// Before the first key it holds the first value and after the last the last one. A designer draws one
/// when none of the named eases fits; it need not start at 0 or end at 1.
class EaseCurve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  EaseCurve() = default;
  /// Sorts the keys by time.
  explicit EaseCurve(std::vector<Key> keys);
  /// A straight line from (0, 0) to (1, 1), with tangents 1.
  static EaseCurve Linear();

  float Evaluate(float t) const;
  const std::vector<Key>& Keys() const { return _keys; }

 private:
  std::vector<Key> _keys;
};

/// Written as a list of keys, each [time, value] or [time, value, inTangent, outTangent], or
/// {time, value, in, out}.
void from_json(const nlohmann::json& json, EaseCurve& curve);
void to_json(nlohmann::json& json, const EaseCurve& curve);

}  // namespace engine
