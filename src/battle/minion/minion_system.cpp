/*
 * Reads the minion table at start-up and answers lookups by id from it. Initialize turns the
 * callback of LoadConfig into something a routine can wait for, and ParseData files each record.
 * The list owns the entries and keeps their order, while the map only points at them.
 */
#include "battle/minion/minion_system.hpp"

#include <fmt/format.h>

#include "engine/assets/asset_bytes.hpp"
#include "engine/core/log.hpp"
#include "framework/composition/game_halt.hpp"
#include "framework/config/binary_extension.hpp"
#include "framework/config/config_read_error.hpp"
#include "framework/config/config_table.hpp"
#include "framework/resources/res_system.hpp"

namespace stelvane {

Routine MinionSystem::Initialize() {
  // Empty while the load runs, then true or false. It is shared so that it lives as long as the
  // callback or the wait condition still holds it.
  const auto result = std::make_shared<std::optional<bool>>();
  LoadConfig([result](bool loaded) { *result = loaded; });
  co_await Until([result] { return result->has_value(); });
  if (!**result) _gameHalt->Stop(fmt::format("the table {} is missing or damaged", MinionConfigAddress));
}

void MinionSystem::LoadConfig(std::function<void(bool loaded)> onCompleted) {
  _resSystem->LoadAsync<engine::AssetBytes>(MinionConfigAddress, [this, onCompleted = std::move(onCompleted)](
                                                                     std::shared_ptr<const engine::AssetBytes> bytes) {
    bool loaded = false;
    if (bytes) {  // a failed load was logged by the asset layer
      try {
        // ParseData's own errors are caught below too, so one bad row makes the whole load report
        // false.
        ConfigTable::ReadRecords(bytes->Data(), [this](ByteReader& record) { ParseData(record); });
        loaded = true;
      } catch (const ConfigReadError& error) {
        _log->Error("The table {} is damaged: {}", MinionConfigAddress, error.what());
      }
    }
    // Called on failure as well, or Initialize would wait forever.
    if (onCompleted) onCompleted(loaded);
  });
}

void MinionSystem::ParseData(ByteReader& record) {
  auto info = std::make_unique<MinionInfo>();
  // The reads follow the order of the fields in the record; swapping two of them would misread
  // everything after.
  info->Id = BinaryExtension::Read7BitEncodedInt32(record);
  info->MinionType = BinaryExtension::Read7BitEncodedInt32(record);
  info->BaseSpeed = BinaryExtension::Read7BitEncodedInt32(record);
  info->BaseScale = BinaryExtension::ReadFloat(record);
  info->SizeChange = BinaryExtension::ReadFloat(record);
  info->HitSpeedChange = BinaryExtension::ReadFloat(record);
  const std::vector<std::int32_t> angles = BinaryExtension::ReadIntArray(record);
  // The length comes from the data, so it is checked before indexing. Angles beyond the second are
  // ignored.
  if (angles.size() < 2) {
    throw ConfigReadError(fmt::format("minion {} needs two move angles, not {}", info->Id, angles.size()));
  }
  info->MinMoveAngle = angles[0];
  info->MaxMoveAngle = angles[1];
  // Checked before anything is stored, since a duplicate would redirect the map entry while the
  // list kept both.
  if (_minionDict.contains(info->Id)) throw ConfigReadError(fmt::format("minion {} is listed twice", info->Id));
  // The pointer is taken before the move empties `info`. It stays valid when the list grows,
  // because only the unique_ptr moves, not the entry it owns.
  _minionDict[info->Id] = info.get();
  _minionList.push_back(std::move(info));
}

const MinionInfo* MinionSystem::GetMinion(int minionId) const {
  const auto it = _minionDict.find(minionId);
  return it == _minionDict.end() ? nullptr : it->second;
}

std::vector<const MinionInfo*> MinionSystem::GetMinionList() const {
  std::vector<const MinionInfo*> list;
  list.reserve(_minionList.size());
  for (const auto& info : _minionList) list.push_back(info.get());
  return list;
}

}  // namespace stelvane
