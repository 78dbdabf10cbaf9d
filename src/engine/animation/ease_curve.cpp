/*
 * Evaluates a curve through sorted keys and converts it to and from JSON. The constructor does the
 * sorting and Evaluate's binary search depends on it, which is why from_json builds a new curve
 * from its keys.
 */
#include "engine/animation/ease_curve.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {

EaseCurve::EaseCurve(std::vector<Key> keys) : _keys(std::move(keys)) {
  // Insertion keeps keys of equal time in the order written (a curve has a handful of keys).
  for (std::size_t i = 1; i < _keys.size(); ++i) {
    for (std::size_t j = i; j > 0 && _keys[j].time < _keys[j - 1].time; --j) std::swap(_keys[j], _keys[j - 1]);
  }
}

EaseCurve EaseCurve::Linear() { return EaseCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }

float EaseCurve::Evaluate(float t) const {
  if (_keys.empty()) return t;
  // Written as a negation so that NaN takes the first value too.
  if (!(t > _keys.front().time)) return _keys.front().value;
  if (t >= _keys.back().time) return _keys.back().value;
  // Here t lies between the first and last times, so `next` is neither begin nor end. Among keys
  // sharing a time, the last written becomes `a` from that time on, so two of them make a jump.
  const auto next =
      std::upper_bound(_keys.begin(), _keys.end(), t, [](float at, const Key& key) { return at < key.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float u = (t - a.time) / span;
  const float u2 = u * u, u3 = u2 * u;
  const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
  // Tangents are slopes per unit of time, so `span` scales them to the segment. Linear() at 0.5
  // gives 0 + 0.125 + 0.5 - 0.125 = 0.5.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void from_json(const nlohmann::json& json, EaseCurve& curve) {
  if (!json.is_array()) throw std::invalid_argument("a curve is a list of keys");
  std::vector<EaseCurve::Key> keys;
  for (const auto& entry : json) {
    EaseCurve::Key key;
    if (entry.is_array()) {
      if (entry.size() != 2 && entry.size() != 4) {
        throw std::invalid_argument("a curve key is [time, value] or [time, value, in, out]");
      }
      key.time = entry[0].get<float>();
      key.value = entry[1].get<float>();
      if (entry.size() == 4) {
        key.inTangent = entry[2].get<float>();
        key.outTangent = entry[3].get<float>();
      }
    } else if (entry.is_object()) {
      key.time = entry.at("time").get<float>();
      key.value = entry.at("value").get<float>();
      key.inTangent = entry.value("in", 0.0f);
      key.outTangent = entry.value("out", 0.0f);
    } else {
      throw std::invalid_argument("a curve key is a list or a map");
    }
    keys.push_back(key);
  }
  // Assigned once the whole list has been read, so a throw above leaves the old curve as it was.
  // Keys of two numbers keep tangents of 0 and are flat there.
  curve = EaseCurve(std::move(keys));
}

void to_json(nlohmann::json& json, const EaseCurve& curve) {
  json = nlohmann::json::array();
  for (const auto& key : curve.Keys()) json.push_back({key.time, key.value, key.inTangent, key.outTangent});
}

}  // namespace engine
