#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/baker.hpp"

namespace bake {

/// Packs the stage files and the training levels, which use the tables' encodings in layouts of their own,
/// without record lengths.
///
/// `<id>.stage.yaml` is the stage file of the Quorath `<id>`, at the address `<id>`: a phase count, then
/// each phase of its `phases:` list (a map of the fields below; `type` is OnlyBoss, OnlyMinions or
/// BossWithMinions). `<name>.training.yaml` lists `levels:` (rows as in a table, curves welcome); level n
/// goes to the address `t_<n>`.
///
/// Both refuse what would break the battle later: no phases, a phase type outside 1 to 3, hit points
/// of 0, a two-number range that is short or reversed, minions missing where a phase spawns them, or drops
/// without a weight each.
class StageBaker : public Baker {
 public:
  std::string_view Name() const override { return "stage"; }
  void Plan(BakePlan& plan) override;
  /// Every boss of "QuorathConfig" has a stage file, and every stage file a boss there.
  void Check(BakePlan& plan) override;

  static constexpr std::string_view kStageSuffix = ".stage.yaml";
  static constexpr std::string_view kTrainingSuffix = ".training.yaml";

  /// The stage file of Quorath `quorathId` from the source at `path`; throws BakeErrors.
  static std::string BakeStage(const std::filesystem::path& path, int quorathId);
  /// Every training level of the source at `path`, level 1 first; throws BakeErrors.
  static std::vector<std::string> BakeTraining(const std::filesystem::path& path);
  /// How many levels the training source at `path` has, for planning; throws BakeError.
  static std::size_t CountTrainingLevels(const std::filesystem::path& path);

 private:
  struct StageSource {
    int quorathId;
    std::filesystem::path path;
  };
  std::vector<StageSource> _stages;
};

}  // namespace bake
