/*
 * Keeps the red-dot counts in memory and carries each change up the badge tree. Initialize builds
 * the tree and then loads the saved counts. After that, changes go through SetRedPointCount, which
 * stores the count, fires the signal, lets UpdateParentRedPoints set the parents through the same
 * method, and saves. Parents are thus stored and saved like the badges below them, and the
 * recursion ends at a badge without a parent or one whose count stays the same.
 */
#include "progression/red_point_system.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/log.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/save/save_system.hpp"

namespace stelvane {
namespace {

// These names are the keys of the saved JSON. If one is renamed, counts saved under the old name
// are skipped on load. A new type needs a row here and a larger array size.
constexpr std::array<std::pair<RedPointType, std::string_view>, 20> kNames = {{
    {RedPointType::None, "None"},
    {RedPointType::MainTrainingEntrance, "MainTrainingEntrance"},
    {RedPointType::TrainingUnlock, "TrainingUnlock"},
    {RedPointType::TrainingProfitOverLimit, "TrainingProfitOverLimit"},
    {RedPointType::MainCodexTab, "MainCodexTab"},
    {RedPointType::CodexMinionTab, "CodexMinionTab"},
    {RedPointType::CodexMinionItem, "CodexMinionItem"},
    {RedPointType::CodexQuorathTab, "CodexQuorathTab"},
    {RedPointType::CodexQuorathItem, "CodexQuorathItem"},
    {RedPointType::MainSubscriptionEntrance, "MainSubscriptionEntrance"},
    {RedPointType::SubscriptionResourceVipDailyReward, "SubscriptionResourceVipDailyReward"},
    {RedPointType::SubscriptionBattleVipDailyReward, "SubscriptionBattleVipDailyReward"},
    {RedPointType::MainSignInEntrance, "MainSignInEntrance"},
    {RedPointType::SignInReward, "SignInReward"},
    {RedPointType::MagicNotice, "MagicNotice"},
    {RedPointType::MagicUpgrade, "MagicUpgrade"},
    {RedPointType::MainDailyTaskEntrance, "MainDailyTaskEntrance"},
    {RedPointType::DailyTask1Reward, "DailyTask1Reward"},
    {RedPointType::DailyTask2Reward, "DailyTask2Reward"},
    {RedPointType::DailyTask3Reward, "DailyTask3Reward"},
}};

}  // namespace

std::string_view RedPointSystem::NameOf(RedPointType type) {
  for (const auto& [known, name] : kNames) {
    if (known == type) return name;
  }
  // SaveRedPointStates would write a type without a row under this empty name, and the load would
  // then skip it, since TypeNamed finds no row for it.
  return {};
}

std::optional<RedPointType> RedPointSystem::TypeNamed(std::string_view name) {
  for (const auto& [type, known] : kNames) {
    if (known == name) return type;
  }
  return std::nullopt;
}

void RedPointSystem::Initialize() {
  using T = RedPointType;
  _redPointHierarchy = {
      {T::MainTrainingEntrance, {T::TrainingUnlock, T::TrainingProfitOverLimit}},
      {T::MainSubscriptionEntrance, {T::SubscriptionResourceVipDailyReward, T::SubscriptionBattleVipDailyReward}},
      {T::MainSignInEntrance, {T::SignInReward}},
      {T::MainCodexTab, {T::CodexMinionTab, T::CodexQuorathTab}},
      {T::CodexMinionTab, {T::CodexMinionItem}},
      {T::CodexQuorathTab, {T::CodexQuorathItem}},
      {T::MainDailyTaskEntrance, {T::DailyTask1Reward, T::DailyTask2Reward, T::DailyTask3Reward}},
  };
  // The tree has to be in place by now, because the load ends by walking it.
  LoadRedPointStates();
}

void RedPointSystem::LoadRedPointStates() {
  _redPointStates.clear();
  const std::string text = _saveSystem->LoadString(RedPointKey);
  if (!text.empty()) {
    try {
      const auto json = nlohmann::ordered_json::parse(text);
      // Filled aside and moved in only when the whole text has been read, so a bad entry half-way
      // leaves no partial set of counts.
      std::vector<TypeStates> loaded;
      for (const auto& [name, instances] : json.items()) {
        const auto type = TypeNamed(name);
        if (!type) continue;  // a badge this version does not know
        TypeStates states{*type, {}};
        for (const auto& [id, count] : instances.items()) {
          // JSON keys are text, so the instance id is turned back into a number. std::stoi throws
          // on a key that does not start with one, which discards the whole load through the catch
          // below.
          states.counts.emplace_back(std::stoi(id), std::max(count.get<std::int32_t>(), 0));
        }
        loaded.push_back(std::move(states));
      }
      _redPointStates = std::move(loaded);
    } catch (const std::exception& error) {
      _log->Error("Failed to load red dot states: {}", error.what());
      // The badges start empty after a failure. The stored text is left alone here; the next
      // changed count overwrites it.
      _redPointStates.clear();
    }
  }
  for (const auto& [parent, children] : _redPointHierarchy) UpdateParentRedPoints(parent);
}

RedPointSystem::TypeStates* RedPointSystem::Find(RedPointType type) {
  for (TypeStates& states : _redPointStates) {
    if (states.type == type) return &states;
  }
  return nullptr;
}

const RedPointSystem::TypeStates* RedPointSystem::Find(RedPointType type) const {
  // The cast holds only as long as the other Find changes nothing.
  return const_cast<RedPointSystem*>(this)->Find(type);
}

void RedPointSystem::SetRedPointCount(RedPointType type, std::int32_t instanceId, std::int32_t count) {
  TypeStates* states = Find(type);
  if (!states) states = &_redPointStates.emplace_back(TypeStates{type, {}});
  count = std::max(count, 0);
  auto it = std::find_if(states->counts.begin(), states->counts.end(),
                         [instanceId](const auto& entry) { return entry.first == instanceId; });
  const std::int32_t stored = it == states->counts.end() ? 0 : it->second;
  // An instance never set counts as 0, so clearing it adds no entry and fires no signal. This
  // return also stops the climb through the tree.
  if (count == stored) return;
  if (it == states->counts.end()) {
    states->counts.emplace_back(instanceId, count);
  } else {
    it->second = count;
  }
  // Neither `states` nor `it` may be used from here on: the parent update can add a type to the
  // vector and move its elements.
  _signalBus->Fire(RedPointStageChangedSignal{type, instanceId, count});
  UpdateParentRedPoints(type);
  SaveRedPointStates();
}

std::int32_t RedPointSystem::GetRedPointCount(RedPointType type, std::int32_t instanceId) const {
  const TypeStates* states = Find(type);
  if (!states) return 0;
  for (const auto& [id, count] : states->counts) {
    if (id == instanceId) return count;
  }
  return 0;
}

std::int32_t RedPointSystem::GetTotalRedDotCountForType(RedPointType type) const {
  const TypeStates* states = Find(type);
  if (!states) return 0;
  std::int64_t total = 0;
  for (const auto& [id, count] : states->counts) total += count;
  // Summed in 64 bits and capped: two counts of 2000000000 give 2147483647 instead of overflowing.
  return static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX));
}

void RedPointSystem::UpdateParentRedPoints(RedPointType childType) {
  for (const auto& [parent, children] : _redPointHierarchy) {
    if (std::find(children.begin(), children.end(), childType) == children.end()) continue;
    const bool lit = std::any_of(children.begin(), children.end(),
                                 [this](RedPointType child) { return GetTotalRedDotCountForType(child) > 0; });
    // A parent holds 1 or 0 under instance 0, not a sum. With children at 3 and 5 it is 1, and it
    // stays 1 when the first drops to 0, so nothing above it is touched.
    SetRedPointCount(parent, 0, lit ? 1 : 0);
  }
}

void RedPointSystem::SaveRedPointStates() {
  // The ordered kind keeps keys as inserted, so the load gets types and instances back in the
  // order they were first set; the plain json type would sort them by name.
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const TypeStates& states : _redPointStates) {
    nlohmann::ordered_json instances = nlohmann::ordered_json::object();
    for (const auto& [id, count] : states.counts) instances[std::to_string(id)] = count;
    json[std::string(NameOf(states.type))] = std::move(instances);
  }
  _saveSystem->SaveString(RedPointKey, json.dump());
}

}  // namespace stelvane
