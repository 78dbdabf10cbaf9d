/*
 * Reads the spell catalogue and the level tables, and drives unlocking, equipping and upgrading on
 * top of the saved values. Initialize must run first: it fills the catalogue, then settles the
 * slots one after another, and later calls look rows up in what it loaded. A saved level key is
 * what makes a spell unlocked, and a saved slot key names the equipped one; the catalogue rows
 * mirror both in memory. Level rows arrive asynchronously in chunks, so a lookup can come back
 * empty for a valid level whose chunk is not held. Won stages and currency changes come in as
 * signals and lead to unlocks and badge updates.
 */
#include "spells/magic_system.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_system.hpp"
#include "engine/assets/asset_bytes.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_halt.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/config/binary_extension.hpp"
#include "framework/config/config_read_error.hpp"
#include "framework/config/config_table.hpp"
#include "framework/constants/constant.hpp"
#include "framework/resources/res_system.hpp"
#include "framework/save/save_system.hpp"
#include "framework/user/user_system.hpp"
#include "framework/utils/big_number_utils.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_types.hpp"
#include "progression/red_point_system.hpp"
#include "spells/magic_upgrade_rows.hpp"

// The analytics service is written beside this one; until it is in the build its reports are dropped.
#if __has_include("services/analysis_system.hpp")
#include "services/analysis_system.hpp"
#define STELVANE_HAS_ANALYSIS_SYSTEM 1
#endif

