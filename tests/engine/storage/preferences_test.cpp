/*
 * Checks that Preferences keeps typed values across runs and survives kills, failed writes and
 * damaged files. Setters and deletions change what the getters return at once, while Commit or
 * Flush puts them on disk as one unit and tells whether that worked. Most tests therefore close a
 * store, or kill the process that holds it, and open the same file again to see what was really
 * saved. Failures are provoked for real, with FileSizeLimit, SIGKILL and overwritten bytes, and
 * counted through RecordingLog.
 */
#include "engine/storage/preferences.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/storage/file_size_limit.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/scratch_folder.hpp"

namespace engine {

namespace {

// Splits log lines into errors and the rest, so that tests can count reports. The listener
// captures this, so the object must not move.
struct RecordingLog {
  RecordingLog() {
    log.SetEnabled(false);
    log.AddListener([this](LogLevel level, std::string_view line) {
      (level == LogLevel::Error ? errors : others).emplace_back(line);
    });
  }
  Log log;
  std::vector<std::string> errors;
  std::vector<std::string> others;
};

// Finds the files that the store has renamed out of its way, known by ".damaged-" in their names.
// Directory order is unspecified, so a caller that uses indexes has to sort first.
std::vector<std::filesystem::path> SetAsideFiles(const ScratchFolder& scratch) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(scratch.Path())) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(entry.path());
  }
  return found;
}

// Gives 0 when the size cannot be read, for instance because the file does not exist.
std::uintmax_t SizeOf(const std::filesystem::path& file) {
  std::error_code ignored;
  const auto size = std::filesystem::file_size(file, ignored);
  return ignored ? 0 : size;
}

}  // namespace

