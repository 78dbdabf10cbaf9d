#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/minion/minion_info.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Log;
}

namespace stelvane {

class ByteReader;
class GameHalt;
class ResSystem;

/// The catalogue of minion kinds. The wave controller looks a kind up each time it builds a minion, and
/// the minion codex lists every kind in table order. Empty until start-up has run `Initialize`, then fixed.
class MinionSystem {
 public:
  static constexpr std::string_view MinionConfigAddress = "MinionConfig";

  /// Loads the catalogue and ends once it is read. A catalogue that cannot be read stops the game, since no
  /// battle can be built without it.
  Routine Initialize();
  /// Reads the catalogue; `onCompleted` follows the last row. A failure is logged and reported as false.
  void LoadConfig(std::function<void(bool loaded)> onCompleted);
  /// Reads one row and files it.
  void ParseData(ByteReader& record);

  /// None for an id that is not in the table.
  const MinionInfo* GetMinion(int minionId) const;
  /// Every kind, in table order.
  std::vector<const MinionInfo*> GetMinionList() const;

 private:
  Injected<ResSystem> _resSystem;
  Injected<GameHalt> _gameHalt;
  Injected<engine::Log> _log;

  std::map<int, const MinionInfo*> _minionDict;
  std::vector<std::unique_ptr<MinionInfo>> _minionList;
};

}  // namespace stelvane
