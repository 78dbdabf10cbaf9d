#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/quorath/quorath_info.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class AssetCatalogue;
class Lifetime;
class Log;
class Random;
class SlotTable;
struct Sprite;
}  // namespace engine

namespace stelvane {

class ByteReader;
class GameHalt;
class SaveSystem;
class UserSystem;

/// The catalogue of bosses, read from the table "QuorathConfig", and the rule that hands them out to stages:
/// each boss serves one stage only, in ascending id order, from the half of the catalogue that belongs to
/// the player's user type. Which bosses were handed out is saved, so the order survives restarts.
class QuorathSystem {
 public:
  static constexpr const char* kConfigAddress = "QuorathConfig";

  QuorathSystem();
  ~QuorathSystem();

  /// Loads the catalogue and ends once it is in. A table that is missing or broken halts the game with a
  /// message naming the table, instead of leaving start-up waiting in silence; the routine then never ends.
  Routine Initialize();
  /// Loads the table and calls `completion` after its last row; on a fault logs it, records it in
  /// `Failure` and does not call `completion`.
  void LoadConfig(std::function<void()> completion);
  /// Reads one row; a repeated id is a ConfigReadError, since the stage files are named by it.
  void ParseData(ByteReader& record);

  /// Throws std::out_of_range for an id that is not in the table.
  const QuorathInfo& GetQuorathInfo(int quorathId) const;
  bool HasQuorath(int quorathId) const { return _index.contains(quorathId); }
  /// The lowest unused boss of the player's type, now marked used; null when none is left.
  const QuorathInfo* GetNextQuorath();
  /// Whether `GetNextQuorath` would find one; writes nothing.
  bool HasAvailableQuorath() const;
  /// One of the boss's hit voices at random, or 0 (no sound) when it has none. Throws as `GetQuorathInfo`.
  int GetQuorathHitSound(int quorathId);

  /// Whether the player is of user type B (arrived through a campaign), read afresh at every call.
  bool IsUserB() const;

  /// The developer panel's picture for the boss, shown instead of the catalogue's; null for none.
  std::shared_ptr<const engine::Sprite> GMImage;
  /// The rows in table order.
  const std::vector<std::unique_ptr<QuorathInfo>>& Infos() const { return _infos; }
  /// Empty while the table is fine; else what went wrong, naming the table.
  const std::string& Failure() const { return _failure; }

 private:
  std::vector<const QuorathInfo*> Candidates() const;
  static std::string UsedKey(int quorathId);

  Injected<engine::AssetCatalogue> _assets;
  Injected<SaveSystem> _saveSystem;
  Injected<UserSystem> _userSystem;
  Injected<engine::Random> _random;
  Injected<engine::SlotTable> _slots;
  Injected<engine::Log> _log;
  Injected<GameHalt> _gameHalt;

  std::vector<std::unique_ptr<QuorathInfo>> _infos;
  std::map<int, const QuorathInfo*> _index;
  std::unique_ptr<engine::Lifetime> _lifetime;
  bool _loaded = false;
  std::string _failure;
};

}  // namespace stelvane
