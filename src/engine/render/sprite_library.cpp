#include "engine/render/sprite_library.hpp"

#include <cstdint>
#include <span>

#include "engine/assets/asset_catalogue.hpp"
#include "engine/core/log.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"

namespace engine {

struct SpriteLibrary::Entry {
  bool done = false;
  std::shared_ptr<const Sprite> sprite;
};

SpriteLibrary::SpriteLibrary(Renderer& renderer, AssetCatalogue& catalogue, Log& log, SpriteLibraryOptions options)
    : _renderer(renderer),
      _catalogue(catalogue),
      _log(log),
      _options(options),
      _atlas(std::make_shared<Atlas>(renderer, options.pageSize)),
      _self(std::make_shared<SpriteLibrary*>(this)) {}

SpriteLibrary::~SpriteLibrary() { *_self = nullptr; }

void SpriteLibrary::Load(std::string_view address, const Handle& owner, Callback callback) {
  auto found = _entries.find(address);
  if (found != _entries.end() && found->second->done) {
    _answers.emplace_back(owner, std::move(callback), found->second->sprite);
    return;
  }
  std::shared_ptr<Entry> entry = found != _entries.end() ? found->second : std::make_shared<Entry>();
  if (found == _entries.end()) _entries.emplace(std::string(address), entry);
  // Every caller asks the catalogue, which answers in order; the first answer decodes for all.
  _catalogue.LoadBytes(address, owner,
                       [self = _self, entry, name = std::string(address),
                        callback = std::move(callback)](const Loaded<AssetBytes>& loaded) {
                         SpriteLibrary* library = *self;
                         if (!library) return;
                         if (!entry->done) {
                           entry->done = true;
                           if (!loaded) {
                             library->_log.Error("The picture {} did not load: {}", name, loaded.error);
                           } else {
                             try {
                               const auto bytes = loaded.asset->Data();
                               entry->sprite = library->MakeSprite(
                                   Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
                             } catch (const std::exception& error) {
                               library->_log.Error("The picture {} cannot be shown: {}", name, error.what());
                             }
                           }
                         }
                         if (callback) callback(entry->sprite);
                       });
}

void SpriteLibrary::Update() {
  auto answers = std::move(_answers);
  _answers.clear();
  for (auto& [owner, callback, sprite] : answers)
    if (owner.Alive() && callback) callback(sprite);
}

std::shared_ptr<const Sprite> SpriteLibrary::Find(std::string_view address) const {
  auto found = _entries.find(address);
  return found != _entries.end() ? found->second->sprite : nullptr;
}

std::shared_ptr<const Sprite> SpriteLibrary::Add(std::string address, const Bitmap& picture) {
  auto entry = std::make_shared<Entry>();
  entry->done = true;
  entry->sprite = MakeSprite(picture);
  _entries[std::move(address)] = entry;
  return entry->sprite;
}

int SpriteLibrary::AtlasPageCount() const { return _atlas->PageCount(); }

std::shared_ptr<const Sprite> SpriteLibrary::MakeSprite(const Bitmap& picture) {
  if (picture.Empty()) throw std::invalid_argument("the picture is empty");
  const float perUnit = _options.pixelsPerUnit;
  if (picture.Width() > _options.largestPacked || picture.Height() > _options.largestPacked ||
      picture.Width() > _options.pageSize - 2 || picture.Height() > _options.pageSize - 2) {
    auto texture = std::make_shared<Texture>(_renderer.CreateTexture(picture));
    return std::make_shared<Sprite>(Sprite::FromTexture(std::move(texture), {0.5f, 0.5f}, perUnit));
  }
  const AtlasRegion region = _atlas->Add(picture);
  _atlas->Upload();
  // The sprite shares ownership of the whole atlas, whose pages never move.
  std::shared_ptr<const Texture> page(_atlas, &_atlas->Page(region.page));
  Sprite sprite = Sprite::FromRegion(page, region.pixels, {0.5f, 0.5f}, perUnit);
  sprite.uv = region.uv;
  return std::make_shared<Sprite>(std::move(sprite));
}

}  // namespace engine
