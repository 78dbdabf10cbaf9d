/*
 * Runs a whole bake: scan the sources, let the bakers plan and check, build what is out of date on
 * several threads, then write the results. Any planning fault ends the run before the output
 * folder is touched. A fault while building costs only that output: the others are still written
 * and recorded, but the manifest and the stamp are left as they were. The records in `state.json`
 * tie one bake to the next, holding for each address the fingerprint of its inputs and the size,
 * hash and time of the file made.
 */
#include "bake/content_bake.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <set>
#include <span>
#include <thread>

#include "bake/bake_error.hpp"
#include "bake/bake_plan.hpp"
#include "bake/chunked_table_baker.hpp"
#include "bake/content_tree.hpp"
#include "bake/copy_baker.hpp"
#include "bake/file_io.hpp"
#include "bake/font_baker.hpp"
#include "bake/minion_template_check.hpp"
#include "bake/music_baker.hpp"
#include "bake/remote_rules.hpp"
#include "bake/sound_baker.hpp"
#include "bake/stage_baker.hpp"
#include "bake/svg_baker.hpp"
#include "bake/table_baker.hpp"
#include "engine/assets/sha256.hpp"
#include "engine/core/log.hpp"

namespace bake {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Records with another version are ignored, so raising this number rebuilds everything.
constexpr int kStateVersion = 1;

const char* SideName(Side side) { return side == Side::Remote ? "remote" : "local"; }

std::int64_t TimeOf(const fs::path& path, std::error_code& error) {
  return static_cast<std::int64_t>(fs::last_write_time(path, error).time_since_epoch().count());
}

// Size and time of every input; an input that is missing makes the output out of date.
json Fingerprint(const Output& output) {
  json inputs = json::array();
  for (const auto& input : output.inputs) {
    std::error_code error;
    const auto size = fs::file_size(input, error);
    const auto time = error ? 0 : TimeOf(input, error);
    // A null in second place marks an input that could not be read, which `UpToDate` looks for.
    inputs.push_back(error ? json{input.string(), nullptr} : json{input.string(), size, time});
  }
  return {{"side", SideName(output.side)}, {"recipe", output.recipe}, {"inputs", inputs}};
}

bool UpToDate(const json& record, const json& fingerprint, const fs::path& file) {
  if (!record.is_object()) return false;
  // Only the fingerprint's keys are compared, as a record also holds the size, hash and time of
  // the built file.
  for (const auto& [key, value] : fingerprint.items()) {
    if (!record.contains(key) || record[key] != value) return false;
  }
  for (const auto& input : fingerprint["inputs"]) {
    // Two bakes that both miss the same input have equal fingerprints, so equality alone would
    // pass it as current.
    if (input[1].is_null()) return false;
  }
  std::error_code error;
  const auto size = fs::file_size(file, error);
  // The built file is judged by size and time without being read, so one edited or deleted by hand
  // is built again.
  if (error || !record.contains("size") || record["size"] != size) return false;
  const auto time = TimeOf(file, error);
  return !error && record.contains("time") && record["time"] == time;
}

json LoadState(const fs::path& path) {
  std::ifstream in(path);
  if (!in) return json::object();
  // Parsing without exceptions turns broken JSON into a value that is not an object, which then
  // counts as no records at all.
  auto state = json::parse(in, nullptr, false);
  if (!state.is_object() || state.value("version", 0) != kStateVersion || !state["outputs"].is_object()) {
    return json::object();
  }
  return state["outputs"];
}

// Leaves an equal file alone so that its time stays the same and nothing that watches it runs
// again.
void WriteIfChanged(const fs::path& path, const std::string& text) {
  std::error_code error;
  if (fs::exists(path, error)) {
    try {
      if (ReadFile(path) == text) return;
    } catch (const BakeError&) {
      // Unreadable: write it anew.
    }
  }
  WriteFileAtomically(path, text);
}

std::string EscapeForDepfile(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == ' ' || c == '#' || c == '\\') out += '\\';
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

// Removes every file below `out`/local and `out`/remote that this bake does not produce, then empty folders.
int RemoveStale(const fs::path& out, const std::set<std::string>& expected) {
  int removed = 0;
  for (const char* side : {"local", "remote"}) {
    const auto root = out / side;
    std::error_code error;
    if (!fs::is_directory(root, error)) continue;
    // Paths are gathered first and removed afterwards, so the folder tree does not change under
    // the iterator.
    std::vector<fs::path> stale;
    std::vector<fs::path> folders;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (entry.is_directory()) {
        folders.push_back(entry.path());
      } else if (!expected.contains(std::string(side) + "/" + entry.path().lexically_relative(root).generic_string())) {
        stale.push_back(entry.path());
      }
    }
    for (const auto& file : stale) removed += fs::remove(file, error) ? 1 : 0;
    // Descending order puts `a/b` before `a`, so a folder left empty by removing its children goes
    // too.
    std::ranges::sort(folders, std::greater<>());
    for (const auto& folder : folders) {
      if (fs::is_empty(folder, error)) fs::remove(folder, error);
    }
  }
  return removed;
}

}  // namespace

