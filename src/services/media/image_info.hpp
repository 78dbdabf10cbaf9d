#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/resources/game_asset_info.hpp"
#include "framework/save/save_system.hpp"

namespace stelvane {

enum class ImageCategory : std::int32_t { Main = 1, BossBattle = 2 };
enum class ImageState : std::int32_t { None = 0, Loading = 1, Loaded = 2, Deleted = 3 };

/// One row of the picture table.
struct ImageConfig {
  std::int32_t ImageId = 0;
  std::string ImagePath;
  std::string ImageName;
  std::vector<std::int32_t> ImageCategory;
  std::int32_t SortingOrder = 0;
  std::int32_t IsBuiltin = 0;
};

/// A picture as the game holds it: one shared record per id, so every holder sees a state change at once.
class ImageInfo final : public GameAssetInfo {
 public:
  std::string GetAssetPath() const override { return ImagePath; }
  std::string GetAssetName() const override { return ImageName; }

  std::int32_t ImageId = 0;
  std::int32_t ActualImageId = 0;
  std::string ImageName;
  std::vector<stelvane::ImageCategory> ImageCategory;
  std::string ImagePath;
  std::int32_t Order = 0;
  ImageState State = ImageState::None;
  bool IsBuiltin = false;
};

/// The saved form of a picture.
struct ImageData {
  std::string ImageName;
  std::string ImagePath;
  std::vector<std::int32_t> Category;
  std::int32_t ActualImageId = 0;
  STELVANE_SAVED_FIELDS(ImageData, ImageName, ImagePath, Category, ActualImageId)
};

}  // namespace stelvane
