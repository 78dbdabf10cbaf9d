#pragma once

#include <glm/vec4.hpp>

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
  /// Keeps a colourless copy of every picture, for the interface's greyed look.
  bool greyCopies = true;
};

/// The game's pictures by asset address, for the world and the interface alike. The bytes come from the asset
/// catalogue, small pictures are packed into shared atlas pages so that they batch together, and each address
/// is decoded once for the run. Answers never arrive inside the call that asks, cached or not: a first load
/// answers from the catalogue's update, a later one from `Update`, which the frame calls with the finished
/// loads. Without a catalogue only pictures added in code are known.
class SpriteLibrary final : public SpriteSource {
 public:
  /// Null when the picture could not be loaded or decoded (the reason is in the log).
  using Callback = std::function<void(const Sprite*)>;

  explicit SpriteLibrary(Renderer& renderer, AssetCatalogue* catalogue = nullptr, Log* log = nullptr,
                         SpriteLibraryOptions options = {});
  ~SpriteLibrary() override;
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  /// Calls `callback` on a later frame, unless `owner` has died by then.
  void Load(std::string_view address, const Handle& owner, Callback callback);
  /// Answers the loads of addresses that were already known.
  void Update();
  /// The sprite of an address that has finished loading; null otherwise, and an unknown address starts loading.
  const Sprite* FindSprite(std::string_view address) override;
  /// The same, without starting a load.
  const Sprite* Find(std::string_view address) const;
  /// Places a picture made in code (or decoded elsewhere) under `address`, at once. `border` is left, bottom,
  /// right, top in pixels, for nine-slicing.
  const Sprite& Add(std::string address, const Bitmap& picture, glm::vec4 border = {0, 0, 0, 0});

  /// The picture with its colour taken out, by luminance; alpha is kept.
  static Bitmap Desaturate(const Bitmap& picture);
  /// The nine-slice border (left, bottom, right, top, in pixels) of a picture, for when it loads; one that
  /// has loaded already takes it at once.
  void SetBorder(std::string address, glm::vec4 border);
  int AtlasPageCount() const;

 private:
  struct Entry;
  void MakeSprite(Entry& entry, const Bitmap& picture, glm::vec4 border);
  void Decode(Entry& entry, const std::string& address, std::span<const std::byte> bytes);

  Renderer& _renderer;
  AssetCatalogue* _catalogue;
  Log* _log;
  SpriteLibraryOptions _options;
  // The grey atlas receives the same sizes in the same order, so each grey copy lands where its colour does.
  std::shared_ptr<Atlas> _atlas, _greyAtlas;
  std::map<std::string, std::shared_ptr<Entry>, std::less<>> _entries;
  std::map<std::string, glm::vec4, std::less<>> _borders;
  std::vector<std::tuple<Handle, Callback, std::shared_ptr<Entry>>> _answers;
  // Read by answers still in the catalogue's queue, which may outlast the library.
  std::shared_ptr<SpriteLibrary*> _self;
  SlotTable _slots;
  Lifetime _lifetime{_slots};
};

}  // namespace engine
