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
#include "progression/minion_codex_info.hpp"
#include "progression/minion_killed_reward_info.hpp"
#include "progression/quorath_codex_info.hpp"

namespace engine {
class Log;
class PlayerPaths;
class SignalBus;
}  // namespace engine

namespace stelvane {

class AnalysisSystem;
class ByteReader;
class CurrencySystem;
class MinionSystem;
class QuorathInfo;
class RedPointSystem;
class ResSystem;
class RewardSystem;
class SQLiteUtils;
class SaveSystem;
class StagePhaseInfo;
enum class MinionKilledType : int;
struct MinionKilledSignal;
struct StagePhaseEndSignal;
struct StageWonSignal;

/// The codex. Its minion half counts the Stelvane's kills of each minion kind for good and pays gems at
/// each kill-reward level; its boss half keeps the pictures and videos of the bosses won phase by phase in
/// the local database, where a picture can be bought for gems so that its video may be saved.
///
/// Without a database the boss half is empty and charges nothing; the minion half lives in the saves.
class CodexSystem {
 public:
  static constexpr std::string_view MinionRewardConfigAddress = "MinionRewardConfig";
  static constexpr std::string_view MinionKilledCountKey = "minion_kc_{0}";
  static constexpr std::string_view MinionRewardLevelKey = "minion_kr_lv_{0}";
  static constexpr std::string_view DatabaseName = "game";
  static constexpr std::string_view QuorathTable = "t_codex_quorath";
  /// Where a picture's gems are reported as spent.
  static constexpr int GemUseSceneQuorathImage = 3;

  CodexSystem();
  ~CodexSystem();
  CodexSystem(const CodexSystem&) = delete;
  CodexSystem& operator=(const CodexSystem&) = delete;

  /// Listens to kills, phase ends and wins, makes the boss table when missing and starts loading the
  /// kill-reward levels; returns at once.
  void Initialize();

  /// Registers a minion kind that takes part in a battle; nothing when it is registered already.
  void RegisterMinion(int minionId);
  /// One entry per catalogue minion, in catalogue order, refreshed at every call.
  const std::vector<std::shared_ptr<MinionCodexInfo>>& GetMinionCodexList();
  /// Pays the minion's current kill-reward level when its kills reach it, and moves on to the next level.
  void ClaimMinionKilledReward(int minionId);
  /// A kill of a minion kind; only a kill by the Stelvane counts.
  void CountKill(int minionId, MinionKilledType killedType);
  /// The kill-reward level; none when the table has no such level.
  const MinionKilledRewardInfo* GetMinionKilledRewardInfo(int level) const;

  /// The boss of every picture row of a codex type, once per row, in the order the rows were made.
  std::vector<int> GetQuorathIdListInCodex(int codexType);
  /// The codex type's bosses in the order first won, each with its pictures.
  std::vector<std::shared_ptr<QuorathCodexInfo>> GetQuorathCodexList(int codexType);
  /// The boss's pictures (not its hit videos), with only `ImageId` filled.
  std::vector<std::shared_ptr<QuorathCodexAssetInfo>> GetQuorathCodexImageList(int quorathId);
  int GetQuorathImageSaveCost(int quorathId, int quorathImageId) const;
  /// Buys a picture for saving: false when the codex does not hold it or the gems do not cover it. A
  /// picture bought already answers true and costs nothing again.
  bool SaveToGallery(int quorathId, QuorathCodexAssetInfo& codexAssetInfo);

 private:
  void OnMinionKilled(const MinionKilledSignal& signal);
  void OnStagePhaseEnd(const StagePhaseEndSignal& signal);
  void OnStageWonForGM(const StageWonSignal& signal);
  void RegisterPhase(const QuorathInfo& quorath, const StagePhaseInfo& phase);

  void LoadMinionRewardConfig();
  void ParseMinionRewardData(ByteReader& record);
  void CheckMinionReward(int minionId, int killCount);
  void SetMinionKilledReward(MinionCodexInfo& entry);
  MinionCodexInfo* FindCodexEntry(int minionId);

  void InitDB();
  /// None when the database cannot say.
  std::optional<bool> HasQuorathImage(int quorathId);
  /// Inserts the row unless one with the same boss, picture and video exists; an absent picture or video
  /// is skipped. True when the row is in the table afterwards.
  bool RegisterQuorath(int quorathId, std::optional<int> imageId, std::optional<int> videoId, int type, int tag);
  /// Runs `operation` on an open database; false (and logged) when there is none or a statement fails.
  bool WithDatabase(const std::function<void(SQLiteUtils& database)>& operation);

  void ReportQuorathPassed();
  void ReportBossGet(std::optional<int> imageId);
  void ReportGemUse(int scene, double amount);

  static std::string KilledCountKey(int minionId);
  static std::string RewardLevelKey(int minionId);

  Injected<SaveSystem> _saveSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<ResSystem> _resSystem;
  Injected<MinionSystem> _minionSystem;
  Injected<RewardSystem> _rewardSystem;
  Injected<CurrencySystem> _currencySystem;
  Injected<RedPointSystem> _redPointSystem;
  Injected<engine::PlayerPaths> _playerPaths;
  Injected<AnalysisSystem> _analysisSystem{kOptional};
  Injected<engine::Log> _log;

  std::unique_ptr<SQLiteUtils> _sqliteUtils;
  std::map<int, MinionKilledRewardInfo> _minionKilledRewardDict;
  std::vector<MinionKilledRewardInfo> _minionKilledRewardList;
  std::optional<std::vector<std::shared_ptr<MinionCodexInfo>>> _minionCodexList;
};

}  // namespace stelvane
