/*
 * Fills an in-memory catalogue from the boss table and hands its bosses out one by one, with the
 * record of used ones kept in the save data. `_infos` owns the rows in table order, while `_index`
 * points to the same rows by id and serves the lookups and the handing out. The load answers
 * through a callback that sets either `_loaded` or `_failure`, and Initialize waits for one of the
 * two. The catalogue has to be in before a boss is asked for, since an empty index looks just like
 * a used-up roster.
 */
#include "battle/quorath/quorath_system.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/assets/asset_catalogue.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "framework/config/binary_extension.hpp"
#include "framework/config/config_read_error.hpp"
#include "framework/config/config_table.hpp"
#include "framework/save/save_system.hpp"

namespace stelvane {

namespace {
// The user system saves the player's type under this key: 0 for A (also when absent), 1 for B.
constexpr const char* kUserTypeKey = "utype";
constexpr int kUserB = 1;
}  // namespace

QuorathSystem::QuorathSystem() = default;
QuorathSystem::~QuorathSystem() = default;

std::string QuorathSystem::UsedKey(int quorathId) { return fmt::format("qo_used_state_{}", quorathId); }

Routine QuorathSystem::Initialize() {
  LoadConfig(nullptr);
  co_await Until([this] { return _loaded || !_failure.empty(); });
  if (!_failure.empty()) throw ConfigReadError(_failure);
}

void QuorathSystem::LoadConfig(std::function<void()> completion) {
  if (!_lifetime) _lifetime = std::make_unique<engine::Lifetime>(*_slots);
  _assets->LoadBytes(kConfigAddress, _lifetime->GetHandle(),
                     [this, completion = std::move(completion)](const engine::Loaded<engine::AssetBytes>& loaded) {
                       try {
                         if (!loaded) throw ConfigReadError(fmt::format("it did not load: {}", loaded.error));
                         // A fault in a row, a repeated id included, is thrown out of ReadRecords
                         // into the catch below, so `_loaded` stays false and `completion` is not
                         // called.
                         ConfigTable::ReadRecords(loaded.asset->Data(), [this](ByteReader& row) { ParseData(row); });
                       } catch (const ConfigReadError& error) {
                         _failure = fmt::format("the table {} is unusable: {}", kConfigAddress, error.what());
                         _log->Error("{}", _failure);
                         return;
                       }
                       _loaded = true;
                       if (completion) completion();
                     });
}

void QuorathSystem::ParseData(ByteReader& record) {
  auto info = std::make_unique<QuorathInfo>();
  info->QuorathId = BinaryExtension::Read7BitEncodedInt32(record);
  info->QuorathType = BinaryExtension::Read7BitEncodedInt32(record);
  info->StageBackgroundName = BinaryExtension::ReadString(record);
  info->MainBGM = BinaryExtension::ReadString(record);
  info->BattleBGM = BinaryExtension::ReadString(record);
  info->HitSounds = BinaryExtension::ReadIntArray(record);
  // Tested before the insert because `emplace` on a map silently keeps the old entry when the key
  // exists.
  if (_index.contains(info->QuorathId)) {
    throw ConfigReadError(fmt::format("the Quorath id {} appears twice", info->QuorathId));
  }
  // The index takes the raw pointer before `info` is moved from. The row itself stays where it is
  // when `_infos` grows, so the pointer remains valid.
  _index.emplace(info->QuorathId, info.get());
  _infos.push_back(std::move(info));
}

const QuorathInfo& QuorathSystem::GetQuorathInfo(int quorathId) const {
  const auto it = _index.find(quorathId);
  if (it == _index.end()) throw std::out_of_range(fmt::format("no Quorath {} in {}", quorathId, kConfigAddress));
  return *it->second;
}

// Any saved value other than 1 counts as type A, not just 0.
bool QuorathSystem::IsUserB() const { return _saveSystem->LoadInt(kUserTypeKey, 0) == kUserB; }

std::vector<const QuorathInfo*> QuorathSystem::Candidates() const {
  const int wanted = IsUserB() ? 1 : 0;
  std::vector<const QuorathInfo*> candidates;
  // The index is ordered by id, which is the order of handing out.
  for (const auto& [id, info] : _index) {
    if (info->QuorathType == wanted) candidates.push_back(info);
  }
  return candidates;
}

const QuorathInfo* QuorathSystem::GetNextQuorath() {
  for (const QuorathInfo* info : Candidates()) {
    // The key's presence is the mark; its value is not read. With candidates 1, 2 and 3 and a key
    // for 1, boss 2 is marked and returned, and the next call gives 3.
    if (_saveSystem->HasKey(UsedKey(info->QuorathId))) continue;
    _saveSystem->SaveBool(UsedKey(info->QuorathId), true);
    return info;
  }
  return nullptr;
}

bool QuorathSystem::HasAvailableQuorath() const {
  const auto candidates = Candidates();
  return std::ranges::any_of(
      candidates, [this](const QuorathInfo* info) { return !_saveSystem->HasKey(UsedKey(info->QuorathId)); });
}

int QuorathSystem::GetQuorathHitSound(int quorathId) {
  const auto& sounds = GetQuorathInfo(quorathId).HitSounds;
  // An empty list has no element to index, so it must be answered before the draw.
  if (sounds.empty()) return 0;
  return sounds[static_cast<std::size_t>(_random->Range(0, static_cast<int>(sounds.size())))];
}

}  // namespace stelvane
