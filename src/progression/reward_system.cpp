/*
 * Pays out rewards and keeps the reward row of the current stage. The row is read from a binary
 * table at start-up and again after each won stage, and the getters return the previous values
 * until a read succeeds. Payments go through AssignReward to the currency or magic system, the two
 * free-gem claims included. The stash is separate: it only adds up amounts for display and pays
 * nothing. The time of the last free claim lives in the save, and the remaining wait is worked out
 * from it on each call.
 */
#include "progression/reward_system.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/assets/asset_bytes.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/config/binary_extension.hpp"
#include "framework/config/byte_reader.hpp"
#include "framework/config/config_read_error.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/constants/constant.hpp"
#include "framework/flags/flag_system.hpp"
#include "framework/resources/res_system.hpp"
#include "framework/save/save_system.hpp"
#include "framework/utils/big_number_utils.hpp"
#include "framework/utils/time_utils.hpp"
#include "framework/utils/zr_logger.hpp"
#include "progression/currency_system.hpp"
#include "progression/economy_neighbours.hpp"

namespace stelvane {

Routine RewardSystem::Initialize() {
  _signalBus->Subscribe<StageWonSignal>(this, &RewardSystem::OnStageWon);
  // Shared by the callback and the wait condition, so the flag lives as long as either of them.
  // The callback also runs when the table is absent or damaged, which is what lets the wait end.
  auto loaded = std::make_shared<bool>(false);
  LoadGoldStageConfig(EconomyNeighbours::NormalStageId(_stageSystem.Get(), *_saveSystem), [loaded] { *loaded = true; });
  co_await Until([loaded] { return *loaded; });
}

void RewardSystem::OnStageWon(const StageWonSignal&) {
  // Nobody waits for this load, hence no callback.
  LoadGoldStageConfig(EconomyNeighbours::NormalStageId(_stageSystem.Get(), *_saveSystem), nullptr);
}

void RewardSystem::LoadGoldStageConfig(int levelId, std::function<void()> onCompleted) {
  _resSystem->LoadAsync<engine::AssetBytes>(
      GoldStageConfigAddress,
      [this, levelId, onCompleted = std::move(onCompleted)](std::shared_ptr<const engine::AssetBytes> bytes) {
        // Without the row, start-up would wait for it for ever; it goes on with the row it has instead.
        if (!bytes) {
          _log->Error("The reward table {} did not load; the reward row stays as it was", GoldStageConfigAddress);
        } else {
          ReadGoldStageConfig(bytes->Data(), levelId);
        }
        if (onCompleted) onCompleted();
      });
}

bool RewardSystem::ReadGoldStageConfig(std::span<const std::byte> bytes, int levelId) {
  // Levels count from 1 and records from 0. With three records, level 2 reads record 1, while
  // level 5 aims at record 4 and gets record 2, the last. A level of 0 or less matches no index
  // and gets the last record too.
  const int target = levelId - 1;
  ByteReader stream(bytes);
  int index = 0;
  try {
    while (!stream.AtEnd()) {
      const std::int32_t length = BinaryExtension::Read7BitEncodedInt32(stream);
      // The sign is tested first, because a negative length cast to size_t would become a huge
      // number.
      if (length < 0 || static_cast<std::size_t>(length) > stream.Remaining()) {
        ZRLogger(*_log).LogError(fmt::format("文件损坏或格式错误：行 {} 声明长度 {} 超出剩余数据。", index, length));
        return false;
      }
      // Taking the slice moves the main stream past the record, so skipped records need no parsing
      // and AtEnd below tells whether this was the last one.
      ByteReader record = stream.Slice(static_cast<std::size_t>(length));
      if (index == target || stream.AtEnd()) {
        // Parsed aside, so a record that breaks part-way leaves the row as it was.
        BinaryExtension::Read7BitEncodedInt32(record);
        // The integer read just before is dropped; it is read only to bring the reader to this
        // field. The reads must keep the order of the table's fields.
        std::string gem2Gold = BinaryExtension::ReadString(record);
        const double task1 = BigNumberUtils::ParseNumber(BinaryExtension::ReadString(record));
        const double task2 = BigNumberUtils::ParseNumber(BinaryExtension::ReadString(record));
        const std::int32_t task3 = BinaryExtension::Read7BitEncodedInt32(record);
        // No read follows from here, so the four values change together or not at all.
        _gem2Gold = std::move(gem2Gold);
        _task1RewardGold = task1;
        _task2RewardGold = task2;
        _task3RewardGem = task3;
        return true;
      }
      ++index;
    }
  } catch (const ConfigReadError& error) {
    _log->Error("The reward table {} is damaged at record {}: {}", GoldStageConfigAddress, index, error.what());
    return false;
  }
  // Reached only by a table without records, which counts as read and leaves the row unchanged.
  return true;
}

void RewardSystem::AssignReward(RewardType type, double amount) {
  switch (type) {
    case RewardType::Gold:
      _currencySystem->Add(CurrencyType::Gold, amount, false);
      break;
    case RewardType::Gem:
      _currencySystem->Add(CurrencyType::Gem, amount, false);
      break;
    case RewardType::Magic:
      // The amount carries the spell's id: 7.0 unlocks spell 7.
      EconomyNeighbours::UnlockMagic(_magicSystem.Get(), static_cast<int>(std::trunc(amount)), *_log);
      break;
    case RewardType::None:
      break;
  }
}

void RewardSystem::AssignReward(const std::vector<RewardInfo>& rewards) {
  for (const RewardInfo& reward : rewards) AssignReward(reward.RewardType, reward.RewardAmount);
}

void RewardSystem::StashRewardForUI(RewardType type, double amount) {
  // Any call creates the stash, also one for a spell, which adds to neither sum. Gold of 100 and
  // then 50 shows as 150.
  if (!_stashUIReward) _stashUIReward.emplace();
  if (type == RewardType::Gold) _stashUIReward->Gold += amount;
  if (type == RewardType::Gem) _stashUIReward->Gem += amount;
}

void RewardSystem::ClearStashReward() {
  if (!_stashUIReward) return;
  // The stash stays in place with zeros, so after a clear GetStashUIReward still holds a value
  // rather than none.
  _stashUIReward->Gold = 0;
  _stashUIReward->Gem = 0;
}

std::string RewardSystem::GetRewardItemAssetPath(const RewardInfo& reward) {
  switch (reward.RewardType) {
    case RewardType::Gold:
      return "Common/Gold";
    case RewardType::Gem:
      return "Common/Gem";
    case RewardType::Magic:
      // The path is relative; LoadRewardItemIcon puts "UI/" before it and ".png" after it. Spell
      // 12 gives MagicIcon/Magic_Icon_12.
      return fmt::format("MagicIcon/Magic_Icon_{}", static_cast<long long>(std::trunc(reward.RewardAmount)));
    case RewardType::None:
      break;
  }
  return {};
}

void RewardSystem::LoadRewardItemIcon(const RewardInfo& reward,
                                      std::function<void(std::shared_ptr<const engine::Sprite>)> onLoaded) {
  const std::string address = fmt::format("UI/{}.png", GetRewardItemAssetPath(reward));
  _resSystem->LoadSpriteAsync(address, [onLoaded = std::move(onLoaded)](std::shared_ptr<const engine::Sprite> sprite) {
    if (onLoaded) onLoaded(std::move(sprite));
  });
}

void RewardSystem::ReceiveFreeGems() {
  const double amount = _globalSetting->FreeGem;
  AssignReward(RewardType::Gem, amount);
  // Starts the next wait. The stamp is taken with the same argument as in GetFreeGemRemainSeconds,
  // so the two can be subtracted. The wait is not tested here; callers ask that method first.
  _saveSystem->SaveString(FreeGemTimeKey, fmt::format("{}", _timeUtils->GetTimeStamp(true)));
  EconomyNeighbours::ReportGemGet(_analysisSystem.Get(), GemGetSceneFree, amount);
}

void RewardSystem::ReceiveFreeGemsByAd() {
  const double amount = _globalSetting->GemAddByAd;
  AssignReward(RewardType::Gem, amount);
  // Claims by ad are counted under a daily flag and leave the free claim's time alone, so they do
  // not lengthen its wait.
  _flagSystem->AddFlagCount(DailyFlagScene::FreeGems, _globalSetting->GemAddLimitByAd);
  EconomyNeighbours::ReportGemGet(_analysisSystem.Get(), GemGetSceneFreeByAd, amount);
}

std::optional<DateTime> RewardSystem::GetLatestGemReceivedTime() const {
  const std::string text = _saveSystem->LoadString(FreeGemTimeKey);
  if (text.empty()) return std::nullopt;
  return TimeUtils::GetFromTimeStampSeconds(SaveSystem::ParseWholeNumber(text));
}

std::int64_t RewardSystem::GetFreeGemRemainSeconds() const {
  const std::string text = _saveSystem->LoadString(FreeGemTimeKey);
  if (text.empty()) return 0;
  // A negative interval is taken as 0, because std::clamp needs an upper bound that is not below
  // the lower one.
  const std::int64_t interval = std::max<std::int64_t>(_globalSetting->FreeGemInterval, 0);
  // With an interval of 3600 and a claim at 10000, the time 12000 leaves 1600 seconds and 14000
  // gives -400, returned as 0. A clock set back to 5000 gives 8600, cut to 3600.
  const std::int64_t left = SaveSystem::ParseWholeNumber(text) + interval - _timeUtils->GetTimeStamp(true);
  return std::clamp<std::int64_t>(left, 0, interval);
}

}  // namespace stelvane