TEST(Preferences, ValuesKeepTheirKindAcrossRuns) {
  ScratchFolder scratch;
  RecordingLog log;
  const auto file = scratch / "prefs.db";
  // The length is passed explicitly because the text holds a zero byte, at which a plain C string
  // would end after "zero".
  const std::string binary("zero\0byte \xe6\x97\xa5\xe6\x9c\xac", 15);
  {
    Preferences prefs(file, log.log);
    prefs.SetInt("lives", -3);
    prefs.SetInt("max", std::numeric_limits<std::int32_t>::max());
    prefs.SetFloat("volume", 0.1f);
    prefs.SetFloat("far", std::numeric_limits<float>::infinity());
    prefs.SetFloat("odd", std::numeric_limits<float>::quiet_NaN());
    prefs.SetString("name", binary);
    prefs.SetString("empty", "");
    prefs.SetString("kind changes", "text first");
    // The second write replaces the first together with its kind, so the key counts once in Values
    // and no longer reads as a string.
    prefs.SetInt("kind changes", 7);
    EXPECT_TRUE(prefs.Commit());
  }
  Preferences prefs(file, log.log);
  EXPECT_EQ(prefs.GetInt("lives"), -3);
  EXPECT_EQ(prefs.GetInt("max"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(prefs.GetFloat("volume"), 0.1f) << "a float comes back bit for bit";
  EXPECT_EQ(prefs.GetFloat("far"), std::numeric_limits<float>::infinity());
  // NaN is unequal even to itself, so an equality check would fail here on a correct value.
  EXPECT_TRUE(std::isnan(prefs.GetFloat("odd")));
  EXPECT_EQ(prefs.GetString("name"), binary);
  EXPECT_TRUE(prefs.HasKey("empty"));
  // A stored empty string is a value, so the fallback must not be used.
  EXPECT_EQ(prefs.GetString("empty", "fallback"), "");
  EXPECT_EQ(prefs.GetInt("kind changes"), 7);
  EXPECT_EQ(prefs.GetString("kind changes", "absent"), "absent");
  EXPECT_EQ(prefs.Values().size(), 8u);
  EXPECT_TRUE(log.errors.empty());
}

TEST(Preferences, AValueOfAnotherKindReadsAsAbsent) {
  ScratchFolder scratch;
  RecordingLog log;
  Preferences prefs(scratch / "prefs.db", log.log);
  prefs.SetInt("i", 1);
  prefs.SetFloat("f", 2.5f);
  prefs.SetString("s", "3");
  // Nothing is converted between kinds: the integer 1 does not read as 1.0, nor the text "3" as 3.
  // The caller's fallback comes back, or zero or an empty string when none is given, yet HasKey
  // still finds the key.
  EXPECT_EQ(prefs.GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(prefs.GetString("i", "none"), "none");
  EXPECT_EQ(prefs.GetInt("f", -1), -1);
  EXPECT_EQ(prefs.GetString("f"), "");
  EXPECT_EQ(prefs.GetInt("s"), 0);
  EXPECT_EQ(prefs.GetFloat("s"), 0.0f);
  EXPECT_EQ(prefs.GetInt("missing", 9), 9);
  for (const char* key : {"i", "f", "s"}) EXPECT_TRUE(prefs.HasKey(key)) << key;
  EXPECT_FALSE(prefs.HasKey("missing"));
}

TEST(Preferences, DeletionsAreSavedLikeWrites) {
  ScratchFolder scratch;
  RecordingLog log;
  const auto file = scratch / "prefs.db";
  {
    Preferences prefs(file, log.log);
    for (const char* key : {"a", "b", "c"}) prefs.SetInt(key, 1);
    ASSERT_TRUE(prefs.Commit());
    prefs.DeleteKey("a");
    // Deleting an unknown key must do no harm to the commit that follows.
    prefs.DeleteKey("never there");
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetInt("a"), 0);
    ASSERT_TRUE(prefs.Commit());
  }
  {
    Preferences prefs(file, log.log);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_TRUE(prefs.HasKey("b"));
    // Everything goes, then what is written after it in the same frame stays.
    prefs.DeleteAll();
    // DeleteAll and this write go to disk in the same Flush, so their order has to be kept:
    // applied the other way round, the new key would be wiped too.
    prefs.SetString("after", "kept");
    EXPECT_FALSE(prefs.HasKey("b"));
    ASSERT_TRUE(prefs.Flush());
  }
  Preferences prefs(file, log.log);
  ASSERT_EQ(prefs.Values().size(), 1u);
  EXPECT_EQ(prefs.GetString("after"), "kept");
}

// A kill at any moment saves either all of a frame's writes or none of them.
TEST(Preferences, AKilledRunKeepsWholeFramesOnly) {
  // The three moments at which the child dies: with the purchase only in memory, after a commit
  // that failed half-way, and after one that succeeded.
  enum class Kill { BeforeCommit, DuringCommit, AfterCommit };
  for (const Kill when : {Kill::BeforeCommit, Kill::DuringCommit, Kill::AfterCommit}) {
    SCOPED_TRACE(static_cast<int>(when));
    ScratchFolder scratch;
    const auto file = scratch / "prefs.db";
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Log quiet;
      quiet.SetEnabled(false);
      Preferences prefs(file, quiet);
      prefs.SetInt("gems", 100);
      // This first commit is the baseline of 100 gems. In the BeforeCommit case its 'y' is also
      // what the parent receives, since no later commit replaces it.
      char committed = prefs.Commit() ? 'y' : 'n';
      // A purchase: the price and a large bundle of what it bought, many pages in the file.
      prefs.SetInt("gems", 40);
      // These values come to about 100,000 bytes, far beyond the 6000 that the DuringCommit case
      // leaves free in the log.
      for (int i = 0; i < 100; ++i) prefs.SetString("item_" + std::to_string(i), std::string(1000, 'x'));
      // The limit applies to a position within a file and not to the amount written, so it is set
      // from the log's present size. The commit can then start but not finish.
      if (when == Kill::DuringCommit) {
        // The log file fills part-way through the transaction.
        FileSizeLimit limit(SizeOf(std::filesystem::path(file.string() + "-wal")) + 6000);
        committed = prefs.Commit() ? 'y' : 'n';
      } else if (when == Kill::AfterCommit) {
        committed = prefs.Commit() ? 'y' : 'n';
      }
      (void)::write(report[1], &committed, 1);
      ::raise(SIGKILL);
    }
    char committed = 0;
    // Waits for the child's answer, which it sends just before killing itself.
    ASSERT_EQ(::read(report[0], &committed, 1), 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Proves that the child died by a signal, so no destructor had a chance to save the pending
    // writes.
    ASSERT_TRUE(WIFSIGNALED(status));
    ::close(report[0]);
    ::close(report[1]);

    RecordingLog log;
    Preferences prefs(file, log.log);
    if (when == Kill::AfterCommit) {
      EXPECT_EQ(committed, 'y');
      EXPECT_EQ(prefs.GetInt("gems"), 40);
      // The 100 items and "gems". In the other two cases only "gems" may exist, with its old
      // value: 40 gems without the items, or items at the old balance, would be half a purchase.
      EXPECT_EQ(prefs.Values().size(), 101u);
    } else {
      EXPECT_EQ(committed, when == Kill::DuringCommit ? 'n' : 'y');
      EXPECT_EQ(prefs.GetInt("gems"), 100);
      EXPECT_EQ(prefs.Values().size(), 1u);
    }
    // Opening after a kill is an ordinary start and must not be reported as damage.
    EXPECT_TRUE(log.errors.empty());
  }
}

TEST(Preferences, AFailedWriteIsReportedOnceAndSavedLater) {
  ScratchFolder scratch;
  RecordingLog log;
  const auto file = scratch / "prefs.db";
  {
    Preferences prefs(file, log.log);
    prefs.SetInt("gold", 1);
    EXPECT_FALSE(prefs.IsSaved("gold"));
    ASSERT_TRUE(prefs.Commit());
    EXPECT_TRUE(prefs.IsSaved("gold"));
    {
      // With a limit of 0 no file can take a single byte, so each commit in this block has to
      // fail.
      FileSizeLimit full(0);
      prefs.SetInt("gold", 2);
      prefs.SetString("bought", "sword");
      EXPECT_FALSE(prefs.Commit());
      // The key never reached the disk, but its deletion is still pending, so IsSaved stays false
      // for it until a commit succeeds.
      prefs.DeleteKey("bought");
      prefs.SetInt("gold", 3);
      EXPECT_FALSE(prefs.Commit());
      EXPECT_FALSE(prefs.Flush());
      EXPECT_TRUE(prefs.HasPending());
      EXPECT_EQ(prefs.GetInt("gold"), 3) << "the game goes on with its own writes";
      EXPECT_FALSE(prefs.IsSaved("gold")) << "a failed commit saves nothing";
      EXPECT_FALSE(prefs.IsSaved("bought"));
      // IsSaved asks whether a key has unsaved changes, not whether it exists, so a key nobody
      // wrote counts as saved.
      EXPECT_TRUE(prefs.IsSaved("untouched"));
    }
    EXPECT_EQ(log.errors.size(), 1u) << "one report, not one a frame";
    // Nothing is set again before this call: the writes that failed were kept and now go out with
    // their latest values, gold as 3 and not 2.
    EXPECT_TRUE(prefs.Commit());
    EXPECT_FALSE(prefs.HasPending());
    EXPECT_TRUE(prefs.IsSaved("gold"));
    EXPECT_TRUE(prefs.IsSaved("bought")) << "its deletion is on disk";
  }
  Preferences prefs(file, log.log);
  EXPECT_EQ(prefs.GetInt("gold"), 3);
  EXPECT_FALSE(prefs.HasKey("bought"));
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST(Preferences, AStoreThatCannotBeOpenedIsOpenedAtALaterCommit) {
  ScratchFolder scratch;
  RecordingLog log;
  const auto folder = scratch / "saves";
  // With a file where the folder belongs, the store can be neither found nor made.
  ASSERT_FALSE(Files::Write(folder, "a file in the folder's place"));
  Preferences prefs(folder / "prefs.db", log.log);
  // The constructor reports the failure and does not throw; the object then works from memory.
  EXPECT_EQ(log.errors.size(), 1u);
  prefs.SetInt("level", 4);
  EXPECT_FALSE(prefs.Commit());
  EXPECT_EQ(prefs.GetInt("level"), 4);

  ASSERT_FALSE(Files::Remove(folder));
  // This commit makes the folder, opens the store and saves the write that has been pending since
  // before. The error count below stays at 1, so neither the failed commit nor this one adds a
  // report.
  EXPECT_TRUE(prefs.Commit());
  EXPECT_EQ(log.errors.size(), 1u);
  // The first store is still open here, so the value is read from disk by a second one beside it.
  Preferences again(folder / "prefs.db", log.log);
  EXPECT_EQ(again.GetInt("level"), 4);
}

TEST(Preferences, ADamagedFileIsSetAsideAndTheLastGoodCopyRestored) {
  // One way to spoil a closed store. The lambdas capture nothing, which is what lets them convert
  // to a plain function pointer.
  struct Damage {
    const char* name;
    void (*apply)(const std::filesystem::path& file);
    bool killed = false;  // the last run ended without closing, leaving its log file behind
  } const damages[] = {
      {"not a database", [](const std::filesystem::path& file) { (void)Files::Write(file, "hello, I am a text"); }},
      {"not a database, after a kill",
       [](const std::filesystem::path& file) { (void)Files::Write(file, "hello, I am a text"); }, true},
      {"header overwritten",
       [](const std::filesystem::path& file) {
         std::string bytes = *Files::Read(file);
         // Only the first 16 bytes change; all the stored content after them is intact.
         for (int i = 0; i < 16; ++i) bytes[i] = 'X';
         (void)Files::Write(file, bytes);
       }},
      {"cut short",
       [](const std::filesystem::path& file) {
         std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
       }},
      {"table page zeroed",
       [](const std::filesystem::path& file) {
         std::string bytes = *Files::Read(file);
         const std::size_t page = 4096;
         // Clears the second block of 4096 bytes and leaves the first alone, so the start of the
         // file still looks sound and the damage lies deeper in.
         for (std::size_t i = page; i < 2 * page && i < bytes.size(); ++i) bytes[i] = 0;
         (void)Files::Write(file, bytes);
       }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    ScratchFolder scratch;
    RecordingLog log;
    const auto file = scratch / "prefs.db";
    {
      Preferences prefs(file, log.log);
      // There is no Commit here: the keys are saved when prefs is destroyed. Their 5000 bytes of
      // text also make the file longer than the one page that the zeroing case skips.
      for (int i = 0; i < 50; ++i) prefs.SetString("early_" + std::to_string(i), std::string(100, 'e'));
    }
    {
      Preferences prefs(file, log.log);  // this start's copy holds the early keys
      prefs.SetInt("late", 1);
      ASSERT_TRUE(prefs.Commit());
      // Imitates a kill without a second process. The database and its log are copied while the
      // store is open, and the copies are moved back once closing has tidied up the originals.
      if (damage.killed) {
        for (const char* part : {"", "-wal"}) {
          ASSERT_FALSE(Files::Write(file.string() + part + ".at-kill", *Files::Read(file.string() + part)));
        }
      }
    }
    if (damage.killed) {
      for (const char* part : {"", "-wal"}) {
        ASSERT_FALSE(Files::Rename(file.string() + part + ".at-kill", file.string() + part));
      }
    }
    damage.apply(file);
    // Both files are read after the damage but before the store opens, as the reference for what
    // must be set aside unchanged. Without a kill logBytes is not used.
    const auto damagedBytes = Files::Read(file);
    const auto logBytes = Files::Read(file.string() + "-wal");

    Preferences prefs(file, log.log);
    EXPECT_FALSE(log.errors.empty());
    // The copy was taken when the second run started, before "late" was written, so the 50 early
    // keys return and "late" is lost.
    EXPECT_EQ(prefs.Values().size(), 50u);
    EXPECT_EQ(prefs.GetString("early_7"), std::string(100, 'e'));
    EXPECT_FALSE(prefs.HasKey("late"));
    auto aside = SetAsideFiles(scratch);
    // Sorting puts the database ahead of its log, which the indexes below rely on.
    std::sort(aside.begin(), aside.end());
    ASSERT_EQ(aside.size(), damage.killed ? 2u : 1u) << "its log file goes with it";
    EXPECT_TRUE(Files::Read(aside[0]) == damagedBytes) << "the damaged file is kept as it was";
    if (damage.killed) EXPECT_TRUE(Files::Read(aside[1]) == logBytes) << "and so is its log";

    // The restored store works as any other.
    prefs.SetInt("late", 2);
    EXPECT_TRUE(prefs.Commit());
  }
}

TEST(Preferences, ADamagedFileWithoutAGoodCopyGivesAnEmptyStore) {
  ScratchFolder scratch;
  RecordingLog log;
  const auto file = scratch / "prefs.db";
  ASSERT_FALSE(Files::Write(file, "garbage that is not a database at all"));
  {
    Preferences prefs(file, log.log);
    EXPECT_TRUE(prefs.Values().empty());
    // Saved when the block ends, which shows that a usable store has taken the place of the
    // garbage.
    prefs.SetInt("fresh", 1);
  }
  EXPECT_EQ(SetAsideFiles(scratch).size(), 1u);

  // A damaged copy is no rescue: both are kept aside, and the store starts empty.
  ASSERT_FALSE(Files::Write(file, "damaged again"));
  ASSERT_FALSE(Files::Write(scratch / "prefs.db.backup", "and the copy too"));
  Preferences prefs(file, log.log);
  EXPECT_TRUE(prefs.Values().empty());
  // One file from the first start, plus the database and its copy from this one: earlier files set
  // aside are not overwritten.
  EXPECT_EQ(SetAsideFiles(scratch).size(), 3u);
  prefs.SetInt("fresh", 2);
  EXPECT_TRUE(prefs.Commit());
}

}  // namespace engine
