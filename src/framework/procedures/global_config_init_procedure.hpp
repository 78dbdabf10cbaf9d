#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "framework/engine_names.hpp"
#include "framework/procedures/base_game_procedure.hpp"

namespace stelvane {

class ByteReader;
class GameHalt;
class GameProcedureSystem;
class ResSystem;
struct GlobalSetting;

/// The start-up step that fills `GlobalSetting` from the packed table "GlobalConfig". Start-up cannot go on
/// without these numbers, so a table that is missing, damaged or holds numbers the game cannot run with
/// stops the game with a message that names it, instead of leaving start-up waiting for ever.
class GlobalConfigInitProcedure : public BaseGameProcedure {
 public:
  static constexpr std::string_view ConfigAddress = "GlobalConfig";

  /// Loads the table and, once it is parsed, changes to the service start-up.
  void OnEnter() override;

  /// Loads the table and parses every record into the global setting, then calls `completion` once, on a
  /// later frame. On any failure the game is halted and `completion` is never called.
  void LoadCommonConfig(std::function<void()> completion);
  /// Parses the record at `bytes[startIndex, startIndex + length)` into the global setting.
  void ParseData(std::span<const std::byte> bytes, std::size_t startIndex, std::size_t length);

  /// Every record of the table; with several, the last one's values stand. Throws ConfigReadError.
  static void ParseTable(std::span<const std::byte> bytes, GlobalSetting& setting);
  /// One record: the fields in table order; anything after them is left for the record loop to skip.
  static void ParseRecord(ByteReader& record, GlobalSetting& setting);
  /// Why the game could not run with these numbers, or the empty text.
  static std::string Check(const GlobalSetting& setting);

 private:
  void Fail(std::string_view why);

  Injected<ResSystem> _resSystem;
  Injected<GlobalSetting> _globalSetting;
  Injected<GameHalt> _gameHalt;
  Injected<GameProcedureSystem> _procedureSystem{kOptional};
};

}  // namespace stelvane
