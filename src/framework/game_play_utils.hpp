#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {
class PlayerPaths;
class Random;
}  // namespace engine

namespace stelvane {

enum class RewardType : int;

/// Small helpers that several parts of the game share.
namespace GamePlayUtils {

/// The index of one of `weights`, drawn in proportion to its weight. Negative weights are skipped but lower
/// the total; a weight of 0 is never chosen. Throws std::invalid_argument for lists of different lengths,
/// empty lists, or a total that is not above 0.
std::size_t GetIndexByWeight(std::span<const int> weights, std::size_t valueCount, engine::Random& random);
/// The same for a given draw `unit` in [0, 1).
std::size_t IndexForDraw(std::span<const int> weights, std::size_t valueCount, float unit);

/// One of `values`, drawn in proportion to its weight (see `GetIndexByWeight`).
template <typename T>
const T& GetValueByWeight(std::span<const int> weights, const std::vector<T>& values, engine::Random& random) {
  return values[GetIndexByWeight(weights, values.size(), random)];
}

/// The video cache folder, "<cache>/Files/v", made when it does not exist.
std::filesystem::path GetVideoCachePath(const engine::PlayerPaths& paths);

/// The reward of an item type: 1, 2 and 3 are gold, gems and a spell; anything else is none.
RewardType GetRewardType(int itemType);

/// The size of a spell's icon in a reward list.
glm::vec2 GetMagicIconFixedSize(int magicId);

}  // namespace GamePlayUtils
}  // namespace stelvane
