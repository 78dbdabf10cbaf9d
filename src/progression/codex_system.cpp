/*
 * Keeps two collections: kill counts and reward levels per minion in the save system, and the
 * pictures and videos of bosses in an SQLite table. Signals feed both: a counted kill raises the
 * minion's count, and a finished stage phase or a GM win adds rows for the boss; either can light
 * a red point. The list getters read the stored state back for display, while
 * `ClaimMinionKilledReward` and `SaveToGallery` move gems. `Initialize` must run first, since it
 * subscribes to the signals, opens the way to the database and starts loading the reward levels.
 */
#include "progression/codex_system.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "battle/minion/minion_killed_type.hpp"
#include "battle/minion/minion_system.hpp"
#include "battle/quorath/quorath_info.hpp"
#include "battle/stage/stage_info.hpp"
#include "battle/stage/stage_phase_info.hpp"
#include "engine/assets/asset_bytes.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/storage/player_paths.hpp"
#include "framework/app/analytics_events.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/config/binary_extension.hpp"
#include "framework/config/config_read_error.hpp"
#include "framework/config/config_table.hpp"
#include "framework/constants/constant.hpp"
#include "framework/database/sqlite_utils.hpp"
#include "framework/resources/res_system.hpp"
#include "framework/save/save_system.hpp"
#include "progression/currency_system.hpp"
#include "progression/red_point_system.hpp"
#include "progression/reward_system.hpp"

// The minion component and the analytics service are written beside this one; until they are in the
// build, a kill signal cannot name its minion and the passed-boss count is not reported.
#if __has_include("battle/minion/minion.hpp")
#include "battle/minion/minion.hpp"
#define STELVANE_HAS_MINION 1
#endif
#if __has_include("services/analysis_system.hpp")
#include "services/analysis_system.hpp"
#define STELVANE_HAS_ANALYSIS_SYSTEM 1
#endif