namespace stelvane {

namespace {

// The patterns reach this function as ordinary arguments, which fmt cannot check at compile time,
// hence fmt::runtime. A pattern that asks for more arguments than it is given throws when it is
// used.
template <typename... Args>
std::string Fill(std::string_view pattern, Args... args) {
  return fmt::format(fmt::runtime(pattern), args...);
}

/// The slot whose behaviour base each spell id has.
std::optional<MagicGroupType> BehaviourSlotOf(int magicId) {
  // These ranges must agree with CreateMagicUpgradeInfo: a new spell id needs an entry in both, or
  // ParseMagicData or ParseMagicLevelData rejects its table.
  if (magicId >= 1 && magicId <= 4) return MagicGroupType::Primary;
  if (magicId >= 5 && magicId <= 8) return MagicGroupType::Secondary;
  if (magicId == 9) return MagicGroupType::UltimateSkill;
  return std::nullopt;
}

/// The outcome of a load that a routine waits for: none while pending.
using Pending = std::shared_ptr<std::optional<bool>>;

}  // namespace

// ---- Tables ----

int MagicSystem::ChunkOf(int level) { return (level - 1) / Constant::MagicLevelChunkSize; }

// Spell 6 gives "magic_lv_6". The key is part of the saved data, so a changed pattern would make
// unlocked spells look locked.
std::string MagicSystem::LevelKey(int magicId) { return Fill(MagicLevelKey, magicId); }

// The slot enters the key as its enum number, so renumbering MagicGroupType would attach saved
// choices to other slots.
std::string MagicSystem::CurrentKey(MagicGroupType magicGroupType) {
  return Fill(MagicCurrentKey, static_cast<int>(magicGroupType));
}

// Both kinds of failure, no bytes and a damaged record, end in onCompleted(false), because
// Initialize waits for an answer and would otherwise hang. Errors thrown by ParseMagicData are
// caught here too.
void MagicSystem::LoadMagicConfig(LoadResult onCompleted) {
  _resSystem->LoadAsync<engine::AssetBytes>(MagicConfigAddress, [this, onCompleted = std::move(onCompleted)](
                                                                    std::shared_ptr<const engine::AssetBytes> bytes) {
    bool loaded = false;
    if (bytes) {  // a failed load was logged by the asset layer
      try {
        ConfigTable::ReadRecords(bytes->Data(), [this](ByteReader& record) { ParseMagicData(record); });
        loaded = true;
      } catch (const ConfigReadError& error) {
        _log->Error("The table {} is damaged: {}", MagicConfigAddress, error.what());
      }
    }
    if (onCompleted) onCompleted(loaded);
  });
}

// The fields have no names in the record, so the reads must stay in the table's column order, and
// they are all done before the checks. A row is added only after it has passed them; one bad row
// fails the whole table.
void MagicSystem::ParseMagicData(ByteReader& record) {
  auto info = std::make_unique<MagicInfo>();
  info->Id = BinaryExtension::Read7BitEncodedInt32(record);
  const int group = BinaryExtension::Read7BitEncodedInt32(record);
  const int unlockType = BinaryExtension::Read7BitEncodedInt32(record);
  const std::vector<std::int32_t> unlockStages = BinaryExtension::ReadIntArray(record);
  info->MaxLevel = BinaryExtension::Read7BitEncodedInt32(record);

  // Checked before anything is stored, so that _magicDict and _magicList keep exactly one row for
  // an id.
  if (_magicDict.contains(info->Id)) throw ConfigReadError(fmt::format("spell {} is listed twice", info->Id));
  const auto slot = BehaviourSlotOf(info->Id);
  if (!slot) throw ConfigReadError(fmt::format("spell {} has no behaviour", info->Id));
  // The slot is fixed in code by the spell's behaviour, and the table may only confirm it. A row
  // that puts spell 6 anywhere but in Secondary is refused.
  if (group != static_cast<int>(*slot)) {
    throw ConfigReadError(
        fmt::format("spell {} is in slot {}, but its behaviour belongs to slot {}", info->Id, group, int(*slot)));
  }
  if (unlockType < 0 || unlockType > 2) {
    throw ConfigReadError(fmt::format("spell {} has the unknown unlock type {}", info->Id, unlockType));
  }
  info->MagicGroupType = *slot;
  info->UnlockType = static_cast<MagicUnlockType>(unlockType);
  if (info->UnlockType == MagicUnlockType::ByStage) {
    // Either of the first two elements may be picked below, depending on the user type, so both
    // must exist.
    if (unlockStages.size() < 2) {
      throw ConfigReadError(fmt::format("spell {} unlocks by stage but does not give two stages", info->Id));
    }
    // Element 0 is the stage for campaign players, element 1 for everyone else.
    info->UnlockStage = unlockStages[_userSystem->UserType() == UserType::UserB ? 0 : 1];
  }
  // A locked spell shows level 1 here although nothing is saved for it. SavedLevel returns 0 in
  // that case, so use HasSavedLevel, not CurrentLevel, to tell whether a spell is unlocked.
  info->CurrentLevel = _saveSystem->LoadInt(LevelKey(info->Id), 1);
  // The raw pointer is taken before the move empties `info`. It stays valid while _magicList
  // grows, because the vector moves the unique_ptrs and not the rows they own.
  _magicDict[info->Id] = info.get();
  _magicList.push_back(std::move(info));
}

void MagicSystem::LoadMagicLevelConfig(int magicId, int chunkId, LoadResult onCompleted) {
  std::string address = Fill(MagicUpgradeConfigAddress, magicId, chunkId);
  _resSystem->LoadAsync<engine::AssetBytes>(
      address, [this, magicId, chunkId, address,
                onCompleted = std::move(onCompleted)](std::shared_ptr<const engine::AssetBytes> bytes) {
        bool loaded = false;
        if (bytes) {
          try {
            // The table does not have to name its spell or chunk: both come from the address and
            // are passed on to the parser with the record.
            ConfigTable::ReadRecords(bytes->Data(), [this, magicId, chunkId](ByteReader& record) {
              ParseMagicLevelData(magicId, chunkId, record);
            });
            loaded = true;
          } catch (const ConfigReadError& error) {
            _log->Error("The table {} is damaged: {}", address, error.what());
          }
        }
        if (onCompleted) onCompleted(loaded);
      });
}

// Asks for the asset first because a spell's last chunk has no successor. That is an ordinary case
// here, not a failed load.
void MagicSystem::CheckAndLoadMagicLevelConfig(int magicId, int chunkId) {
  _resSystem->CheckAssetExist(Fill(MagicUpgradeConfigAddress, magicId, chunkId), [this, magicId, chunkId](bool exists) {
    if (exists) LoadMagicLevelConfig(magicId, chunkId, nullptr);
  });
}

void MagicSystem::ParseMagicLevelData(int magicId, int chunkId, ByteReader& record) {
  std::shared_ptr<MagicUpgradeInfo> row = CreateMagicUpgradeInfo(magicId);
  if (!row) throw ConfigReadError(fmt::format("spell {} has no level row", magicId));
  // Parsed before the chunk is looked up or made, so a row that throws does not leave an empty
  // chunk behind that would count as held.
  row->ParseData(record);
  std::vector<MagicUpgradeChunk>& chunks = _magicUpgradeChunkDict[magicId];
  auto chunk = std::find_if(chunks.begin(), chunks.end(),
                            [chunkId](const MagicUpgradeChunk& held) { return held.ChunkId == chunkId; });
  // insert may reallocate the vector, so the iterator is taken anew from its result.
  if (chunk == chunks.end()) chunk = chunks.insert(chunks.end(), MagicUpgradeChunk{chunkId, {}});
  chunk->UpgradeInfos.push_back(std::move(row));
}

// The concrete type decides how ParseData reads the record. An unknown id gives null, which
// ParseMagicLevelData turns into a read error.
std::shared_ptr<MagicUpgradeInfo> MagicSystem::CreateMagicUpgradeInfo(int magicId) {
  switch (magicId) {
    case 1:
      return std::make_shared<FireBallUpgradeInfo>();
    case 2:
      return std::make_shared<IceSpikeUpgradeInfo>();
    case 3:
      return std::make_shared<WindBladeUpgradeInfo>();
    case 4:
      return std::make_shared<LaserBeamUpgradeInfo>();
    case 5:
      return std::make_shared<RingOfFireUpgradeInfo>();
    case 6:
      return std::make_shared<MagicMissileUpgradeInfo>();
    case 7:
      return std::make_shared<AirBurstUpgradeInfo>();
    case 8:
      return std::make_shared<FrostAreaUpgradeInfo>();
    case 9:
      return std::make_shared<BlackHoleUpgradeInfo>();
    default:
      return nullptr;
  }
}

// ---- Start-up, unlock and equipment ----

Routine MagicSystem::Initialize() {
  _signalBus->Subscribe<StageWonSignal>(this, &MagicSystem::OnStageWon);
  _signalBus->Subscribe<CurrencyValueChangedSignal>(this, &MagicSystem::OnCurrencyValueChanged);

  // The result is shared with the callback, which can run while this routine is suspended. An
  // empty optional means still pending, so a failure also ends the wait.
  const Pending catalogue = std::make_shared<std::optional<bool>>();
  LoadMagicConfig([catalogue](bool loaded) { *catalogue = loaded; });
  co_await Until([catalogue] { return catalogue->has_value(); });
  if (!**catalogue) {
    // Without spells there is no battle to play: stop visibly rather than wait on the loading screen.
    _gameHalt->Stop(fmt::format("the table {} is missing or damaged", MagicConfigAddress));
    co_return;
  }
  // The slots need the catalogue, since GetGroupList would find no rows before it is loaded.
  co_await InitMagicLevelConfig(MagicGroupType::Primary);
  co_await InitMagicLevelConfig(MagicGroupType::Secondary);
  co_await InitMagicLevelConfig(MagicGroupType::UltimateSkill);
}

// A slot with a saved choice only restores its equipped flag. A slot without one first gives its
// freely available spells level 1 and equips the first in catalogue order. Both paths then load
// the level rows of the slot's unlocked spells and wait for them together.
Routine MagicSystem::InitMagicLevelConfig(MagicGroupType magicGroupType) {
  const std::vector<MagicInfo*> rows = GetGroupList(magicGroupType);
  const std::string slotKey = CurrentKey(magicGroupType);
  if (_saveSystem->HasKey(slotKey)) {
    const int equipped = _saveSystem->LoadInt(slotKey);
    const auto row =
        std::find_if(rows.begin(), rows.end(), [equipped](MagicInfo* info) { return info->Id == equipped; });
    if (row == rows.end()) co_return;
    (*row)->IsEquipped = true;
  } else {
    std::vector<MagicInfo*> candidates;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(candidates),
                 [this](MagicInfo* info) { return IsMagicUnlockInternal(*info); });
    for (MagicInfo* candidate : candidates) {
      // A spell that already has a level, for instance one granted by UnlockMagic, must not be set
      // back to 1.
      if (HasSavedLevel(candidate->Id)) continue;
      _saveSystem->SaveInt(LevelKey(candidate->Id), 1);
      candidate->CurrentLevel = 1;
      // Level 0 is what an unlock reports. Upgrades report the level reached, which is at least 2,
      // so the two do not mix.
      ReportMagicLevel(candidate->Id, 0);
    }
    if (!candidates.empty()) {
      _saveSystem->SaveInt(slotKey, candidates.front()->Id);
      candidates.front()->IsEquipped = true;
    }
    // A slot with no candidate goes on all the same: a spell granted into it by a pack has a saved level
    // and must show as unlocked, with its rows, so that the player can equip what was paid for.
  }

