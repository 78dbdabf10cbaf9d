#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/inject/hooks.hpp"
#include "framework/engine_names.hpp"
#include "progression/economy_types.hpp"

namespace engine {
class Log;
class SignalBus;
}  // namespace engine

namespace stelvane {

class SaveSystem;

/// The counts behind the red-dot badges, per badge type and instance (a minion, a boss, a task slot, or 0
/// for a badge that exists once). A parent badge (a home entry, a tab) is lit while any of its children
/// counts above 0. Every change is announced and saved at once, as one JSON value.
class RedPointSystem final : public engine::Initializable {
 public:
  static constexpr std::string_view RedPointKey = "rp_val";

  /// Builds the tree and loads the saved counts.
  void Initialize() override;
  void LoadRedPointStates();
  /// A negative count counts as 0; an unchanged count does nothing.
  void SetRedPointCount(RedPointType type, std::int32_t instanceId, std::int32_t count);
  std::int32_t GetRedPointCount(RedPointType type, std::int32_t instanceId) const;
  void ClearRedPoint(RedPointType type, std::int32_t instanceId) { SetRedPointCount(type, instanceId, 0); }
  std::int32_t GetTotalRedDotCountForType(RedPointType type) const;
  void UpdateParentRedPoints(RedPointType childType);
  void SaveRedPointStates();

  static std::string_view NameOf(RedPointType type);
  static std::optional<RedPointType> TypeNamed(std::string_view name);

 private:
  struct TypeStates {
    RedPointType type;
    std::vector<std::pair<std::int32_t, std::int32_t>> counts;  // instance id and count, in order first set
  };
  TypeStates* Find(RedPointType type);
  const TypeStates* Find(RedPointType type) const;

  Injected<SaveSystem> _saveSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<engine::Log> _log;

  /// Types in the order in which each first got a count, which is the order they are saved in.
  std::vector<TypeStates> _redPointStates;
  std::vector<std::pair<RedPointType, std::vector<RedPointType>>> _redPointHierarchy;
};

}  // namespace stelvane
