/*
 * Plans and packs stage files and training levels into binary records. Plan sorts sources by
 * suffix, claims them and adds outputs whose make functions call BakeStage or BakeTraining; it
 * also fills _stages, which Check compares with the boss table, so Plan must run first. Both bakes
 * follow one path: ListOf finds the list, PackedRows expands and writes its rows, and CheckWaves
 * tests what the encodings cannot express. Faults of separate rows are collected and thrown
 * together, so no partial file is returned.
 */
#include "bake/stage_baker.hpp"

#include <fmt/format.h>

#include <charconv>
#include <set>

#include "bake/bake_error.hpp"
#include "bake/bake_plan.hpp"
#include "bake/packed_rows.hpp"
#include "bake/table_baker.hpp"
#include "bake/yaml_file.hpp"
#include "framework/config/binary_extension.hpp"

namespace bake {

namespace fs = std::filesystem;

namespace {

// Must equal the number that TypeField gives to "OnlyBoss"; BakeStage compares against it to
// decide whether a phase spawns minions.
constexpr std::int32_t kOnlyBoss = 1;

PackedField Field(std::string name, PackedType type, std::size_t minItems = 0) {
  PackedField field;
  field.name = std::move(name);
  field.type = type;
  field.minItems = minItems;
  return field;
}

// The fallback is YAML text, parsed here, so "[]" becomes an empty list and "0" a scalar, in the
// same form as a value written in the source.
PackedField Optional(PackedField field, const char* fallback) {
  field.fallback = YAML::Load(fallback);
  return field;
}

// The fields that the battle of a normal phase and of a training level both read, in file order.
std::vector<PackedField> WaveFields() {
  auto waveHp = Field("waveHp", PackedType::Float);
  waveHp.min = 0;
  // The minimum of two items matters to CheckWaves, which reads both ends of moveInterval,
  // spawnInterval and perWave by index.
  return {Field("move", PackedType::Points, 2),
          Field("moveInterval", PackedType::Ints, 2),
          Optional(Field("minions", PackedType::Ints), "[]"),
          Field("spawnInterval", PackedType::Ints, 2),
          Field("perWave", PackedType::Ints, 2),
          waveHp,
          Optional(Field("drops", PackedType::Ints), "[]"),
          Optional(Field("dropWeights", PackedType::Ints), "[]")};
}

PackedField TypeField() {
  auto type = Field("type", PackedType::Varint);
  type.min = 1;
  type.max = 3;
  type.names = {{"OnlyBoss", 1}, {"OnlyMinions", 2}, {"BossWithMinions", 3}};
  return type;
}

// Every field of a phase after its type and the Quorath id that the bake writes itself.
std::vector<PackedField> PhaseFields() {
  // An amount may be left out and then counts as 0; it may not be negative.
  auto amount = [](const char* name) {
    auto field = Optional(Field(name, PackedType::Big), "0");
    field.min = 0;
    return field;
  };
  std::vector<PackedField> fields = {
      Field("image", PackedType::Varint),
      Optional(Field("nextImage", PackedType::Varint), "0"),
      Field("video", PackedType::Varint),
      Optional(Field("nextVideo", PackedType::Varint), "0"),
      Optional(Field("hitVideo", PackedType::Varint), "0"),
      Field("hp", PackedType::Big),
  };
  // The shared battle fields belong between the hit points and the rewards. The order of this list
  // is the order in the file, so moving an entry changes the format.
  for (auto& field : WaveFields()) fields.push_back(std::move(field));
  fields.push_back(amount("gold"));
  fields.push_back(amount("gem"));
  fields.push_back(Optional(Field("startDialog", PackedType::Ints), "[]"));
  fields.push_back(Optional(Field("endDialog", PackedType::Ints), "[]"));
  return fields;
}

std::vector<PackedField> TrainingFields() {
  std::vector<PackedField> fields = {Field("hp", PackedType::Big), Field("profit", PackedType::Big)};
  // This bound applies to the profit, the last field so far, and has to be set before the wave
  // fields are added. A profit of 0 is allowed, while hit points of 0 are refused by CheckWaves.
  fields.back().min = 0;
  for (auto& field : WaveFields()) fields.push_back(std::move(field));
  return fields;
}

// Returns a reference into `fields`, which must outlive it. A missing name is a mistake in this
// code and not in the content, so it throws logic_error, which the handlers for BakeError let
// through.
const PackedField& Named(const std::vector<PackedField>& fields, std::string_view name) {
  for (const auto& field : fields) {
    if (field.name == name) return field;
  }
  throw std::logic_error("no such packed field");
}

// The rules that the field encodings cannot say: each is something the battle would trip over later.
void CheckWaves(const PackedRow& row, const std::vector<PackedField>& fields, const fs::path& file,
                bool spawnsMinions) {
  // Null for a row without a curve; otherwise it points into the row and lets the fields below
  // compute their numbers from the curve's variables.
  const CurveVariables* curve = row.curve ? &*row.curve : nullptr;
  const auto value = [&](std::string_view name) {
    const auto& field = Named(fields, name);
    return std::pair{PackedRows::ValueOf(row, field, file), &field};
  };
  const auto fail = [&](const YAML::Node& node, const std::string& why) {
    // A value without a line of its own is reported at the line of its row.
    const int line = YamlLine(node) > 0 ? YamlLine(node) : row.line;
    throw BakeError(file, line, why);
  };
  {
    const auto [node, field] = value("hp");
    if (field->NumberOf(node, file, curve) <= 0) fail(node, "field 'hp': the hit points must be above 0");
  }
  for (const char* name : {"moveInterval", "spawnInterval", "perWave"}) {
    const auto [node, field] = value(name);
    const auto numbers = field->NumbersOf(node, file, curve);
    // Equal ends are fine: [3, 3] passes and [5, 3] fails. Once the order holds, testing the least
    // against 0 covers the most as well.
    if (numbers[0] > numbers[1]) fail(node, fmt::format("field '{}': the least is above the most", name));
    if (numbers[0] < 0) fail(node, fmt::format("field '{}': below 0", name));
  }
  if (spawnsMinions) {
    const auto [minions, minionField] = value("minions");
    // The field is optional and falls back to an empty list, so a forgotten list of minions is
    // first noticed here.
    if (minionField->NumbersOf(minions, file, curve).empty()) {
      fail(minions, "field 'minions': a phase with minions needs at least one minion id");
    }
    const auto [perWave, perWaveField] = value("perWave");
    // Stricter than the loop above: [0, 3] passes there, but here the least must be 1 or more.
    if (perWaveField->NumbersOf(perWave, file, curve)[0] < 1) {
      fail(perWave, "field 'perWave': a phase with minions spawns at least one a wave");
    }
  }
  const auto [drops, dropField] = value("drops");
  const auto [weights, weightField] = value("dropWeights");
  const auto dropIds = dropField->NumbersOf(drops, file, curve);
  const auto dropWeights = weightField->NumbersOf(weights, file, curve);
  // Drops and weights are separate lists, so their lengths must agree: three drops with two
  // weights are refused. Both left out gives two empty lists, which agree.
  if (dropIds.size() != dropWeights.size()) {
    fail(weights, fmt::format("field 'dropWeights': {} weights for {} drops", dropWeights.size(), dropIds.size()));
  }
  for (const double weight : dropWeights) {
    if (weight < 0) fail(weights, "field 'dropWeights': a weight below 0");
  }
}

void Append(stelvane::ConfigRecordWriter& to, const stelvane::ConfigRecordWriter& from) { to.Raw(from.Bytes()); }

std::string Text(const stelvane::ConfigRecordWriter& writer) {
  // The string serves as a byte buffer. Building it from iterators keeps zero bytes, where a C
  // string would end at the first.
  return std::string(writer.Bytes().begin(), writer.Bytes().end());
}

YAML::Node ListOf(const YAML::Node& root, const char* key, const fs::path& path) {
  if (!root.IsMap()) throw BakeError(path, YamlLine(root), fmt::format("expects a map with '{}'", key));
  // Keys are checked before the list is looked up, so a misspelled key is named at its own line
  // instead of being reported as a missing list.
  for (const auto& entry : root) {
    if (entry.first.Scalar() != key) {
      throw BakeError(path, YamlLine(entry.first),
                      fmt::format("no setting '{}' (only '{}')", entry.first.Scalar(), key));
    }
  }
  const auto list = root[key];
  if (!list || !list.IsSequence() || list.size() == 0) {
    throw BakeError(path, YamlLine(root), fmt::format("'{}' must list at least one", key));
  }
  return list;
}

// The name must end in the stage suffix, as Plan has checked; the length subtraction relies on it.
std::optional<int> QuorathIdOf(const std::string& fileName) {
  const std::string stem = fileName.substr(0, fileName.size() - StageBaker::kStageSuffix.size());
  int id = 0;
  const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), id);
  // Converting the number back to text leaves one spelling for each id: "17" passes, while "017"
  // parses to 17 but does not match. Trailing letters, zero, negative numbers and values too large
  // for an int are refused as well.
  if (error != std::errc() || end != stem.data() + stem.size() || id <= 0 || std::to_string(id) != stem) {
    return std::nullopt;
  }
  return id;
}

}  // namespace