namespace stelvane {

namespace {

// The comparison operators pair up by position with the column names of a query.
const SQLiteUtils::Names kEquals = {"="};
const SQLiteUtils::Names kBothEqual = {"=", "="};
// `Id` grows with each insert, so sorting by it returns rows in the order they were registered,
// which `GetQuorathCodexList` depends on.
constexpr std::string_view kByRowOrder = "Id";

}  // namespace

CodexSystem::CodexSystem() = default;
CodexSystem::~CodexSystem() = default;

// `fmt::runtime` skips the compile-time check of the pattern, so a malformed one throws when the
// key is built.
std::string CodexSystem::KilledCountKey(int minionId) {
  return fmt::format(fmt::runtime(MinionKilledCountKey), minionId);
}

// The value under this key is the level to be claimed next, not the last one claimed. A minion
// without the key is at level 1, and claiming that level stores 2.
std::string CodexSystem::RewardLevelKey(int minionId) {
  return fmt::format(fmt::runtime(MinionRewardLevelKey), minionId);
}

void CodexSystem::Initialize() {
  _signalBus->Subscribe<MinionKilledSignal>(this, &CodexSystem::OnMinionKilled);
  _signalBus->Subscribe<StagePhaseEndSignal>(this, &CodexSystem::OnStagePhaseEnd);
  _signalBus->Subscribe<StageWonSignal>(this, &CodexSystem::OnStageWonForGM);
  try {
    // If this throws, the pointer stays null and `WithDatabase` answers false from then on; the
    // minion half, which lives in the save system, goes on working.
    _sqliteUtils = std::make_unique<SQLiteUtils>(_playerPaths->Ensure(engine::PlayerFolder::Data), *_log);
  } catch (const std::exception& error) {
    _log->Error("The codex has no database: {}", error.what());
  }
  InitDB();
  LoadMinionRewardConfig();
}

// ---- The minion codex ----

void CodexSystem::LoadMinionRewardConfig() {
  // The levels arrive through a callback. Until it has run, level lookups find nothing, so entries
  // show no reward and claims return without paying. The callback holds `this`, so the system must
  // still exist when the load ends.
  _resSystem->LoadAsync<engine::AssetBytes>(
      MinionRewardConfigAddress, [this](std::shared_ptr<const engine::AssetBytes> bytes) {
        if (!bytes) return;  // logged by the asset layer: no levels
        try {
          // Levels stored before a damaged record stay in use; the ones after it are missing.
          ConfigTable::ReadRecords(bytes->Data(), [this](ByteReader& record) { ParseMinionRewardData(record); });
        } catch (const ConfigReadError& error) {
          _log->Error("The table {} is damaged: {}", MinionRewardConfigAddress, error.what());
        }
      });
}

void CodexSystem::ParseMinionRewardData(ByteReader& record) {
  // The reads below follow the field order of the record, and each moves the reader on, so they
  // cannot be reordered on their own.
  MinionKilledRewardInfo info;
  info.Id = BinaryExtension::Read7BitEncodedInt32(record);
  info.KilledCount = BinaryExtension::Read7BitEncodedInt32(record);
  info.RewardInfo = {RewardType::Gem, BinaryExtension::ReadBigNumber(record)};
  info.NeedRewardVideo = BinaryExtension::Read7BitEncodedInt32(record) == 1;
  // Tested before either container is touched, so the dictionary and the list hold the same
  // levels.
  if (_minionKilledRewardDict.contains(info.Id)) {
    throw ConfigReadError(fmt::format("kill-reward level {} is listed twice", info.Id));
  }
  _minionKilledRewardDict[info.Id] = info;
  _minionKilledRewardList.push_back(info);
}

// Null means there is no such level, which is also how the callers learn that a minion has passed
// its last one.
const MinionKilledRewardInfo* CodexSystem::GetMinionKilledRewardInfo(int level) const {
  const auto it = _minionKilledRewardDict.find(level);
  return it == _minionKilledRewardDict.end() ? nullptr : &it->second;
}

void CodexSystem::RegisterMinion(int minionId) {
  const std::string key = KilledCountKey(minionId);
  // An existing count is left alone; writing 0 over it would erase the kills so far.
  if (_saveSystem->HasKey(key)) return;
  _saveSystem->SaveInt(key, 0);
  // There is an entry to refresh only once `GetMinionCodexList` has built the list.
  if (MinionCodexInfo* entry = FindCodexEntry(minionId)) SetMinionKilledReward(*entry);
}

// The entries are created at the first call and refreshed in place at each one, so a shared
// pointer kept from an earlier call shows the new values too.
const std::vector<std::shared_ptr<MinionCodexInfo>>& CodexSystem::GetMinionCodexList() {
  if (!_minionCodexList) {
    auto& list = _minionCodexList.emplace();
    for (const MinionInfo* minion : _minionSystem->GetMinionList()) {
      auto entry = std::make_shared<MinionCodexInfo>();
      entry->MinionId = minion->Id;
      list.push_back(std::move(entry));
    }
  }
  for (const auto& entry : *_minionCodexList) SetMinionKilledReward(*entry);
  return *_minionCodexList;
}

MinionCodexInfo* CodexSystem::FindCodexEntry(int minionId) {
  if (!_minionCodexList) return nullptr;
  for (const auto& entry : *_minionCodexList) {
    if (entry->MinionId == minionId) return entry.get();
  }
  return nullptr;
}

void CodexSystem::SetMinionKilledReward(MinionCodexInfo& entry) {
  // Registration is the count's presence, so a kill that came before any registration shows too.
  entry.HasRegistered = _saveSystem->HasKey(KilledCountKey(entry.MinionId));
  entry.KilledCount = _saveSystem->LoadInt(KilledCountKey(entry.MinionId), 0);
  // The stored level can lie past the table: with levels 1 to 3, claiming the third stores 4, and
  // the entry then shows a total of 0 and no reward.
  if (const MinionKilledRewardInfo* level =
          GetMinionKilledRewardInfo(_saveSystem->LoadInt(RewardLevelKey(entry.MinionId), 1))) {
    entry.TotalCount = level->KilledCount;
    entry.RewardInfo = *level;
  } else {
    entry.TotalCount = 0;
    entry.RewardInfo.reset();
  }
}

void CodexSystem::OnMinionKilled(const MinionKilledSignal& signal) {
#ifdef STELVANE_HAS_MINION
  if (const Minion* minion = signal.KilledMinion.Get()) CountKill(minion->MinionId(), signal.KilledType);
#else
  (void)signal;
#endif
}

void CodexSystem::CountKill(int minionId, MinionKilledType killedType) {
  // Kills of other types leave both the count and the red point as they were.
  if (killedType != MinionKilledType::ByStelvane) return;
  // A missing count reads as 0, so the first kill of an unregistered minion writes 1. That creates
  // the key and thereby registers the minion, and a later `RegisterMinion` keeps the 1.
  const int count = _saveSystem->LoadInt(KilledCountKey(minionId), 0) + 1;
  _saveSystem->SaveInt(KilledCountKey(minionId), count);
  CheckMinionReward(minionId, count);
}

void CodexSystem::CheckMinionReward(int minionId, int killCount) {
  const MinionKilledRewardInfo* level = GetMinionKilledRewardInfo(_saveSystem->LoadInt(RewardLevelKey(minionId), 1));
  // Reaching the count is enough: for a level of 10 kills, 9 clears the red point and 10 sets it.
  // With no level left the point is cleared as well.
  if (level && killCount >= level->KilledCount) {
    _redPointSystem->SetRedPointCount(RedPointType::CodexMinionItem, minionId, 1);
  } else {
    _redPointSystem->ClearRedPoint(RedPointType::CodexMinionItem, minionId);
  }
}

// Pays one level per call and does not subtract its kills, because the counts in the table are
// totals. With levels at 10 and 50 kills and 60 kills made, the first claim moves to level 2 and
// the check at the end keeps the red point lit; the second claim moves on to level 3.
void CodexSystem::ClaimMinionKilledReward(int minionId) {
  const int levelId = _saveSystem->LoadInt(RewardLevelKey(minionId), 1);
  const MinionKilledRewardInfo* level = GetMinionKilledRewardInfo(levelId);
  if (!level) return;
  const int kills = _saveSystem->LoadInt(KilledCountKey(minionId), 0);
  // The screen offers a claim only once the kills reach the level; a second tap before it has refreshed
  // must not pay the next level unearned.
  if (kills < level->KilledCount) return;
  // The gems and the next level are written in the same frame, so they are saved together or not at all.
  _rewardSystem->AssignReward(level->RewardInfo.RewardType, level->RewardInfo.RewardAmount);
  // The next level is found by adding one, so the ids in the table must run on without gaps from
  // 1; a gap would end the minion's rewards there.
  _saveSystem->SaveInt(RewardLevelKey(minionId), levelId + 1);
  if (MinionCodexInfo* entry = FindCodexEntry(minionId)) SetMinionKilledReward(*entry);
  CheckMinionReward(minionId, kills);
}

// ---- The boss codex ----

bool CodexSystem::WithDatabase(const std::function<void(SQLiteUtils& database)>& operation) {
  // True is returned only if the operation ran to its end. Without a database, without a
  // connection or after an `SqlError` the answer is false, and callers must not trust results the
  // operation was to fill in.
  if (!_sqliteUtils) return false;
  // The connection is opened and closed around a single operation. An operation works on the
  // database it is handed and does not call `WithDatabase` again, which would open and close on
  // the same object.
  _sqliteUtils->OpenConnection(DatabaseName);
  bool done = false;
  if (_sqliteUtils->HasConnection()) {  // a failure to open was logged
    try {
      operation(*_sqliteUtils);
      done = true;
    } catch (const SqlError& error) {
      _log->Error("The codex database failed: {}", error.what());
    }
  }
  _sqliteUtils->CloseConnection();
  return done;
}

void CodexSystem::InitDB() {
  WithDatabase([](SQLiteUtils& database) {
    // Names and column types pair up by position. `Type` is 1 for rows of bosses whose
    // `QuorathType` is 1 and 0 for the others; `Tag` is 1 for a row that holds a picture's hit
    // video and 0 for the picture's own row.
    database.CreateTable(
        QuorathTable, {"Id", "QuorathId", "ImageId", "VideoId", "Type", "HasBought", "Tag"},
        {"INTEGER PRIMARY KEY AUTOINCREMENT", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INTEGER"}, true);
  });
}

std::optional<bool> CodexSystem::HasQuorathImage(int quorathId) {
  bool has = false;
  if (!WithDatabase([&](SQLiteUtils& database) {
        has = database.ReadTable(QuorathTable, {"Id"}, {"QuorathId"}, kEquals, {std::int64_t{quorathId}}).HasRows();
      })) {
    // No value means the question could not be answered, which is different from the boss having
    // no rows.
    return std::nullopt;
  }
  return has;
}

// True means the row is in the table, whether it was inserted now or found there. A missing
// picture or video id, or a failed database, gives false.
bool CodexSystem::RegisterQuorath(int quorathId, std::optional<int> imageId, std::optional<int> videoId, int type,
                                  int tag) {
  if (!imageId || !videoId) return false;
  return WithDatabase([&](SQLiteUtils& database) {
    // Type and tag are not compared, so a hit video with the same id as the picture's own video
    // adds no second row.
    const SQLiteUtils::Values same = {std::int64_t{quorathId}, std::int64_t{*imageId}, std::int64_t{*videoId}};
    if (database.ReadTable(QuorathTable, {"Id"}, {"QuorathId", "ImageId", "VideoId"}, {"=", "=", "="}, same)
            .HasRows()) {
      return;
    }
    database.InsertValues(QuorathTable, {"QuorathId", "ImageId", "VideoId", "Type", "HasBought", "Tag"},
                          {std::int64_t{quorathId}, std::int64_t{*imageId}, std::int64_t{*videoId}, std::int64_t{type},
                           std::int64_t{0}, std::int64_t{tag}});
  });
}

void CodexSystem::OnStagePhaseEnd(const StagePhaseEndSignal& signal) {
  if (signal.Quorath && signal.Phase) RegisterPhase(*signal.Quorath, *signal.Phase);
}

void CodexSystem::OnStageWonForGM(const StageWonSignal& signal) {
  // Ordinary wins stop here; the phases of a stage otherwise come in one by one through
  // `OnStagePhaseEnd`.
  if (!signal.IsGM || !signal.Stage || !signal.Stage->QuorathInfo) return;
  for (const auto& phase : signal.Stage->StagePhaseList) {
    if (phase) RegisterPhase(*signal.Stage->QuorathInfo, *phase);
  }
}

// A boss of type 1 is a chain of pictures, where each phase unlocks the next one. If the first
// phase has picture 10 and next picture 11, and the second has next picture 12, the first phase
// stores 10 and 11 and the second adds only 12. For other types a phase stores its own picture.
void CodexSystem::RegisterPhase(const QuorathInfo& quorath, const StagePhaseInfo& phase) {
  const int boss = quorath.QuorathId;
  bool registered = false;
  if (quorath.QuorathType == 1) {
    // An empty optional does not equal false, so a database that cannot be read skips this block
    // instead of reporting the boss as passed again.
    if (HasQuorathImage(boss) == false) {
      registered |= RegisterQuorath(boss, phase.QuorathImage, phase.QuorathVideo, 1, 0);
      ReportQuorathPassed();
      ReportBossGet(phase.QuorathImage);
    }
    // `|=` on bools does not short-circuit, so this registration runs even when the first has
    // already succeeded.
    registered |= RegisterQuorath(boss, phase.QuorathNextImage, phase.QuorathNextVideo, 1, 0);
    // Must follow the line above: the reader takes the first row of a picture as its own video and
    // a later one as the hit video.
    if (phase.HitVideo) registered |= RegisterQuorath(boss, phase.QuorathNextImage, phase.HitVideo, 1, 1);
    if (registered) _redPointSystem->SetRedPointCount(RedPointType::CodexQuorathItem, boss, 1);
    ReportBossGet(phase.QuorathNextImage);
  } else {
    registered = RegisterQuorath(boss, phase.QuorathImage, phase.QuorathVideo, 0, 0);
    if (registered) _redPointSystem->SetRedPointCount(RedPointType::CodexQuorathItem, boss, 1);
    ReportBossGet(phase.QuorathImage);
  }
}

// Gives one id per row in the order of registration, so a boss with three rows appears three
// times. If the database fails, the list holds what was read before that, possibly nothing.
std::vector<int> CodexSystem::GetQuorathIdListInCodex(int codexType) {
  std::vector<int> ids;
  WithDatabase([&](SQLiteUtils& database) {
    SqlDataReader rows = database.ReadTable(QuorathTable, {"Id", "QuorathId"}, {"Type"}, kEquals,
                                            {std::int64_t{codexType}}, kByRowOrder);
    const int boss = rows.GetOrdinal("QuorathId");
    while (rows.Read()) ids.push_back(rows.GetInt32(boss));
  });
  return ids;
}

// Folds the flat rows into bosses and their pictures, both in order of first appearance. Rows of
// boss, picture and video (7, 10, 20), (7, 11, 21) and (7, 11, 31) become boss 7 with picture 10
// playing 20 and picture 11 playing 21, with 31 as the hit video of 11.
std::vector<std::shared_ptr<QuorathCodexInfo>> CodexSystem::GetQuorathCodexList(int codexType) {
  std::vector<std::shared_ptr<QuorathCodexInfo>> bosses;
  WithDatabase([&](SQLiteUtils& database) {
    SqlDataReader rows = database.ReadTable(QuorathTable, {"Id", "QuorathId", "ImageId", "VideoId", "HasBought", "Tag"},
                                            {"Type"}, kEquals, {std::int64_t{codexType}}, kByRowOrder);
    const int bossColumn = rows.GetOrdinal("QuorathId");
    const int imageColumn = rows.GetOrdinal("ImageId");
    const int videoColumn = rows.GetOrdinal("VideoId");
    const int boughtColumn = rows.GetOrdinal("HasBought");
    while (rows.Read()) {
      const int boss = rows.GetInt32(bossColumn);
      const int image = rows.GetInt32(imageColumn);
      auto info =
          std::find_if(bosses.begin(), bosses.end(), [boss](const auto& held) { return held->QuorathId == boss; });
      if (info == bosses.end()) {
        // Growing the vector can invalidate iterators, so `info` is taken anew from `insert`.
        info = bosses.insert(bosses.end(), std::make_shared<QuorathCodexInfo>());
        (*info)->QuorathId = boss;
      }
      auto& assets = (*info)->AssetInfos;
      const auto asset =
          std::find_if(assets.begin(), assets.end(), [image](const auto& held) { return held->ImageId == image; });
      if (asset != assets.end()) {
        // A picture's second row is its hit video, always made after the picture's own.
        (*asset)->HitVideoId = rows.GetInt32(videoColumn);
        continue;
      }
      auto entry = std::make_shared<QuorathCodexAssetInfo>();
      entry->ImageId = image;
      entry->VideoId = rows.GetInt32(videoColumn);
      // Taken from the picture's first row alone; `SaveToGallery` marks all rows of a picture
      // together.
      entry->HasBought = rows.GetInt32(boughtColumn) == 1;
      assets.push_back(std::move(entry));
    }
  });
  return bosses;
}

std::vector<std::shared_ptr<QuorathCodexAssetInfo>> CodexSystem::GetQuorathCodexImageList(int quorathId) {
  std::vector<std::shared_ptr<QuorathCodexAssetInfo>> pictures;
  WithDatabase([&](SQLiteUtils& database) {
    // Asking for tag 0 leaves out the hit-video rows, which would list their picture a second
    // time.
    SqlDataReader rows =
        database.ReadTable(QuorathTable, {"Id", "QuorathId", "ImageId", "HasBought"}, {"QuorathId", "Tag"}, kBothEqual,
                           {std::int64_t{quorathId}, std::int64_t{0}}, kByRowOrder);
    const int imageColumn = rows.GetOrdinal("ImageId");
    while (rows.Read()) {
      auto entry = std::make_shared<QuorathCodexAssetInfo>();
      entry->ImageId = rows.GetInt32(imageColumn);
      pictures.push_back(std::move(entry));
    }
  });
  return pictures;
}

// The price is the same for each boss and picture.
int CodexSystem::GetQuorathImageSaveCost(int, int) const { return Constant::QuorathImageSaveCost; }

bool CodexSystem::SaveToGallery(int quorathId, QuorathCodexAssetInfo& codexAssetInfo) {
  const double cost = GetQuorathImageSaveCost(quorathId, codexAssetInfo.ImageId);
  enum class Outcome { Missing, AlreadyBought, TooFewGems, Marked };
  // `WithDatabase` tells only whether the operation ran, so the reason for stopping is carried out
  // in this variable. It starts as `Missing`, which the early return for no rows relies on.
  Outcome outcome = Outcome::Missing;
  const bool ran = WithDatabase([&](SQLiteUtils& database) {
    const SQLiteUtils::Values picture = {std::int64_t{quorathId}, std::int64_t{codexAssetInfo.ImageId}};
    SqlDataReader rows = database.ReadTable(QuorathTable, {"Id", "HasBought"}, {"QuorathId", "ImageId"}, kBothEqual,
                                            picture, kByRowOrder);
    const int boughtColumn = rows.GetOrdinal("HasBought");
    bool any = false;
    bool allBought = true;
    while (rows.Read()) {
      any = true;
      // Every row of the picture has to be marked, its hit video's included; rows holding 1 and 0
      // go on to the gem check.
      allBought = allBought && rows.GetInt32(boughtColumn) == 1;
    }
    // The reader is finished with before the same table is updated.
    rows.Close();
    if (!any) return;
    if (allBought) {
      outcome = Outcome::AlreadyBought;
      return;
    }
    // A balance equal to the cost is enough: at a cost of 50, 50 gems pass and 49 do not.
    if (_currencySystem->Get(CurrencyType::Gem) < cost) {
      outcome = Outcome::TooFewGems;
      return;
    }
    // The mark goes to the database before the gems leave the saves, which commit at the end of the frame:
    // a run that ends in between keeps the picture and the gems, never neither.
    database.UpdateValues(QuorathTable, {"HasBought"}, {std::int64_t{1}}, {"QuorathId", "ImageId"}, kBothEqual,
                          picture);
    // Set after the update has returned, so gems are taken only for a mark that was written.
    outcome = Outcome::Marked;
  });
  if (!ran) return false;
  switch (outcome) {
    case Outcome::Missing:
    case Outcome::TooFewGems:
      return false;
    case Outcome::AlreadyBought:
      // The caller's entry may be older than the table; it is brought up to date and nothing is
      // charged.
      codexAssetInfo.HasBought = true;
      return true;
    case Outcome::Marked:
      break;
  }
  // The balance was checked before the mark was written, so a refusal here is logged and the
  // picture still counts as bought.
  if (!_currencySystem->Sub(CurrencyType::Gem, cost)) {
    _log->Error("The gems for picture {} of boss {} were gone when it was marked bought", codexAssetInfo.ImageId,
                quorathId);
  }
  codexAssetInfo.HasBought = true;
  ReportGemUse(GemUseSceneQuorathImage, cost);
  return true;
}

// ---- Reports ----

void CodexSystem::ReportQuorathPassed() {
#ifdef STELVANE_HAS_ANALYSIS_SYSTEM
  if (_analysisSystem) _analysisSystem->QuorathPassed();
#endif
}

void CodexSystem::ReportBossGet(std::optional<int> imageId) {
  // A phase without a picture id sends no event, and neither does a run without analytics.
  if (_analyticsEvents && imageId) _analyticsEvents->OnEvent("BossGet", {{"bosspicid", *imageId}});
}

void CodexSystem::ReportGemUse(int scene, double amount) {
  if (_analyticsEvents) _analyticsEvents->OnEvent("GemUse", {{"usescene", scene}, {"usenum", amount}});
}

}  // namespace stelvane
