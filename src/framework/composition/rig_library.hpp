#pragma once

#include "engine/animation/skeleton_library.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AssetCatalogue;
class Log;
}  // namespace engine

namespace stelvane {

/// The rigs of the cast by asset address: read from the catalogue as skeleton texts and parsed once for
/// the run. A rig that cannot be read is reported in the log with its address and the part that is wrong.
class RigLibrary final : public engine::SkeletonLibrary {
 public:
  RigLibrary(engine::AssetCatalogue& assets, engine::Log& log);

  std::shared_ptr<const engine::SkeletonData> FindSkeleton(std::string_view address) override;
  bool LoadSkeleton(std::string_view address, const engine::Handle& owner, Callback callback) override;

 private:
  engine::AssetCatalogue& _assets;
  engine::Log& _log;
  std::map<std::string, std::shared_ptr<const engine::SkeletonData>, std::less<>> _loaded;
};

}  // namespace stelvane