void StageBaker::Plan(BakePlan& plan) {
  // Starts afresh so that a repeated Plan does not hand Check the stages of an earlier run.
  _stages.clear();
  for (const auto* file : plan.Unclaimed()) {
    const auto name = file->path.filename().string();
    const auto path = file->path;
    if (name.ends_with(kStageSuffix)) {
      // Claimed before the name is judged, so a badly named stage file still counts as taken by
      // this baker.
      plan.Claim(*file);
      const auto id = QuorathIdOf(name);
      if (!id) {
        plan.Fail(BakeError(path, 0, "a stage file is named after its Quorath's id, such as 17.stage.yaml"));
        continue;
      }
      _stages.push_back({*id, path});
      plan.Add({.address = std::to_string(*id),
                .origin = path,
                .inputs = {path},
                .recipe = "stage 1",
                .make = [path, id = *id] { return BakeStage(path, id); }});
    } else if (name.ends_with(kTrainingSuffix)) {
      plan.Claim(*file);
      std::size_t count = 0;
      try {
        // The source is read already at planning time, because each level becomes an output with
        // an address of its own.
        count = CountTrainingLevels(path);
      } catch (const BakeError& error) {
        plan.Fail(error);
        continue;
      } catch (const BakeErrors& errors) {
        plan.Fail(errors);
        continue;
      }
      for (std::size_t level = 1; level <= count; ++level) {
        // Levels count from 1 in addresses and from 0 in the vector, so t_3 takes element 2. Each
        // make function bakes the whole source and keeps one level, so a fault in one level fails
        // the outputs of them all.
        plan.Add({.address = fmt::format("t_{}", level),
                  .origin = path,
                  .inputs = {path},
                  .recipe = "training 1",
                  .make = [path, level] { return BakeTraining(path).at(level - 1); }});
      }
    }
  }
}

