#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/engine_names.hpp"
#include "spells/magic_info.hpp"
#include "spells/magic_setting.hpp"
#include "spells/magic_upgrade_chunk.hpp"
#include "spells/magic_upgrade_info.hpp"

namespace engine {
class Log;
class SignalBus;
struct TemplateNode;
}  // namespace engine

namespace stelvane {

class AnalysisSystem;
class ByteReader;
class CurrencySystem;
class GameHalt;
class RedPointSystem;
class ResSystem;
class SaveSystem;
class StageSystem;
class UserSystem;
struct CurrencyValueChangedSignal;
struct StageWonSignal;

/// The spell service. It owns the spell catalogue and the player's spell state: which spells are unlocked,
/// which is equipped in each slot, and each spell's level, all kept in the saved values. Level rows live in
/// chunks of 100 levels; only the chunk of a spell's level, and the next one once the level is past the
/// chunk's middle, are held. It pays upgrades in gold and keeps the spell tab's and each spell's badge.
class MagicSystem {
 public:
  static constexpr std::string_view MagicConfigAddress = "MagicConfig";
  static constexpr std::string_view MagicUpgradeConfigAddress = "MagicUpgradeConfig_{0}_{1}";
  static constexpr std::string_view MagicTemplateName = "Magic/Magic_{0}";
  static constexpr std::string_view MagicLevelKey = "magic_lv_{0}";
  static constexpr std::string_view MagicCurrentKey = "magic_current_{0}";
  static constexpr std::string_view MagicNewMarkKey = "magic_new_mark";

  /// Loads the catalogue, settles each slot's equipped spell and loads the level rows of every unlocked
  /// spell. Start-up runs it to its end; a catalogue or level table that cannot be read stops the game.
  Routine Initialize();

  /// Unlocks a spell that a reward or a pack grants; false when it is not in the catalogue or unlocked.
  bool UnlockMagic(int magicId);
  void UnlockAllMagic();
  /// Equips `magicId` in `magicGroupType` and announces it, also when it was equipped already.
  void Equip(MagicGroupType magicGroupType, int magicId);

  /// The catalogue rows of one slot, in catalogue order.
  std::vector<MagicInfo*> GetPrimaryList() const { return GetGroupList(MagicGroupType::Primary); }
  std::vector<MagicInfo*> GetSecondaryList() const { return GetGroupList(MagicGroupType::Secondary); }
  std::vector<MagicInfo*> GetUltimateSkillList() const { return GetGroupList(MagicGroupType::UltimateSkill); }
  std::vector<MagicInfo*> GetGroupList(MagicGroupType magicGroupType) const;
  /// Every catalogue row, in catalogue order.
  const std::vector<std::unique_ptr<MagicInfo>>& GetMagicList() const { return _magicList; }
  MagicInfo* GetMagicInfo(int magicId) const;

  /// None when the slot has no spell saved or its id is not in the catalogue.
  MagicInfo* GetEquippedMagic(MagicGroupType magicGroupType) const;
  /// A new battle setting of the slot's spell at its saved level; none without a spell or a held row.
  std::optional<MagicSetting> GetEquippedMagicSetting(MagicGroupType magicGroupType) const;
  /// Loads the object template of a spell's behaviour; none reaches `onLoaded` when it cannot be loaded.
  void LoadMagic(int magicId, std::function<void(const engine::TemplateNode*)> onLoaded);
  void ClearMagicNewMark();

  /// The row of a level from the held chunks; none at or above the spell's level bound or when not held.
  std::shared_ptr<MagicUpgradeInfo> GetMagicLevel(int magicId, int level) const;
  /// The row at the spell's saved level; none for a locked spell.
  std::shared_ptr<MagicUpgradeInfo> GetCurrentMagicLevel(int magicId) const;
  /// Whether the next level has a row and the gold balance covers its cost.
  bool CanUpgrade(int magicId) const;
  /// Sets or clears the spell's own badge from `CanUpgrade`.
  void CheckUpgrade(int magicId);
  /// Pays the next level's cost in gold and raises the spell one level. The slot plays no part.
  bool Upgrade(MagicGroupType magicGroupType, int magicId);
  /// Raises the spell `levelCount` levels without paying; the caller pays the summed cost afterwards.
  bool Upgrade(int magicId, int levelCount);
  /// Sums the costs of the next `levelCount` levels, loading the chunks it needs, and hands the sum over.
  /// A level without a row, or a chunk that fails to load, ends it without an answer.
  Routine LoadNextUpgradeCost(int magicId, int levelCount, std::function<void(double)> onLoaded);

  /// The chunk numbers held for a spell, in the order they were first made (a chunk loaded twice is one).
  std::vector<int> GetHeldChunkIds(int magicId) const;

  static int ChunkOf(int level);

 private:
  using Completion = std::function<void()>;
  /// Told whether the load went through, so that waits do not outlast a failure.
  using LoadResult = std::function<void(bool loaded)>;

  void LoadMagicConfig(LoadResult onCompleted);
  void ParseMagicData(ByteReader& record);
  void LoadMagicLevelConfig(int magicId, int chunkId, LoadResult onCompleted);
  void CheckAndLoadMagicLevelConfig(int magicId, int chunkId);
  void ParseMagicLevelData(int magicId, int chunkId, ByteReader& record);
  static std::shared_ptr<MagicUpgradeInfo> CreateMagicUpgradeInfo(int magicId);

  Routine InitMagicLevelConfig(MagicGroupType magicGroupType);
  bool IsMagicUnlockInternal(const MagicInfo& magicInfo) const;
  void OnStageWon(const StageWonSignal& signal);
  void CheckMagicUnlock(MagicGroupType magicGroupType, int stageId);
  /// Saves level 1, marks the spell unlocked, loads its first chunk and reports it.
  void UnlockAndLoad(MagicInfo& magicInfo);
  void MarkNewMagic();
  bool IsMagicNew() const;

  void CheckAndLoadNextChunk(int magicId, int level);
  void CheckAndReleasePreviousChunk(int magicId, int level);
  bool TryToSetRedPoint(int magicId);
  void OnCurrencyValueChanged(const CurrencyValueChangedSignal& signal);
  /// Saves the new level, moves the catalogue row with it, announces and reports it, and moves the chunks.
  void RaiseLevel(MagicInfo& magicInfo, int levelCount);
  void ReportMagicLevel(int magicId, int level);

  bool HasSavedLevel(int magicId) const;
  int SavedLevel(int magicId) const;
  std::vector<MagicUpgradeChunk>* ChunksOf(int magicId);
  const MagicUpgradeChunk* FindChunk(int magicId, int chunkId) const;
  static std::string LevelKey(int magicId);
  static std::string CurrentKey(MagicGroupType magicGroupType);

  Injected<ResSystem> _resSystem;
  Injected<SaveSystem> _saveSystem;
  Injected<CurrencySystem> _currencySystem;
  Injected<StageSystem> _stageSystem;
  Injected<UserSystem> _userSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<RedPointSystem> _redPointSystem;
  Injected<AnalysisSystem> _analysisSystem{kOptional};
  Injected<GameHalt> _gameHalt;
  Injected<engine::Log> _log;

  std::map<int, MagicInfo*> _magicDict;
  std::vector<std::unique_ptr<MagicInfo>> _magicList;
  /// Per spell, its held chunks in the order they were first made.
  std::map<int, std::vector<MagicUpgradeChunk>> _magicUpgradeChunkDict;
};

}  // namespace stelvane