  std::vector<Pending> loads;
  for (MagicInfo* row : rows) {
    // IsUnlock is not saved itself; it is rebuilt here from the presence of the level key.
    if (!HasSavedLevel(row->Id)) continue;
    const Pending load = loads.emplace_back(std::make_shared<std::optional<bool>>());
    row->IsUnlock = true;
    const int magicId = row->Id;
    const int level = SavedLevel(magicId);
    LoadMagicLevelConfig(magicId, ChunkOf(level), [this, magicId, level, load](bool loaded) {
      // In these cases the first load alone settles the result. With chunks of 100, level 99 stops
      // here, while level 100 goes on, because row 101, needed for the next price, lies in chunk
      // 1.
      if (!loaded || level % Constant::MagicLevelChunkSize != 0) {
        *load = loaded;
        return;
      }
      // At the last level of a chunk the next level's row lies in the next chunk, if the spell has one.
      const int next = level / Constant::MagicLevelChunkSize;
      // A missing next table counts as success, since the spell may simply end here. One that
      // exists but cannot be read counts as a failure.
      _resSystem->CheckAssetExist(Fill(MagicUpgradeConfigAddress, magicId, next),
                                  [this, magicId, next, load](bool exists) {
                                    if (!exists) {
                                      *load = true;
                                      return;
                                    }
                                    LoadMagicLevelConfig(magicId, next, [load](bool loaded) { *load = loaded; });
                                  });
    });
  }
  if (loads.empty()) co_return;
  co_await Until([&loads] {
    return std::all_of(loads.begin(), loads.end(), [](const Pending& load) { return load->has_value(); });
  });
  // The wait above guarantees that all results are set, so reading through both the pointer and
  // the optional is valid.
  if (std::any_of(loads.begin(), loads.end(), [](const Pending& load) { return !**load; })) {
    _gameHalt->Stop(
        fmt::format("a level table of the spells in slot {} is missing or damaged", static_cast<int>(magicGroupType)));
  }
}