void StageBaker::Check(BakePlan& plan) {
  const Output* catalogue = plan.Find("QuorathConfig");
  // The comparison needs a catalogue baked from a table source; without one there is nothing to
  // compare with and no fault is raised.
  if (!catalogue || !catalogue->origin.string().ends_with(TableBaker::kSuffix)) return;
  std::set<int> ids;
  try {
    for (const auto& record : TableBaker::Records(catalogue->origin)) {
      // Past the record's length comes the boss id, a varint.
      stelvane::ByteReader reader(record);
      // The length is read just to move past it. The reads must stay in this order, since the next
      // one takes the id from where this one stops.
      stelvane::BinaryExtension::Read7BitEncodedInt32(reader);
      ids.insert(stelvane::BinaryExtension::Read7BitEncodedInt32(reader));
    }
  } catch (const std::exception&) {
    return;  // the table's own bake reports what is wrong with it
  }
  std::set<int> staged;
  // The comparison runs both ways: stages without a boss are reported at the stage file here,
  // bosses without a stage at the catalogue below.
  for (const auto& stage : _stages) {
    staged.insert(stage.quorathId);
    if (!ids.contains(stage.quorathId)) {
      plan.Fail(
          BakeError(stage.path, 0,
                    fmt::format("Quorath {} is not in {}", stage.quorathId, catalogue->origin.filename().string())));
    }
  }
  for (const int id : ids) {
    if (!staged.contains(id)) {
      plan.Fail(BakeError(catalogue->origin, 0, fmt::format("Quorath {} has no stage file {}.stage.yaml", id, id)));
    }
  }
}

