/*
 * Fetches the packed table asynchronously, decodes its fields by position into a local
 * GlobalSetting, checks the result and only then copies it over the shared one. Each failure
 * handled in the load callback goes through Fail and returns, so the completion that moves
 * start-up on is not reached. ParseData takes a shorter path: it decodes one record straight into
 * the shared setting, without Check.
 */
#include "framework/procedures/global_config_init_procedure.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/assets/asset_bytes.hpp"
#include "framework/composition/game_halt.hpp"
#include "framework/config/binary_extension.hpp"
#include "framework/config/byte_reader.hpp"
#include "framework/config/config_read_error.hpp"
#include "framework/config/config_table.hpp"
#include "framework/config/global_setting.hpp"
#include "framework/procedures/game_procedure_system.hpp"
#include "framework/procedures/sdk_initialize_procedure.hpp"
#include "framework/resources/res_system.hpp"

namespace stelvane {

namespace {

// The table keeps durations in larger units; a value that does not fit in seconds is a broken table, not
// a reason to wrap round to a negative interval.
std::int32_t ToSeconds(std::int32_t value, std::int32_t factor, std::string_view what) {
  // Multiplied in 64 bits, where two 32-bit values cannot overflow, and narrowed only after the
  // range test. 30 minutes become 1800 seconds; 40,000,000 minutes would be 2,400,000,000, above
  // the limit of 2,147,483,647, so they throw.
  const std::int64_t seconds = static_cast<std::int64_t>(value) * factor;
  if (seconds > std::numeric_limits<std::int32_t>::max() || seconds < std::numeric_limits<std::int32_t>::min()) {
    throw ConfigReadError(fmt::format("the {} of {} does not fit in seconds", what, value));
  }
  return static_cast<std::int32_t>(seconds);
}

}  // namespace

// Fields are found by position alone, so each read must stay in place even when its value is
// dropped: removing or moving one shifts all that follow. A throw part way leaves the earlier
// fields already written.
void GlobalConfigInitProcedure::ParseRecord(ByteReader& record, GlobalSetting& setting) {
  BinaryExtension::Read7BitEncodedInt32(record);  // the row id
  setting.MaxSp = BinaryExtension::Read7BitEncodedInt32(record);
  setting.GrowInterval = ToSeconds(BinaryExtension::Read7BitEncodedInt32(record), 60, "regrow time in minutes");
  setting.ConsumeSpPerLevel = BinaryExtension::Read7BitEncodedInt32(record);
  setting.RewardSpPerLevel = BinaryExtension::Read7BitEncodedInt32(record);
  setting.SpAddLimitByAd = BinaryExtension::Read7BitEncodedInt32(record);
  setting.SpAddByAd = BinaryExtension::Read7BitEncodedInt32(record);
  setting.GemCostForSp = BinaryExtension::Read7BitEncodedInt32(record);
  setting.SpAddByGem = BinaryExtension::Read7BitEncodedInt32(record);
  setting.FreeGem = BinaryExtension::Read7BitEncodedInt32(record);
  setting.FreeGemInterval =
      ToSeconds(BinaryExtension::Read7BitEncodedInt32(record), 3600, "free gift interval in hours");
  setting.GemAddByAd = BinaryExtension::Read7BitEncodedInt32(record);
  setting.GemAddLimitByAd = BinaryExtension::Read7BitEncodedInt32(record);
  const auto balances = BinaryExtension::ReadIntArray(record);
  // Tested before indexing. Values after the second are ignored.
  if (balances.size() < 2) {
    throw ConfigReadError(fmt::format("the starting balances hold {} values, not gold and gems", balances.size()));
  }
  setting.InitedGold = balances[0];
  setting.InitedGem = balances[1];
  setting.UnlockInterstitialAdLevel = BinaryExtension::Read7BitEncodedInt32(record);
  setting.InterstitialAdCd = BinaryExtension::Read7BitEncodedInt32(record);
  setting.ReviveGemCost = BinaryExtension::Read7BitEncodedInt32(record);
  setting.SubscriptionResourceVIPDailyGemReward = BinaryExtension::Read7BitEncodedInt32(record);
  setting.SubscriptionBattleVIPDailyGemReward = BinaryExtension::Read7BitEncodedInt32(record);
}

void GlobalConfigInitProcedure::ParseTable(std::span<const std::byte> bytes, GlobalSetting& setting) {
  // When there are no records the callback never runs, and the setting stays as it was without an
  // error.
  ConfigTable::ReadRecords(bytes, [&setting](ByteReader& record) { ParseRecord(record, setting); });
}

std::string GlobalConfigInitProcedure::Check(const GlobalSetting& setting) {
  // Stamina regrows one point per interval: without a positive one it never would, and the countdown
  // divides by it.
  if (setting.GrowInterval <= 0) return fmt::format("the stamina regrow time is {} s", setting.GrowInterval);
  // Zero passes here, unlike for the regrow time; only a negative interval is refused.
  if (setting.FreeGemInterval < 0) return fmt::format("the free gift interval is {} s", setting.FreeGemInterval);
  return {};
}

void GlobalConfigInitProcedure::OnEnter() {
  LoadCommonConfig([this] {
    // With no procedure system the setting is still loaded, and nothing follows.
    if (_procedureSystem) _procedureSystem->ChangeProcedure<SDKInitializeProcedure>();
  });
}

void GlobalConfigInitProcedure::ParseData(std::span<const std::byte> bytes, std::size_t startIndex,
                                          std::size_t length) {
  // The start is checked first so that the subtraction cannot wrap, and no sum is formed that
  // could overflow. With 10 bytes, start 8 and length 3, only 2 bytes remain, so it throws; start
  // 10 with length 0 is accepted.
  if (startIndex > bytes.size() || length > bytes.size() - startIndex) {
    throw ConfigReadError(
        fmt::format("a record of {} bytes at byte {} runs past the end of the table", length, startIndex));
  }
  ByteReader record(bytes.subspan(startIndex, length));
  ParseRecord(record, *_globalSetting);
}

void GlobalConfigInitProcedure::LoadCommonConfig(std::function<void()> completion) {
  // The callback owns the completion but holds only a plain pointer to this procedure, which must
  // therefore still exist when the load answers.
  _resSystem->LoadAsync<engine::AssetBytes>(
      ConfigAddress, [this, completion = std::move(completion)](std::shared_ptr<const engine::AssetBytes> bytes) {
        if (!bytes) {
          Fail("it did not load");
          return;
        }
        // Parsed aside, so a broken table leaves the shared setting as it was.
        GlobalSetting parsed;
        // Tells an empty table from a read one; otherwise the defaults in the local setting would
        // go on to Check as if they had been loaded.
        bool anyRecord = false;
        try {
          ConfigTable::ReadRecords(bytes->Data(), [&](ByteReader& record) {
            ParseRecord(record, parsed);
            anyRecord = true;
          });
        } catch (const ConfigReadError& error) {
          // Range errors from ToSeconds and a short balance list from ParseRecord also end up
          // here, with their own text as the reason.
          Fail(error.what());
          return;
        }
        if (!anyRecord) {
          Fail("it holds no records");
          return;
        }
        if (const std::string why = Check(parsed); !why.empty()) {
          Fail(why);
          return;
        }
        *_globalSetting = parsed;
        // Called after the copy, so the next procedure already finds the new numbers in the shared
        // setting.
        if (completion) completion();
      });
}

void GlobalConfigInitProcedure::Fail(std::string_view why) {
  // An empty table, for instance, reads "the table GlobalConfig is missing or damaged: it holds no
  // records".
  _gameHalt->Stop(fmt::format("the table {} is missing or damaged: {}", ConfigAddress, why));
}

}  // namespace stelvane