bool MagicSystem::IsMagicUnlockInternal(const MagicInfo& magicInfo) const {
  switch (magicInfo.UnlockType) {
    case MagicUnlockType::Default:
      return true;
    case MagicUnlockType::ByStage:
      // The comparison is strict: with UnlockStage 5 the stage id must be at least 6.
      // CheckMagicUnlock is given the stage just won, so there 5 is enough.
      return _stageSystem->GetNormalStageId() > magicInfo.UnlockStage;
    case MagicUnlockType::ByBundle:
      // Such a spell gets its level only through an explicit grant, so neither start-up nor a won
      // stage opens it.
      return false;
  }
  return false;
}

void MagicSystem::OnStageWon(const StageWonSignal& signal) {
  if (!signal.Stage) return;
  for (const MagicGroupType group :
       {MagicGroupType::Primary, MagicGroupType::Secondary, MagicGroupType::UltimateSkill}) {
    CheckMagicUnlock(group, signal.Stage->StageId);
  }
}

void MagicSystem::CheckMagicUnlock(MagicGroupType magicGroupType, int stageId) {
  const std::string slotKey = CurrentKey(magicGroupType);
  for (MagicInfo* row : GetGroupList(magicGroupType)) {
    // Takes in stages below the one won as well. Winning stage 7 unlocks spells set to 5 or 7 that
    // have no level yet, and leaves one set to 8 locked.
    if (row->UnlockType != MagicUnlockType::ByStage || HasSavedLevel(row->Id) || row->UnlockStage > stageId) continue;
    UnlockAndLoad(*row);
    // The first spell to arrive in an empty slot is equipped directly. This does not go through
    // Equip, so no MagicEquippedSignal is fired.
    if (!_saveSystem->HasKey(slotKey)) {
      _saveSystem->SaveInt(slotKey, row->Id);
      row->IsEquipped = true;
    }
  }
}