// Writes the phase count, then for each phase its position, its type, the Quorath id and the
// remaining fields.
std::string StageBaker::BakeStage(const fs::path& path, int quorathId) {
  const auto list = ListOf(LoadYamlFile(path), "phases", path);
  // The type must stay first: the code below uses fields[0] as the type and cuts its bytes off the
  // front of the body.
  std::vector<PackedField> fields = {TypeField()};
  for (auto& field : PhaseFields()) fields.push_back(std::move(field));
  std::vector<std::string> errors;
  const auto phases = PackedRows::Expand(list, fields, path, errors);
  stelvane::ConfigRecordWriter file;
  file.Int(static_cast<std::int32_t>(phases.size()));
  for (std::size_t i = 0; i < phases.size(); ++i) {
    // Catching inside the loop lets later phases report their faults too. The unfinished bytes in
    // `file` do not matter, because a recorded error makes the function throw before returning
    // them.
    try {
      const auto& phase = phases[i];
      const auto body = PackedRows::Write(phase, fields, path);
      const auto type = static_cast<std::int32_t>(
          fields[0].NumberOf(PackedRows::ValueOf(phase, fields[0], path), path, phase.curve ? &*phase.curve : nullptr));
      // Types 2 and 3 get the checks on minions; a phase with the boss alone may leave its minions
      // out.
      CheckWaves(phase, fields, path, type != kOnlyBoss);
      // The reader skips the leading number; the phase's position keeps a hex dump readable.
      file.Int(static_cast<std::int32_t>(i + 1));
      // The body starts with the type, which the reader wants before the Quorath id.
      stelvane::ConfigRecordWriter typeBytes;
      // The type is encoded a second time by itself to learn how many bytes it takes. If that is
      // one byte, the rest of the body is copied from offset 1.
      fields[0].Write(typeBytes, PackedRows::ValueOf(phase, fields[0], path), path, nullptr);
      Append(file, typeBytes);
      file.Int(quorathId);
      file.Raw(std::span(body.Bytes()).subspan(typeBytes.Bytes().size()));
    } catch (const BakeError& error) {
      errors.emplace_back(error.what());
    }
  }
  if (!errors.empty()) throw BakeErrors(std::move(errors));
  return Text(file);
}

std::size_t StageBaker::CountTrainingLevels(const fs::path& path) {
  const auto list = ListOf(LoadYamlFile(path), "levels", path);
  std::vector<std::string> errors;
  // Rows are expanded but not written or checked, so faults in single values may first appear when
  // the levels are baked.
  const auto levels = PackedRows::Expand(list, TrainingFields(), path, errors);
  if (!errors.empty()) throw BakeErrors(std::move(errors));
  return levels.size();
}

std::vector<std::string> StageBaker::BakeTraining(const fs::path& path) {
  const auto list = ListOf(LoadYamlFile(path), "levels", path);
  const auto fields = TrainingFields();
  std::vector<std::string> errors;
  const auto levels = PackedRows::Expand(list, fields, path, errors);
  std::vector<std::string> files;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    try {
      stelvane::ConfigRecordWriter level;
      level.Int(static_cast<std::int32_t>(i + 1));
      Append(level, PackedRows::Write(levels[i], fields, path));
      // Training levels have no type field and are checked as spawning minions, so each needs a
      // minion id and at least one spawn a wave.
      CheckWaves(levels[i], fields, path, true);
      files.push_back(Text(level));
    } catch (const BakeError& error) {
      errors.emplace_back(error.what());
    }
  }
  // Throwing here also protects the numbering: a skipped level would shift the later ones, and
  // Plan picks levels by index.
  if (!errors.empty()) throw BakeErrors(std::move(errors));
  return files;
}

}  // namespace bake
