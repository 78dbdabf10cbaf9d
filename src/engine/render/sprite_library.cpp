/*
 * Loads pictures by address, decodes them and places them in atlas pages or in textures of their
 * own. Load either sends the request to the catalogue, whose answer runs Decode and MakeSprite, or
 * queues an answer for Update when the entry is already settled. Find and FindSprite only look at
 * settled entries, and Add settles one directly. Entries are shared between the map, the queued
 * answers and the catalogue callbacks, so an answer can still read its entry whatever happens to
 * the map.
 */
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

// `asked` means the catalogue has been asked; `done` means no more decoding will happen, whether
// it worked or not. A sprite can be used only when `done` is set, `failed` is not and it has a
// texture.
struct SpriteLibrary::Entry {
  bool asked = false;
  bool done = false;
  bool failed = false;
  Sprite sprite;
  // Own textures of a picture too large for the atlas.
  std::unique_ptr<Texture> texture, grey;
};

SpriteLibrary::SpriteLibrary(Renderer& renderer, AssetCatalogue* catalogue, Log* log, SpriteLibraryOptions options)
    : _renderer(renderer),
      _catalogue(catalogue),
      _log(log),
      _options(options),
      _atlas(std::make_shared<Atlas>(renderer, options.pageSize)),
      _greyAtlas(options.greyCopies ? std::make_shared<Atlas>(renderer, options.pageSize) : nullptr),
      _self(std::make_shared<SpriteLibrary*>(this)) {}

// Callbacks still held by the catalogue share `_self`; they find null there and return without
// touching the library or calling back.
SpriteLibrary::~SpriteLibrary() { *_self = nullptr; }

void SpriteLibrary::Load(std::string_view address, const Handle& owner, Callback callback) {
  auto found = _entries.find(address);
  std::shared_ptr<Entry> entry = found != _entries.end() ? found->second : std::make_shared<Entry>();
  if (found == _entries.end()) _entries.emplace(std::string(address), entry);
  // With no catalogue, an unknown address is settled without a texture and without `failed`, which
  // is why Update and Find test the texture as well. The error is logged only the first time,
  // since the entry is done afterwards.
  if (entry->done || !_catalogue) {
    if (!entry->done && _log) _log->Error("The picture {} is not known and there is no catalogue", address);
    entry->done = true;
    _answers.emplace_back(owner, std::move(callback), entry);
    return;
  }
  // Set before the request so that FindSprite, which may be called every frame, does not start
  // another load while this one is pending.
  entry->asked = true;
  // Every caller asks the catalogue, which answers in order; the first answer decodes for all.
  _catalogue->LoadBytes(address, owner,
                        [self = _self, entry, name = std::string(address),
                         callback = std::move(callback)](const Loaded<AssetBytes>& loaded) {
                          SpriteLibrary* library = *self;
                          if (!library) return;
                          if (!entry->done) {
                            if (loaded) {
                              library->Decode(*entry, name, loaded.asset->Data());
                            } else {
                              entry->done = entry->failed = true;
                              if (library->_log)
                                library->_log->Error("The picture {} did not load: {}", name, loaded.error);
                            }
                          }
                          if (callback) callback(entry->failed ? nullptr : &entry->sprite);
                        });
}

void SpriteLibrary::Decode(Entry& entry, const std::string& address, std::span<const std::byte> bytes) {
  // Set before the attempt, so a picture that cannot be decoded is not decoded again for the next
  // caller. Exceptions end here as `failed` and a log line.
  entry.done = true;
  try {
    auto border = _borders.find(address);
    MakeSprite(entry, Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}),
               border == _borders.end() ? glm::vec4(0) : border->second);
  } catch (const std::exception& error) {
    entry.failed = true;
    if (_log) _log->Error("The picture {} cannot be shown: {}", address, error.what());
  }
}

void SpriteLibrary::Update() {
  // The list is moved out first because a callback may call Load, which appends to `_answers`.
  // Such new answers wait for the next Update.
  auto answers = std::move(_answers);
  _answers.clear();
  for (auto& [owner, callback, entry] : answers)
    if (owner.Alive() && callback) callback(entry->failed || !entry->sprite.texture ? nullptr : &entry->sprite);
}