void MagicSystem::UnlockAndLoad(MagicInfo& magicInfo) {
  const int magicId = magicInfo.Id;
  // Saved before the rows are requested, so the unlock stands even if the load fails.
  _saveSystem->SaveInt(LevelKey(magicId), 1);
  magicInfo.CurrentLevel = 1;
  magicInfo.IsUnlock = true;
  // The badge check needs the price in row 2, which is only there once chunk 0 has arrived, so it
  // waits for the callback.
  LoadMagicLevelConfig(magicId, 0, [this, magicId](bool loaded) {
    if (!loaded) return;
    TryToSetRedPoint(magicId);
    MarkNewMagic();
  });
  ReportMagicLevel(magicId, 0);
}

bool MagicSystem::UnlockMagic(int magicId) {
  MagicInfo* row = GetMagicInfo(magicId);
  // Without this test a second grant would put an upgraded spell back to level 1.
  if (!row || HasSavedLevel(magicId)) return false;
  UnlockAndLoad(*row);
  return true;
}

void MagicSystem::UnlockAllMagic() {
  for (const auto& row : _magicList) {
    // The result is ignored on purpose of the flow below: spells already unlocked keep their
    // level, and the slot still has to be checked for an equipped spell.
    UnlockMagic(row->Id);
    const std::string slotKey = CurrentKey(row->MagicGroupType);
    if (!_saveSystem->HasKey(slotKey)) {
      _saveSystem->SaveInt(slotKey, row->Id);
      row->IsEquipped = true;
    }
  }
}

// Does not check that the spell is unlocked or belongs to the slot; the caller must see to both.
// With an id from another slot, no row of this slot would stay marked as equipped.
void MagicSystem::Equip(MagicGroupType magicGroupType, int magicId) {
  _saveSystem->SaveInt(CurrentKey(magicGroupType), magicId);
  for (MagicInfo* row : GetGroupList(magicGroupType)) row->IsEquipped = row->Id == magicId;
  _signalBus->Fire(MagicEquippedSignal{magicGroupType, magicId});
}

// The pointers are borrowed from _magicList; callers must not delete them.
std::vector<MagicInfo*> MagicSystem::GetGroupList(MagicGroupType magicGroupType) const {
  std::vector<MagicInfo*> rows;
  for (const auto& row : _magicList) {
    if (row->MagicGroupType == magicGroupType) rows.push_back(row.get());
  }
  return rows;
}

MagicInfo* MagicSystem::GetMagicInfo(int magicId) const {
  const auto it = _magicDict.find(magicId);
  return it == _magicDict.end() ? nullptr : it->second;
}

MagicInfo* MagicSystem::GetEquippedMagic(MagicGroupType magicGroupType) const {
  const std::string slotKey = CurrentKey(magicGroupType);
  if (!_saveSystem->HasKey(slotKey)) return nullptr;
  return GetMagicInfo(_saveSystem->LoadInt(slotKey));
}

