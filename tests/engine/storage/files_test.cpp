/*
 * Checks folder creation, whole-file replacement, failure reports and survival of a kill, all on a
 * real file system inside a ScratchFolder. The calls that change the disk give a result that tests
 * true on failure, so ASSERT_FALSE around a Write means that it must succeed. The last test forks
 * a writer and kills it, then judges the file it leaves from the parent.
 */
#include "engine/storage/files.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/storage/file_size_limit.hpp"
#include "engine/storage/scratch_folder.hpp"

namespace engine {

TEST(Files, FoldersAreMadeWithTheirParentsAndTold) {
  ScratchFolder scratch;
  const auto deep = scratch / "a" / "b" / "c";
  EXPECT_FALSE(Files::IsDirectory(deep));
  EXPECT_FALSE(Files::CreateDirectories(deep));
  EXPECT_TRUE(Files::IsDirectory(deep));
  EXPECT_FALSE(Files::CreateDirectories(deep)) << "an existing folder is no error";
  EXPECT_FALSE(Files::FileExists(deep)) << "a folder is not a file";

  // From here on "plain" is a file, so it can be neither made as a folder nor used as a parent.
  ASSERT_FALSE(Files::Write(scratch / "plain", "x"));
  EXPECT_TRUE(Files::CreateDirectories(scratch / "plain")) << "a file in the way is an error";
  EXPECT_TRUE(Files::CreateDirectories(scratch / "plain" / "below"));
}

TEST(Files, WriteReplacesTheWholeFileAndReadGivesItBack) {
  ScratchFolder scratch;
  const auto file = scratch / "clip.bin";
  std::string bytes(200'000, '\0');
  // The pattern starts with a zero byte and wraps through all 256 values, so code that treats the
  // content as text or as a C string would not return it intact.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);

  EXPECT_FALSE(Files::FileExists(file));
  ASSERT_FALSE(Files::Write(file, bytes));
  EXPECT_TRUE(Files::FileExists(file));
  EXPECT_EQ(Files::Read(file), bytes);

  ASSERT_FALSE(Files::Write(file, "short"));
  EXPECT_EQ(Files::Read(file), "short") << "a shorter write leaves no tail of the old file";
  ASSERT_FALSE(Files::Write(file, ""));
  EXPECT_EQ(Files::Read(file), "");

  // No temporaries are left beside it.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(scratch.Path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(Files, FailuresAreReportedAndLeaveTheOldFile) {
  ScratchFolder scratch;
  std::error_code error;
  EXPECT_EQ(Files::Read(scratch / "missing", &error), std::nullopt);
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);

  EXPECT_TRUE(Files::Write(scratch / "no-folder" / "file", "x")) << "the folder must exist";

  // A folder where the file should be: the rename fails, and nothing of the attempt stays.
  ASSERT_FALSE(Files::CreateDirectories(scratch / "taken"));
  ASSERT_FALSE(Files::Write(scratch / "taken" / "inside", "keep"));
  EXPECT_TRUE(Files::Write(scratch / "taken", "new"));
  EXPECT_EQ(Files::Read(scratch / "taken" / "inside"), "keep");
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(scratch.Path())) ++entries;
  // The one entry is "taken" itself: neither the failed rename nor the write into the absent
  // folder may add another.
  EXPECT_EQ(entries, 1);

  EXPECT_FALSE(Files::Remove(scratch / "missing")) << "removing what is gone is no error";

  // A full disk part-way through: the old file stays whole and the temporary goes.
  {
    // The limit lets 1000 of the 5000 bytes through, so the failure comes after writing has begun.
    // The block lifts it again before the checks.
    FileSizeLimit full(1000);
    EXPECT_TRUE(Files::Write(scratch / "taken" / "inside", std::string(5000, 'n')));
  }
  EXPECT_EQ(Files::Read(scratch / "taken" / "inside"), "keep");
  entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(scratch / "taken")) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(Files, AKilledWriterLeavesTheOldFileOrTheNewOneWhole) {
  ScratchFolder scratch;
  const auto file = scratch / "video.bin";
  const std::string small(1 << 20, 'a');
  const std::string large(3 << 20, 'b');
  ASSERT_FALSE(Files::Write(file, small));
  for (int round = 0; round < 5; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop, so it runs no destructor and cannot remove the parent's
      // scratch folder. It starts with the large content at i = 0 and then alternates.
      for (int i = 0;; ++i) (void)Files::Write(file, i % 2 ? small : large);
    }
    // The wait grows from 20 to 80 ms over the five rounds, so that the kill lands at different
    // points of a write.
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + 15 * round));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child has been reaped by now, so nothing can change the file while it is read.
    const auto bytes = Files::Read(file);
    ASSERT_TRUE(bytes);
    // The comparison sits inside EXPECT_TRUE so that a failure prints the size and not megabytes
    // of content.
    EXPECT_TRUE(*bytes == small || *bytes == large) << "a file of " << bytes->size() << " bytes";
  }
}

}  // namespace engine
