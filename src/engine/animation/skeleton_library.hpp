#pragma once

#include "engine/core/handle.hpp"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class SkeletonData;

/// Where skeleton components find the data that their templates name by address. The asset layer binds
/// one; it hands out data that is already loaded, or null, and may also load what is not.
class SkeletonLibrary {
 public:
  /// Receives the data, or null when it could not be loaded (the reason is in the log).
  using Callback = std::function<void(std::shared_ptr<const SkeletonData>)>;

  virtual ~SkeletonLibrary() = default;
  virtual std::shared_ptr<const SkeletonData> FindSkeleton(std::string_view address) = 0;
  /// Starts loading `address` and answers on a later frame, unless `owner` has died by then. False when this
  /// library only knows what is loaded already, and nothing will be called.
  virtual bool LoadSkeleton(std::string_view address, const Handle& owner, Callback callback) {
    (void)address;
    (void)owner;
    (void)callback;
    return false;
  }
};

}  // namespace engine