std::optional<MagicSetting> MagicSystem::GetEquippedMagicSetting(MagicGroupType magicGroupType) const {
  const std::string slotKey = CurrentKey(magicGroupType);
  if (!_saveSystem->HasKey(slotKey)) return std::nullopt;
  const int magicId = _saveSystem->LoadInt(slotKey);
  // The setting needs the held row of the saved level, so a locked spell or one whose chunk is not
  // loaded yields none.
  const std::shared_ptr<MagicUpgradeInfo> row = GetCurrentMagicLevel(magicId);
  if (!row) return std::nullopt;
  MagicSetting setting;
  setting.MagicId = magicId;
  setting.Properties = row->Properties;
  const auto constants = Constant::MagicConstantProperties(magicId);
  if (!constants.empty()) {
    std::vector<MagicProperty>& properties = setting.ConstantProperties.emplace();
    for (const ConstantMagicProperty& constant : constants) properties.push_back({constant.index, constant.value, ""});
  }
  return setting;
}

void MagicSystem::LoadMagic(int magicId, std::function<void(const engine::TemplateNode*)> onLoaded) {
  // Filled in two steps: the id makes the name, such as "Magic/Magic_6", and the name then goes
  // into the general template path.
  const std::string address = Fill(Constant::GamePlayTemplateAssetPath, Fill(MagicTemplateName, magicId));
  _resSystem->LoadTemplateAsync(address, [onLoaded = std::move(onLoaded)](const engine::TemplateNode* node) {
    if (onLoaded) onLoaded(node);
  });
}

// While this mark is set, OnCurrencyValueChanged leaves the notice badge alone even if no upgrade
// is affordable. ClearMagicNewMark lifts that.
void MagicSystem::MarkNewMagic() { _saveSystem->SaveBool(MagicNewMarkKey, true); }

bool MagicSystem::IsMagicNew() const { return _saveSystem->LoadBool(MagicNewMarkKey); }

void MagicSystem::ClearMagicNewMark() { _saveSystem->DeleteKey(MagicNewMarkKey); }

bool MagicSystem::HasSavedLevel(int magicId) const { return _saveSystem->HasKey(LevelKey(magicId)); }

int MagicSystem::SavedLevel(int magicId) const { return _saveSystem->LoadInt(LevelKey(magicId), 0); }

// ---- Levels, upgrades and badges ----

std::vector<MagicUpgradeChunk>* MagicSystem::ChunksOf(int magicId) {
  const auto it = _magicUpgradeChunkDict.find(magicId);
  return it == _magicUpgradeChunkDict.end() ? nullptr : &it->second;
}

// The pointer leads into the spell's chunk vector, so loading or releasing a chunk can invalidate
// it. Do not keep it across a wait.
const MagicUpgradeChunk* MagicSystem::FindChunk(int magicId, int chunkId) const {
  const auto it = _magicUpgradeChunkDict.find(magicId);
  if (it == _magicUpgradeChunkDict.end()) return nullptr;
  for (const MagicUpgradeChunk& chunk : it->second) {
    if (chunk.ChunkId == chunkId) return &chunk;
  }
  return nullptr;
}

std::vector<int> MagicSystem::GetHeldChunkIds(int magicId) const {
  std::vector<int> ids;
  if (const auto it = _magicUpgradeChunkDict.find(magicId); it != _magicUpgradeChunkDict.end()) {
    for (const MagicUpgradeChunk& chunk : it->second) ids.push_back(chunk.ChunkId);
  }
  return ids;
}

std::shared_ptr<MagicUpgradeInfo> MagicSystem::GetMagicLevel(int magicId, int level) const {
  const MagicInfo* row = GetMagicInfo(magicId);
  // The bound is exclusive: with MaxLevel 200 the last row handed out is 199. Both Upgrade
  // overloads look up their target here, so they stop there too.
  if (!row || level >= row->MaxLevel) return nullptr;
  const MagicUpgradeChunk* chunk = FindChunk(magicId, ChunkOf(level));
  if (!chunk) return nullptr;
  for (const auto& info : chunk->UpgradeInfos) {
    if (info->LevelId == level) return info;
  }
  return nullptr;
}

