#pragma once

#include <memory>
#include <string_view>

namespace engine {

class SkeletonData;

/// Where skeleton components find the data that their templates name by address. The asset layer binds
/// one; it hands out data that is already loaded, or null.
class SkeletonLibrary {
 public:
  virtual ~SkeletonLibrary() = default;
  virtual std::shared_ptr<const SkeletonData> FindSkeleton(std::string_view address) = 0;
};

}  // namespace engine