const Sprite* SpriteLibrary::Find(std::string_view address) const {
  auto found = _entries.find(address);
  if (found == _entries.end() || !found->second->done || found->second->failed) return nullptr;
  return found->second->sprite.texture ? &found->second->sprite : nullptr;
}

const Sprite* SpriteLibrary::FindSprite(std::string_view address) {
  if (const Sprite* sprite = Find(address)) return sprite;
  auto found = _entries.find(address);
  // An address that was asked for and failed is not asked for again here. The load has no
  // callback; the caller finds the sprite by calling again later.
  if (_catalogue && (found == _entries.end() || !found->second->asked)) Load(address, _lifetime.GetHandle(), nullptr);
  return nullptr;
}

const Sprite& SpriteLibrary::Add(std::string address, const Bitmap& picture, glm::vec4 border) {
  auto entry = std::make_shared<Entry>();
  // Runs before the map is touched and outside any try block, so an empty picture throws to the
  // caller and leaves the address as it was.
  MakeSprite(*entry, picture, border);
  entry->done = true;
  auto& slot = _entries[std::move(address)];
  slot = std::move(entry);
  return slot->sprite;
}

void SpriteLibrary::SetBorder(std::string address, glm::vec4 border) {
  auto found = _entries.find(address);
  if (found != _entries.end() && found->second->done) found->second->sprite.border = border;
  // Remembered for Decode, which looks the border up when the bytes arrive. The address is moved
  // only here, after the search above has used it.
  _borders[std::move(address)] = border;
}

int SpriteLibrary::AtlasPageCount() const { return _atlas->PageCount(); }

Bitmap SpriteLibrary::Desaturate(const Bitmap& picture) {
  Bitmap grey = picture;
  for (int y = 0; y < grey.Height(); ++y) {
    for (int x = 0; x < grey.Width(); ++x) {
      const Color8 c = grey.At(x, y);
      // The weights add up to 1000 and the 500 rounds to nearest, so white stays 255 and pure red,
      // 76245 before rounding, becomes 76.
      const auto luma = static_cast<std::uint8_t>((299 * c.r + 587 * c.g + 114 * c.b + 500) / 1000);
      grey.Set(x, y, Color8{luma, luma, luma, c.a});
    }
  }
  return grey;
}

void SpriteLibrary::MakeSprite(Entry& entry, const Bitmap& picture, glm::vec4 border) {
  if (picture.Empty()) throw std::invalid_argument("the picture is empty");
  Sprite& sprite = entry.sprite;
  sprite = {};
  sprite.size = picture.Size();
  sprite.border = border;
  sprite.pixelsPerUnit = _options.pixelsPerUnit;
  // Both sides must pass both limits: with the default options a 600 by 100 picture gets its own
  // texture although its height would fit.
  const bool packed = picture.Width() <= _options.largestPacked && picture.Height() <= _options.largestPacked &&
                      picture.Width() <= _options.pageSize - 2 && picture.Height() <= _options.pageSize - 2;
  if (!packed) {
    entry.texture = std::make_unique<Texture>(_renderer.CreateTexture(picture));
    if (_greyAtlas) entry.grey = std::make_unique<Texture>(_renderer.CreateTexture(Desaturate(picture)));
    sprite.texture = entry.texture.get();
    sprite.greyTexture = entry.grey.get();
    return;
  }
  const AtlasRegion region = _atlas->Add(picture);
  _atlas->Upload();
  sprite.texture = &_atlas->Page(region.page);
  sprite.uv = {region.uv.x, region.uv.y, region.uv.Right(), region.uv.Bottom()};
  if (_greyAtlas) {
    const AtlasRegion grey = _greyAtlas->Add(Desaturate(picture));
    _greyAtlas->Upload();
    // One uv serves both textures, so the grey page is used only when the copy landed on the same
    // page number and pixels. Otherwise `greyTexture` stays null.
    if (grey.page == region.page && grey.pixels == region.pixels) sprite.greyTexture = &_greyAtlas->Page(grey.page);
  }
}

}  // namespace engine