std::shared_ptr<MagicUpgradeInfo> MagicSystem::GetCurrentMagicLevel(int magicId) const {
  return GetMagicLevel(magicId, SavedLevel(magicId));
}

bool MagicSystem::CanUpgrade(int magicId) const {
  const auto current = GetCurrentMagicLevel(magicId);
  if (!current) return false;
  const auto next = GetMagicLevel(magicId, current->LevelId + 1);
  if (!next) return false;
  // A balance equal to the cost is enough.
  return BigNumberUtils::ParseNumber(next->UpgradeCost) <= _currencySystem->Get(CurrencyType::Gold);
}

void MagicSystem::CheckUpgrade(int magicId) {
  if (CanUpgrade(magicId)) {
    _redPointSystem->SetRedPointCount(RedPointType::MagicUpgrade, magicId, 1);
  } else {
    _redPointSystem->ClearRedPoint(RedPointType::MagicUpgrade, magicId);
  }
}

// Serves the shared notice badge, under id 0, while CheckUpgrade handles the badge of a single
// spell. It only ever sets the badge; clearing is left to OnCurrencyValueChanged, which alone
// knows that no other spell is affordable.
bool MagicSystem::TryToSetRedPoint(int magicId) {
  const MagicInfo* row = GetMagicInfo(magicId);
  if (!row) return false;
  const auto next = GetMagicLevel(magicId, row->CurrentLevel + 1);
  if (!next) return false;
  if (_currencySystem->Get(CurrencyType::Gold) < BigNumberUtils::ParseNumber(next->UpgradeCost)) return false;
  _redPointSystem->SetRedPointCount(RedPointType::MagicNotice, 0, 1);
  return true;
}

void MagicSystem::OnCurrencyValueChanged(const CurrencyValueChangedSignal&) {
  for (const auto& row : _magicList) {
    // One affordable spell is enough for the shared badge, so the search ends at the first.
    if (row->IsUnlock && TryToSetRedPoint(row->Id)) return;
  }
  if (!IsMagicNew()) _redPointSystem->ClearRedPoint(RedPointType::MagicNotice, 0);
}

bool MagicSystem::Upgrade(MagicGroupType, int magicId) {
  MagicInfo* row = GetMagicInfo(magicId);
  if (!row) return false;
  const auto current = GetCurrentMagicLevel(magicId);
  if (!current) return false;
  // The next row is looked up before any gold is taken, so a spell at its last level costs
  // nothing.
  const auto next = GetMagicLevel(magicId, current->LevelId + 1);
  if (!next) return false;
  // The price and the new level are written in the same frame, so they are saved together or not at all.
  if (!_currencySystem->Sub(CurrencyType::Gold, BigNumberUtils::ParseNumber(next->UpgradeCost))) return false;
  RaiseLevel(*row, 1);
  return true;
}

bool MagicSystem::Upgrade(int magicId, int levelCount) {
  if (levelCount < 1) return false;  // a level only rises
  MagicInfo* row = GetMagicInfo(magicId);
  if (!row) return false;
  const auto current = GetCurrentMagicLevel(magicId);
  // Only the target row is checked, and its chunk must already be held. From level 95, ten levels
  // need row 105 in chunk 1, which LoadNextUpgradeCost loads and leaves held.
  if (!current || !GetMagicLevel(magicId, current->LevelId + levelCount)) return false;
  RaiseLevel(*row, levelCount);
  return true;
}

