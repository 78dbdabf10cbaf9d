#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace engine {

/// The shapes of a tween's progress over time. Every ease maps 0 to 0 and 1 to 1; back and elastic
/// overshoot in between. Templates name them as written here ("OutQuad", "InOutSine").
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// What a tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The eased progress at `t`, which is clamped to [0, 1].
float Evaluate(Ease ease, float t);
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

/// Templates write an ease by its name.
void to_json(nlohmann::json& json, Ease ease);
void from_json(const nlohmann::json& json, Ease& ease);

}  // namespace engine
