#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class Atlas;
class AssetCatalogue;
class Bitmap;
class Log;
class Renderer;

struct SpriteLibraryOptions {
  int pageSize = 2048;
  /// Pictures up to this size on both sides share atlas pages; larger ones get a texture of their own.
  int largestPacked = 512;
  float pixelsPerUnit = 100;
};

/// Turns pictures named by asset address into sprites: the bytes come from the asset catalogue, small
/// pictures are packed into shared atlas pages so that they batch together, and each address is decoded
/// once for the run. Answers never arrive inside the call that asks, cached or not: a first load answers from
/// the catalogue's update, a later one from `Update`, which the frame calls with the finished loads.
class SpriteLibrary {
 public:
  /// Null when the picture could not be loaded or decoded (the reason is in the log).
  using Callback = std::function<void(const std::shared_ptr<const Sprite>&)>;

  SpriteLibrary(Renderer& renderer, AssetCatalogue& catalogue, Log& log, SpriteLibraryOptions options = {});
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  /// Calls `callback` on a later catalogue update, unless `owner` has died by then.
  void Load(std::string_view address, const Handle& owner, Callback callback);
  /// Answers the loads of addresses that were already known.
  void Update();
  /// The sprite of an address that has finished loading, or null.
  std::shared_ptr<const Sprite> Find(std::string_view address) const;
  /// Places a picture made in code (or decoded elsewhere) under `address`, at once.
  std::shared_ptr<const Sprite> Add(std::string address, const Bitmap& picture);

  int AtlasPageCount() const;

 private:
  struct Entry;
  std::shared_ptr<const Sprite> MakeSprite(const Bitmap& picture);

  Renderer& _renderer;
  AssetCatalogue& _catalogue;
  Log& _log;
  SpriteLibraryOptions _options;
  std::shared_ptr<Atlas> _atlas;
  std::map<std::string, std::shared_ptr<Entry>, std::less<>> _entries;
  std::vector<std::tuple<Handle, Callback, std::shared_ptr<const Sprite>>> _answers;
  // Read by answers still in the catalogue's queue, which may outlast the library.
  std::shared_ptr<SpriteLibrary*> _self;
};

}  // namespace engine
