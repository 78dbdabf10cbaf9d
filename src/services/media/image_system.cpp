/*
 * Keeps picture records that are built on demand from the saves or the picture table, and runs
 * downloads that change their state. Initialize fills the table and its order; lookups go to the
 * cache first, then the save, then the table. A picture has two save entries, one for its state
 * and one for its record, and choosing an available picture depends on both. Downloads change the
 * shared record and the saves together, and a set of ids keeps one picture from being fetched
 * twice at a time.
 */
#include "services/media/image_system.hpp"

#include <algorithm>

#include "engine/assets/asset_bytes.hpp"
#include "engine/core/format.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_halt.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/config/binary_extension.hpp"
#include "framework/config/config_read_error.hpp"
#include "framework/config/config_table.hpp"
#include "framework/resources/res_system.hpp"
#include "framework/save/save_system.hpp"
#include "framework/utils/zr_logger.hpp"

namespace stelvane {

namespace {
std::string Fill(std::string_view pattern, const std::vector<std::string>& arguments) {
  return ZRLogger::FormatOrKeep(pattern, arguments);
}
}  // namespace

std::string ImageSystem::Address(const ImageInfo& info, std::int32_t kind) {
  // Path "a", name "b" and kind 1 fill the template as "img/a/1/b"; the kind stands between path
  // and name.
  return Fill(AddressTemplate, {info.ImagePath, std::to_string(kind), info.ImageName});
}
// The state is keyed by path and name, not by id, so two ids with the same path and name share one
// download state. RecordKey goes by id.
std::string ImageSystem::StateKey(const std::string& path, const std::string& name) {
  return Fill(ImageStateKey, {path, name});
}
std::string ImageSystem::RecordKey(std::int32_t imageId) { return Fill(ImageKey, {std::to_string(imageId)}); }

std::map<std::int32_t, ImageConfig> ImageSystem::ParseTable(std::span<const std::byte> bytes) {
  std::map<std::int32_t, ImageConfig> rows;
  ConfigTable::ReadRecords(bytes, [&rows](ByteReader& record) {
    ImageConfig row;
    // Each read advances the reader, so these lines must keep the order of the fields in the
    // stored record.
    row.ImageId = BinaryExtension::Read7BitEncodedInt32(record);
    row.ImagePath = BinaryExtension::ReadString(record);
    row.ImageName = BinaryExtension::ReadString(record);
    row.ImageCategory = BinaryExtension::ReadIntArray(record);
    row.SortingOrder = BinaryExtension::Read7BitEncodedInt32(record);
    row.IsBuiltin = BinaryExtension::Read7BitEncodedInt32(record);
    // Copied first because the row is moved into the map in the next statement, and the error
    // message still needs the id.
    const std::int32_t id = row.ImageId;
    if (!rows.emplace(id, std::move(row)).second) {
      throw ConfigReadError("the picture " + std::to_string(id) + " is listed twice");
    }
  });
  return rows;
}

Routine ImageSystem::Initialize() {
  std::shared_ptr<const engine::AssetBytes> bytes;
  co_await _resSystem->LoadAsync<engine::AssetBytes>(std::string(ConfigAddress), bytes);
  std::string failure;
  if (!bytes) {
    failure = "it did not load";
  } else {
    try {
      // If parsing throws, the assignment does not happen and the table stays as it was.
      _imgBase = ParseTable(bytes->Data());
    } catch (const ConfigReadError& error) {
      failure = error.what();
    }
  }
  if (!failure.empty()) {
    // Without the table no boss picture can be found; stop where the player can see why.
    const std::string message = "The picture table " + std::string(ConfigAddress) + " cannot be used: " + failure;
    if (_halt) {
      _halt->Stop(message);
    } else {
      _log->Error("{}", message);
    }
    co_return;
  }
  // The map sorts by id, which loses the order of the file, so a second pass records it. Only the
  // first field is read, so ImageId must stay first in the record. The bytes have already been
  // parsed once without error, which is why this pass stands outside the try block.
  _tableOrder.clear();
  ConfigTable::ReadRecords(bytes->Data(), [this](ByteReader& record) {
    _tableOrder.push_back(BinaryExtension::Read7BitEncodedInt32(record));
  });
  // Set last, so it stays false on the failure path, which leaves the routine above.
  _tableLoaded = true;
}

const ImageConfig* ImageSystem::Row(std::int32_t imageId) const {
  const auto it = _imgBase.find(imageId);
  return it == _imgBase.end() ? nullptr : &it->second;
}

ImageState ImageSystem::GetImageState(const std::string& path, const std::string& name) const {
  const std::string key = StateKey(path, name);
  if (!_saveSystem->HasKey(key)) return ImageState::None;
  return static_cast<ImageState>(_saveSystem->LoadInt(key, 0));
}

// Builds a record at the first request and caches it. An unknown id gives null without being
// cached, so the same id can still be found once the table has been loaded.
std::shared_ptr<ImageInfo> ImageSystem::GetImage(std::int32_t imageId) {
  if (const auto cached = _imgDict.find(imageId); cached != _imgDict.end()) {
    // A record built from the save before the table was loaded had no row to take this flag from,
    // so the flag is refreshed at each lookup. The row is found by ActualImageId, which can differ
    // from the requested id.
    if (const ImageConfig* row = Row(cached->second->ActualImageId)) cached->second->IsBuiltin = row->IsBuiltin == 1;
    return cached->second;
  }
  const std::optional<ImageData> saved = _saveSystem->LoadObject<ImageData>(RecordKey(imageId));
  auto fromSaved = [&](ImageInfo& info) {
    info.ImageName = saved->ImageName;
    info.ImagePath = saved->ImagePath;
    info.ImageCategory.clear();
    for (const std::int32_t category : saved->Category) info.ImageCategory.push_back(ImageCategory(category));
    info.State = GetImageState(saved->ImagePath, saved->ImageName);
  };
  // A saved picture marked Deleted is not taken from its save alone: it goes on to the table
  // lookup, and gives null if the table has no such row.
  if (saved && GetImageState(saved->ImagePath, saved->ImageName) != ImageState::Deleted) {
    auto info = std::make_shared<ImageInfo>();
    info->ImageId = imageId;
    info->ActualImageId = saved->ActualImageId;
    fromSaved(*info);
    if (const ImageConfig* row = Row(saved->ActualImageId)) info->IsBuiltin = row->IsBuiltin == 1;
    _imgDict[imageId] = info;
    return info;
  }
  const ImageConfig* row = Row(imageId);
  if (!row) return nullptr;
  auto info = std::make_shared<ImageInfo>();
  info->ImageId = row->ImageId;
  info->ActualImageId = row->ImageId;
  info->ImageName = row->ImageName;
  info->ImagePath = row->ImagePath;
  info->Order = row->SortingOrder;
  info->IsBuiltin = row->IsBuiltin == 1;
  for (const std::int32_t category : row->ImageCategory) info->ImageCategory.push_back(ImageCategory(category));
  // Reached with a save only when its state is Deleted. Name, path, categories and state then come
  // from the save, while the order, the built-in flag and ActualImageId keep the row's values.
  if (saved) {
    fromSaved(*info);
  } else {
    info->State = GetImageState(info->ImagePath, info->ImageName);
  }
  _imgDict[imageId] = info;
  return info;
}

void ImageSystem::LoadThumbnailTexture(std::int32_t imageId, TextureCallback callback) {
  LoadTexture(imageId, ThumbnailKind, std::move(callback));
}
void ImageSystem::LoadTexture(std::int32_t imageId, TextureCallback callback) {
  LoadTexture(imageId, FullKind, std::move(callback));
}

void ImageSystem::LoadTexture(std::int32_t imageId, std::int32_t kind, TextureCallback callback) {
  const std::shared_ptr<ImageInfo> info = GetImage(imageId);
  if (!info) {
    // For an unknown id the callback runs at once, inside this call, with null.
    if (callback) callback(nullptr);
    return;
  }
  _resSystem->LoadSpriteAsync(Address(*info, kind), std::move(callback));
}

// Changes the record and the saved state together; setting info.State directly would lose the
// change at the next start. The record entry is not written here, so a finished picture also needs
// SaveImageData.
void ImageSystem::SetImageState(ImageInfo& info, ImageState state) {
  info.State = state;
  _saveSystem->SaveInt(StateKey(info.GetAssetPath(), info.GetAssetName()), static_cast<std::int32_t>(state));
}

// The state is left out because it has its own key; the order and the built-in flag are left out
// because they belong to the table.
void ImageSystem::SaveImageData(const ImageInfo& info) {
  ImageData data;
  data.ImageName = info.ImageName;
  data.ImagePath = info.ImagePath;
  for (const ImageCategory category : info.ImageCategory) data.Category.push_back(static_cast<std::int32_t>(category));
  data.ActualImageId = info.ActualImageId;
  _saveSystem->SaveObject(RecordKey(info.ImageId), data);
}

void ImageSystem::CompleteDownloadState(std::int32_t imageId) {
  const std::shared_ptr<ImageInfo> info = GetImage(imageId);
  if (!info) return;
  SetImageState(*info, ImageState::Loaded);
  SaveImageData(*info);
}

void ImageSystem::DownloadImage(std::int32_t imageId) {
  const std::shared_ptr<ImageInfo> info = GetImage(imageId);
  // Only Loaded and the set of running downloads hold a request back, so a picture in state None
  // or Deleted can be fetched again.
  if (!info || info->State == ImageState::Loaded || _downloadingImg.contains(imageId)) return;
  // Listed before the size is known, so a second request meanwhile does not start a second download.
  _downloadingImg.insert(imageId);
  const std::string address = Address(*info, FullKind);
  // The callbacks share ownership of the record, so it outlives the request; the system itself is
  // captured as a plain pointer and must still exist when they run.
  _resSystem->CheckIsDownloaded(address, [this, info, imageId, address](bool isLocal, std::int64_t size) {
    // A file that is already local ends here, with neither the start nor the completed signal.
    if (isLocal) {
      info->Progress = 1;
      SetImageState(*info, ImageState::Loaded);
      SaveImageData(*info);
      _downloadingImg.erase(imageId);
      return;
    }
    info->TotalSize = static_cast<std::int32_t>(size);
    _signalBus->Fire(ImageDownloadStartSignal{imageId});
    _resSystem->LoadAsync2<engine::AssetBytes>(
        address,
        [this, info, imageId](std::shared_ptr<const engine::AssetBytes>, bool success, const std::string& message) {
          if (success) {
            SetImageState(*info, ImageState::Loaded);
            SaveImageData(*info);
          } else {
            // Back to None, so the guard at the top lets a later request try again.
            SetImageState(*info, ImageState::None);
          }
          // Erased before the signal, so a listener sees IsDownloading as false and can ask for
          // the picture again at once.
          _downloadingImg.erase(imageId);
          _signalBus->Fire(ImageDownloadCompletedSignal{imageId, success, success ? std::string() : message});
        },
        [info](float progress) { info->Progress = progress; });
  });
}

// A row that matches several categories appears once, and an empty category list matches nothing.
// The pointers lead into the table map and are valid only until the table is replaced.
std::vector<const ImageConfig*> ImageSystem::FilterImage(std::span<const ImageCategory> categories) const {
  std::vector<const ImageConfig*> rows;
  for (const std::int32_t id : _tableOrder) {
    const ImageConfig* row = Row(id);
    if (!row) continue;
    const bool matches = std::any_of(categories.begin(), categories.end(), [row](ImageCategory category) {
      return std::find(row->ImageCategory.begin(), row->ImageCategory.end(), static_cast<std::int32_t>(category)) !=
             row->ImageCategory.end();
    });
    if (matches) rows.push_back(row);
  }
  return rows;
}

const ImageConfig* ImageSystem::GetAvailableImage(std::span<const ImageConfig* const> rows,
                                                  const std::set<std::int32_t>* excluded) const {
  std::vector<std::pair<std::size_t, const ImageConfig*>> sorted;
  for (const ImageConfig* row : rows) {
    if (row) sorted.emplace_back(sorted.size(), row);
  }
  // std::sort does not keep equal elements in order, so the original position breaks ties. Rows A,
  // B, C with orders 2, 1, 1 come out as B, C, A.
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    return a.second->SortingOrder != b.second->SortingOrder ? a.second->SortingOrder < b.second->SortingOrder
                                                            : a.first < b.first;
  });
  for (const auto& [index, row] : sorted) {
    if (excluded && excluded->contains(row->ImageId)) continue;
    // Both entries must exist for a picture to count as taken. A first download that failed leaves
    // a state entry but no record, so its row is still offered.
    if (!_saveSystem->HasKey(StateKey(row->ImagePath, row->ImageName)) ||
        !_saveSystem->HasKey(RecordKey(row->ImageId))) {
      return row;
    }
  }
  return nullptr;
}

bool ImageSystem::HasAvailableImage(std::span<const ImageCategory> categories,
                                    const std::set<std::int32_t>& excluded) const {
  const std::vector<const ImageConfig*> rows = FilterImage(categories);
  return GetAvailableImage(rows, &excluded) != nullptr;
}

}  // namespace stelvane
