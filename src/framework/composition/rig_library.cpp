/*
 * Turns rig texts into parsed skeletons and keeps them by address. The constructor gives the
 * catalogue a decoder, LoadSkeleton requests a rig and stores the result, and FindSkeleton looks
 * only at what is stored, so it returns null until a load has succeeded.
 */
#include "framework/composition/rig_library.hpp"

#include "engine/animation/skeleton_data.hpp"
#include "engine/assets/asset_catalogue.hpp"
#include "engine/core/log.hpp"

namespace stelvane {

RigLibrary::RigLibrary(engine::AssetCatalogue& assets, engine::Log& log) : _assets(assets), _log(log) {
  // The decoder captures nothing, so it does not depend on this library's lifetime. A parse error
  // becomes a null result with its reason in `error`.
  _assets.RegisterDecoder<engine::SkeletonData>(
      [](const engine::AssetBytes& bytes, std::string& error) -> std::shared_ptr<const engine::SkeletonData> {
        try {
          return engine::SkeletonData::Parse(bytes.Text());
        } catch (const engine::SkeletonDataError& failure) {
          error = failure.what();
          return nullptr;
        }
      });
}

std::shared_ptr<const engine::SkeletonData> RigLibrary::FindSkeleton(std::string_view address) {
  const auto found = _loaded.find(address);
  return found == _loaded.end() ? nullptr : found->second;
}

bool RigLibrary::LoadSkeleton(std::string_view address, const engine::Handle& owner, Callback callback) {
  _assets.Load<engine::SkeletonData>(address, owner,
                                     [this, address = std::string(address), callback = std::move(callback)](
                                         const engine::Loaded<engine::SkeletonData>& loaded) {
                                       if (loaded) {
                                         // The first result stays: loading the same address again
                                         // does not replace the stored skeleton.
                                         _loaded.try_emplace(address, loaded.asset);
                                       } else {
                                         _log.Error("The rig {} did not load: {}", address, loaded.error);
                                       }
                                       // Runs after the store, so the callback can already find
                                       // the rig, and runs after a failed load too.
                                       if (callback) callback(loaded.asset);
                                     });
  // Means that the request was made, not that the rig has loaded.
  return true;
}

}  // namespace stelvane
