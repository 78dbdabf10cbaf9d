#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/quorath/thumbnail_source.hpp"
#include "framework/engine_names.hpp"
#include "services/media/image_info.hpp"

namespace engine {
class Log;
class SignalBus;
struct Sprite;
}  // namespace engine

namespace stelvane {

class GameHalt;
class ResSystem;
class SaveSystem;

/// The catalogue of the boss pictures: the picture table, one shared record per picture, each picture's
/// download state in the saves, downloads of the full pictures and texture loads by address. A picture has
/// a thumbnail (kind 0), which is what the game shows, and the full picture (kind 1), which is what a
/// download fetches and what the state describes. It is also where the boss in battle gets its picture.
class ImageSystem final : public ThumbnailSource {
 public:
  using TextureCallback = std::function<void(std::shared_ptr<const engine::Sprite>)>;

  static constexpr std::string_view ConfigAddress = "ImageConfig";
  static constexpr std::string_view ImageKey = "img_{0}";
  static constexpr std::string_view ImageStateKey = "img_state_{0}_{1}";
  static constexpr std::string_view ImageSeqKey = "img_seq";
  static constexpr std::string_view ImageSaveKey = "img_save_{0}";
  static constexpr std::string_view AddressTemplate = "img/{0}/{1}/{2}";
  static constexpr std::int32_t ThumbnailKind = 0;
  static constexpr std::int32_t FullKind = 1;

  /// Loads and reads the picture table. A table that cannot be read stops the game with a message.
  Routine Initialize();
  /// Reads the table's records; throws ConfigReadError on a broken record or a repeated id.
  static std::map<std::int32_t, ImageConfig> ParseTable(std::span<const std::byte> bytes);
  bool IsTableLoaded() const { return _tableLoaded; }

  /// The shared record, or null when the id is neither saved nor in the table.
  std::shared_ptr<ImageInfo> GetImage(std::int32_t imageId);
  void LoadThumbnailTexture(std::int32_t imageId, TextureCallback callback) override;
  void LoadTexture(std::int32_t imageId, TextureCallback callback);
  void LoadTexture(std::int32_t imageId, std::int32_t kind, TextureCallback callback);

  /// Downloads the full picture unless it is loaded or already being downloaded.
  void DownloadImage(std::int32_t imageId);
  bool IsDownloading(std::int32_t imageId) const { return _downloadingImg.contains(imageId); }
  /// Marks the picture loaded and saves it, without downloading.
  void CompleteDownloadState(std::int32_t imageId);
  void SetImageState(ImageInfo& info, ImageState state);
  void SaveImageData(const ImageInfo& info);
  ImageState GetImageState(const std::string& path, const std::string& name) const;

  /// The table rows that have at least one of the categories, in table order.
  std::vector<const ImageConfig*> FilterImage(std::span<const ImageCategory> categories) const;
  /// The first row by sorting order that is not excluded and not yet fully saved; null when none.
  const ImageConfig* GetAvailableImage(std::span<const ImageConfig* const> rows,
                                       const std::set<std::int32_t>* excluded = nullptr) const;
  bool HasAvailableImage(std::span<const ImageCategory> categories, const std::set<std::int32_t>& excluded) const;

  static std::string Address(const ImageInfo& info, std::int32_t kind);
  static std::string StateKey(const std::string& path, const std::string& name);
  static std::string RecordKey(std::int32_t imageId);

 private:
  const ImageConfig* Row(std::int32_t imageId) const;

  Injected<ResSystem> _resSystem;
  Injected<SaveSystem> _saveSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<engine::Log> _log;
  Injected<GameHalt> _halt{kOptional};

  std::map<std::int32_t, ImageConfig> _imgBase;
  std::vector<std::int32_t> _tableOrder;
  std::map<std::int32_t, std::shared_ptr<ImageInfo>> _imgDict;
  std::set<std::int32_t> _downloadingImg;
  bool _tableLoaded = false;
};

}  // namespace stelvane
