#include "framework/game_play_utils.hpp"

#include "engine/core/random.hpp"
#include "engine/storage/player_paths.hpp"
#include "progression/economy_types.hpp"

#include <cmath>
#include <limits>

namespace stelvane::GamePlayUtils {

std::size_t GetIndexByWeight(std::span<const int> weights, std::size_t valueCount, engine::Random& random) {
  // A draw in [0, 1): the inclusive real range of the random source, with its top end folded back in.
  float unit = random.Value();
  if (unit >= 1.0f) unit = std::nextafter(1.0f, 0.0f);
  return IndexForDraw(weights, valueCount, unit);
}

std::size_t IndexForDraw(std::span<const int> weights, std::size_t valueCount, float unit) {
  if (weights.size() != valueCount) {
    throw std::invalid_argument("weight array and value array is not the same length");
  }
  if (weights.empty()) throw std::invalid_argument("weight array and value array can not be null");
  long long total = 0;
  for (const int weight : weights) total += weight;
  if (total > std::numeric_limits<int>::max() || total < std::numeric_limits<int>::min()) {
    throw std::overflow_error("The sum of all weights overflows");
  }
  if (total <= 0) throw std::invalid_argument("The sum of all weights must be greater than 0.");
  const float scaled = unit * static_cast<float>(total);
  const long long target = std::min(static_cast<long long>(scaled), total - 1);
  long long sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] < 0) continue;
    sum += weights[i];
    if (target < sum) return i;
  }
  // Negative weights shortened the range; the last positive weight takes what is left.
  for (std::size_t i = weights.size(); i-- > 0;) {
    if (weights[i] > 0) return i;
  }
  return weights.size() - 1;
}

std::filesystem::path GetVideoCachePath(const engine::PlayerPaths& paths) {
  const std::filesystem::path folder = paths.Cache() / "Files" / "v";
  std::filesystem::create_directories(folder);
  return folder;
}

RewardType GetRewardType(int itemType) {
  switch (itemType) {
    case 1:
      return RewardType::Gold;
    case 2:
      return RewardType::Gem;
    case 3:
      return RewardType::Magic;
    default:
      return RewardType::None;
  }
}

glm::vec2 GetMagicIconFixedSize(int magicId) { return magicId == 4 ? glm::vec2(100, 100) : glm::vec2(150, 150); }

}  // namespace stelvane::GamePlayUtils