ContentBake ContentBake::Standard(engine::Log& log) {
  ContentBake bake(log);
  bake.Add(std::make_unique<FontBaker>());
  bake.Add(std::make_unique<SvgBaker>());
  bake.Add(std::make_unique<TableBaker>());
  bake.Add(std::make_unique<ChunkedTableBaker>());
  bake.Add(std::make_unique<StageBaker>());
  bake.Add(std::make_unique<MinionTemplateCheck>());
  bake.Add(std::make_unique<MusicBaker>());
  bake.Add(std::make_unique<SoundBaker>());
  bake.Add(std::make_unique<CopyBaker>());
  return bake;
}

BakeReport ContentBake::Run(const BakeOptions& options) {
  const auto started = std::chrono::steady_clock::now();
  BakeReport report;
  const auto finish = [&report] {
    // Sorting comes first because `unique` drops only neighbouring repeats.
    std::ranges::sort(report.errors);
    report.errors.erase(std::ranges::unique(report.errors).begin(), report.errors.end());
    return report;
  };

  ContentTree tree;
  try {
    tree = ContentTree::Scan(options.content);
  } catch (const BakeError& error) {
    report.errors.emplace_back(error.what());
    return finish();
  }
  BakePlan plan(tree);
  // A baker that gives up records its faults and lets the others go on, so one bake reports them all.
  const auto guarded = [&plan](const auto& step) {
    try {
      step();
    } catch (const BakeError& error) {
      plan.Fail(error);
    } catch (const BakeErrors& errors) {
      plan.Fail(errors);
    }
  };
  for (const auto& baker : _bakers) guarded([&] { baker->Plan(plan); });
  // Checks may look up addresses and sides, so the index and the remote rules have to be in place
  // before the `Check` round.
  plan.CheckAddresses();
  RemoteRules::Apply(plan);
  for (const auto& baker : _bakers) guarded([&] { baker->Check(plan); });
  if (!plan.Errors().empty()) {
    report.errors.insert(report.errors.end(), plan.Errors().begin(), plan.Errors().end());
    return finish();
  }

  auto& outputs = plan.Outputs();
  const auto statePath = options.out / ".bake" / "state.json";
  json previous = LoadState(statePath);
  std::vector<json> records(outputs.size());
  std::vector<std::size_t> work;
  std::set<std::string> expected;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const auto& output = outputs[i];
    // Includes outputs that fail to build later, so their files from an earlier bake are not
    // removed as stale.
    expected.insert(std::string(SideName(output.side)) + "/" + output.address);
    // Taken before building, so a source edited during the build no longer matches its record and
    // is built again next time.
    auto fingerprint = Fingerprint(output);
    const auto file = options.out / SideName(output.side) / output.address;
    if (previous.contains(output.address) && UpToDate(previous[output.address], fingerprint, file)) {
      records[i] = previous[output.address];
      ++report.unchanged;
    } else {
      records[i] = std::move(fingerprint);
      work.push_back(i);
    }
  }

  // The largest sources first, so that one big picture does not start last and hold up the end.
  std::vector<std::uintmax_t> weights(outputs.size());
  for (const std::size_t i : work) {
    std::error_code error;
    // On failure the size is the largest possible value, so an output with an unreadable origin
    // goes first.
    weights[i] = fs::file_size(outputs[i].origin, error);
  }
  std::ranges::sort(
      work, [&](std::size_t a, std::size_t b) { return weights[a] != weights[b] ? weights[a] > weights[b] : a < b; });

  std::vector<std::vector<std::string>> failures(outputs.size());
  std::atomic<std::size_t> next = 0;
  const auto worker = [&] {
    // The shared counter hands out each position once. A thread stops when it draws a number past
    // the end.
    for (std::size_t n; (n = next++) < work.size();) {
      const std::size_t i = work[n];
      const auto& output = outputs[i];
      try {
        const auto bytes = output.make();
        const auto file = options.out / SideName(output.side) / output.address;
        WriteFileAtomically(file, bytes);
        std::error_code error;
        // Threads need no lock here, as each touches only the `records` and `failures` slots of
        // the output it drew.
        records[i]["size"] = bytes.size();
        records[i]["sha256"] = engine::Sha256::OfHex(std::as_bytes(std::span(bytes)));
        records[i]["time"] = TimeOf(file, error);
      } catch (const BakeErrors& errors) {
        failures[i] = errors.Messages();
      } catch (const BakeError& error) {
        failures[i] = {error.what()};
      } catch (const std::exception& error) {
        // Other exceptions do not name a file, so the output's origin is put in front.
        failures[i] = {BakeError(output.origin, 0, error.what()).what()};
      }
    }
  };
  // The processor count may be reported as 0, hence the lower bound of 1. Three outputs on eight
  // processors take three threads, and no work still gives one.
  const unsigned jobs =
      std::min<std::size_t>(options.jobs ? options.jobs : std::max(1u, std::thread::hardware_concurrency()),
                            std::max<std::size_t>(work.size(), 1));
  {
    // The threads join at the end of this block, so everything below sees finished records.
    std::vector<std::jthread> threads;
    // Counts from 1 because the calling thread works as well.
    for (unsigned t = 1; t < jobs; ++t) threads.emplace_back(worker);
    worker();
  }

  json state = json::object();
  json manifest = json::object();
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    // A failed output gets no record, so the next bake tries it again.
    if (!failures[i].empty()) {
      report.errors.insert(report.errors.end(), failures[i].begin(), failures[i].end());
      continue;
    }
    state[outputs[i].address] = records[i];
    manifest[outputs[i].address] = {
        {"size", records[i]["size"]}, {"sha256", records[i]["sha256"]}, {"remote", outputs[i].side == Side::Remote}};
  }
  // Only outputs in `work` can fail, so ten attempts with two failures count as eight built.
  report.baked = static_cast<int>(work.size()) -
                 static_cast<int>(std::ranges::count_if(failures, [](const auto& f) { return !f.empty(); }));
  report.removed = RemoveStale(options.out, expected);
  WriteIfChanged(statePath, json{{"version", kStateVersion}, {"outputs", state}}.dump());

  if (report.errors.empty()) {
    WriteIfChanged(options.out / "manifest.json", json{{"assets", manifest}}.dump(1) + "\n");
    if (!options.stamp.empty()) {
      std::set<std::string> read;
      for (const auto& file : tree.Files()) read.insert(file.path.string());
      // Folders are listed too, since adding a file changes the time of its folder but of no known
      // file.
      for (const auto& folder : tree.Folders()) read.insert(folder.string());
      for (const auto& output : outputs) {
        for (const auto& input : output.inputs) read.insert(input.string());
      }
      std::string depfile = EscapeForDepfile(options.stamp.string()) + ":";
      for (const auto& path : read) depfile += " \\\n  " + EscapeForDepfile(path);
      WriteIfChanged(fs::path(options.stamp).concat(".d"), depfile + "\n");
      // Written last and even when nothing changed, as its new time is what tells the build tool
      // that the bake is done.
      WriteFileAtomically(options.stamp, "");
    }
  }
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  _log.Info("bake: {} built, {} unchanged, {} removed, {} errors in {:.2f} s", report.baked, report.unchanged,
            report.removed, report.errors.size(), seconds);
  return finish();
}

}  // namespace bake
