/*
 * Checks that one folder has at most one InstanceLock holder, first within a process and then
 * between two. A refused Acquire gives an empty result and logs one error that names the holder's
 * process. The second test keeps parent and child in step with two pipes, so it depends on no
 * timing.
 */
#include "engine/storage/instance_lock.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/storage/scratch_folder.hpp"

namespace engine {

namespace {

// Collects error lines for the tests while the log's own output is off. The listener captures
// this, so the object must stay where it was built.
struct RecordingLog {
  RecordingLog() {
    log.SetEnabled(false);
    log.AddListener([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  Log log;
  std::vector<std::string> errors;
};

}  // namespace

TEST(InstanceLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  ScratchFolder scratch;
  const auto saves = scratch / "saves";
  RecordingLog log;

  auto first = InstanceLock::Acquire(saves, log.log);
  ASSERT_TRUE(first) << "the folder is made when missing";
  EXPECT_TRUE(log.errors.empty());

  // A separate open of the same file conflicts even within one process.
  EXPECT_FALSE(InstanceLock::Acquire(saves, log.log));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find(saves.string()), std::string::npos) << log.errors[0];
  EXPECT_NE(log.errors[0].find("process " + std::to_string(::getpid())), std::string::npos) << log.errors[0];

  // Moving the lock keeps it held; dropping the last owner frees it.
  InstanceLock moved = std::move(*first);
  // What is destroyed here is a lock already moved from, and its destructor must not free what
  // moved now holds.
  first.reset();
  EXPECT_FALSE(InstanceLock::Acquire(saves, log.log));
  {
    InstanceLock gone = std::move(moved);
  }
  // The lock obtained here is a temporary and is freed at the end of the statement.
  EXPECT_TRUE(InstanceLock::Acquire(saves, log.log));
}

TEST(InstanceLock, AnotherProcessIsRefusedAndTheLockDiesWithItsHolder) {
  ScratchFolder scratch;
  RecordingLog log;
  // The child reports through ready once it has tried the lock, then blocks on release until the
  // parent has made its own attempt.
  int ready[2];
  int release[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(release), 0);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Log quiet;
    quiet.SetEnabled(false);
    const auto lock = InstanceLock::Acquire(scratch.Path(), quiet);
    const char state = lock ? 'y' : 'n';
    (void)::write(ready[1], &state, 1);
    char ignored;
    (void)::read(release[0], &ignored, 1);
    ::_exit(0);  // no destructor: the system must drop the lock
  }
  char state = 0;
  ASSERT_EQ(::read(ready[0], &state, 1), 1);
  ASSERT_EQ(state, 'y');

  EXPECT_FALSE(InstanceLock::Acquire(scratch.Path(), log.log));
  ASSERT_EQ(log.errors.size(), 1u);
  // The process named must be the child, the holder, and not the parent that was refused.
  EXPECT_NE(log.errors[0].find("process " + std::to_string(child)), std::string::npos) << log.errors[0];

  (void)::write(release[1], "x", 1);
  ::waitpid(child, nullptr, 0);
  EXPECT_TRUE(InstanceLock::Acquire(scratch.Path(), log.log));
  for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
}

}  // namespace engine