// Callers must have checked that the target level exists. The level is stored before the signal,
// so listeners read the new value, and the chunks move after it, so the old rows are still held
// while listeners run.
void MagicSystem::RaiseLevel(MagicInfo& magicInfo, int levelCount) {
  const int magicId = magicInfo.Id;
  const int level = SavedLevel(magicId) + levelCount;
  _saveSystem->SaveInt(LevelKey(magicId), level);
  magicInfo.CurrentLevel += levelCount;
  _signalBus->Fire(MagicUpgradedSignal{magicId});
  ReportMagicLevel(magicId, level);
  CheckAndLoadNextChunk(magicId, level);
  CheckAndReleasePreviousChunk(magicId, level);
}

void MagicSystem::CheckAndLoadNextChunk(int magicId, int level) {
  const int chunkId = ChunkOf(level);
  const MagicUpgradeChunk* chunk = FindChunk(magicId, chunkId);
  if (!chunk) return;
  const auto& rows = chunk->UpgradeInfos;
  const auto at = std::find_if(rows.begin(), rows.end(), [level](const auto& row) { return row->LevelId == level; });
  // Signed on purpose, together with the casts below: compared as unsigned, the -1 for a missing
  // row would become a huge number and start a load.
  const std::ptrdiff_t position = at == rows.end() ? -1 : at - rows.begin();
  // With 100 rows in level order from 1, level 51 is at position 50 and stops here; level 52 is at
  // 51 and loads the next chunk ahead of need.
  if (position <= static_cast<std::ptrdiff_t>(rows.size() / 2)) return;
  // The chunk may be held already from an earlier level or from LoadNextUpgradeCost; parsing it
  // again would append its rows a second time.
  if (!FindChunk(magicId, chunkId + 1)) CheckAndLoadMagicLevelConfig(magicId, chunkId + 1);
}

void MagicSystem::CheckAndReleasePreviousChunk(int magicId, int level) {
  const int chunkId = ChunkOf(level);
  // Chunk 0 has no predecessor. Reaching level 101 moves the spell into chunk 1 and lets chunk 0
  // go.
  if (chunkId == 0) return;
  std::vector<MagicUpgradeChunk>* chunks = ChunksOf(magicId);
  if (!chunks) return;
  const auto previous = std::find_if(chunks->begin(), chunks->end(), [chunkId](const MagicUpgradeChunk& chunk) {
    return chunk.ChunkId == chunkId - 1;
  });
  // Rows already handed out survive this, because callers share ownership of them.
  if (previous != chunks->end()) chunks->erase(previous);
}

// Runs across frames, so the callback is taken by value. The starting level is read once; from
// level 99, three levels sum the rows 100, 101 and 102 from chunks 0 and 1.
Routine MagicSystem::LoadNextUpgradeCost(int magicId, int levelCount, std::function<void(double)> onLoaded) {
  const int start = SavedLevel(magicId);
  const int end = start + levelCount;
  double total = 0;
  for (int level = start + 1; level <= end; ++level) {
    const int chunkId = ChunkOf(level);
    if (!FindChunk(magicId, chunkId)) {
      const Pending load = std::make_shared<std::optional<bool>>();
      LoadMagicLevelConfig(magicId, chunkId, [load](bool loaded) { *load = loaded; });
      co_await Until([load] { return load->has_value(); });
      if (!**load) co_return;
    }
    // Looked up again after the wait, since the load changes the vector. It can still be missing:
    // a table with no records loads successfully but makes no chunk.
    const MagicUpgradeChunk* chunk = FindChunk(magicId, chunkId);
    if (!chunk) co_return;
    const auto& rows = chunk->UpgradeInfos;
    const auto row =
        std::find_if(rows.begin(), rows.end(), [level](const auto& info) { return info->LevelId == level; });
    if (row == rows.end()) co_return;
    total += BigNumberUtils::ParseNumber((*row)->UpgradeCost);
  }
  if (onLoaded) onLoaded(total);
}

void MagicSystem::ReportMagicLevel(int magicId, int level) {
#ifdef STELVANE_HAS_ANALYSIS_SYSTEM
  // The service is injected as optional, so it may be absent even in a build that includes it.
  if (_analysisSystem) _analysisSystem->CountMagicLevel(magicId, level);
#else
  (void)magicId, (void)level;
#endif
}

}  // namespace stelvane
