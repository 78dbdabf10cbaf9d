/*
 * Checks how the runner drives coroutines: when they first run, what each kind of wait costs, and
 * how they end. Start runs a routine up to its first wait, and each Step after that may carry it
 * further. The routines append letters to a shared trace, so its text shows the order in which
 * they ran. Owners are Lifetime objects, whose death ends the routines started for them.
 */
#include "engine/core/routine.hpp"

#include "engine/core/log.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

class RoutineTest : public ::testing::Test {
 protected:
  // Moves the runner on by one frame. The frame number rises with each call, and scaled and real
  // time are given apart so that a test can stop just one of them.
  void Frame(double delta = 0.1, double unscaled = 0.1) { runner.Step(++frame, delta, unscaled); }

  Log log;
  SlotTable table;
  // Takes the log by reference and so has to be declared after it.
  RoutineRunner runner{log};
  std::int64_t frame = 0;
  std::string trace;
};

Routine Steps(std::string& trace) {
  trace += "a";
  co_await NextFrame();
  trace += "b";
  co_await Seconds(0.25);
  trace += "c";
}

TEST_F(RoutineTest, RunsToItsFirstWaitInsideStartAndEachWaitCostsAFrame) {
  Lifetime owner(table);
  runner.Start(owner.GetHandle(), Steps(trace));
  EXPECT_EQ(trace, "a");
  Frame();
  EXPECT_EQ(trace, "ab");
  // After b the wait of 0.25 s has begun. These two frames bring it to 0.2 s, and the next one to
  // 0.3 s, which ends it.
  Frame();
  Frame();
  EXPECT_EQ(trace, "ab");
  Frame();
  EXPECT_EQ(trace, "abc");
  EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(RoutineTest, AConditionThatAlreadyHoldsStillWaitsAFrame) {
  Lifetime owner(table);
  // The trace goes in as a parameter, which the coroutine frame keeps. A capture would stay in the
  // lambda object and dangle if the routine outlived it.
  auto routine = [](std::string& t) -> Routine {
    co_await Until([] { return true; });
    t += "x";
  };
  runner.Start(owner.GetHandle(), routine(trace));
  EXPECT_EQ(trace, "");
  Frame();
  EXPECT_EQ(trace, "x");
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroAndRealOnesDoNot) {
  Lifetime owner(table);
  auto scaled = [](std::string& t) -> Routine {
    co_await Seconds(0.1);
    t += "s";
  };
  auto real = [](std::string& t) -> Routine {
    co_await RealSeconds(0.1);
    t += "r";
  };
  runner.Start(owner.GetHandle(), scaled(trace));
  runner.Start(owner.GetHandle(), real(trace));
  // Five frames add 0.5 s of real time and no scaled time.
  for (int i = 0; i < 5; ++i) Frame(0.0, 0.1);
  EXPECT_EQ(trace, "r");
}

TEST_F(RoutineTest, NestedRoutinesRunInsideTheirParent) {
  Lifetime owner(table);
  auto parent = [](std::string& t) -> Routine {
    t += "1";
    co_await Steps(t);
    t += "2";
  };
  runner.Start(owner.GetHandle(), parent(trace));
  EXPECT_EQ(trace, "1a");
  // The child needs four frames, one for b and three for c. The fifth is spare, so the test does
  // not settle whether the parent goes on in the frame where its child ends.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(trace, "1abc2");
}

TEST_F(RoutineTest, EndsWithItsOwnerAndWhenStopped) {
  std::string destroyed;
  struct Marker {
    std::string* out;
    ~Marker() { *out += "d"; }
  };
  auto forever = [](std::string* out) -> Routine {
    // Lives in the coroutine frame, so its destructor tells when the suspended routine is really
    // destroyed.
    Marker marker{out};
    while (true) co_await NextFrame();
  };
  auto owner = std::make_unique<Lifetime>(table);
  runner.Start(owner->GetHandle(), forever(&destroyed));
  const RoutineId second = runner.Start(owner->GetHandle(), forever(&destroyed));
  Frame();
  runner.Stop(second);
  // Stop destroys the routine at once, without waiting for a step.
  EXPECT_EQ(destroyed, "d");
  EXPECT_FALSE(runner.IsRunning(second));
  owner.reset();
  Frame();
  EXPECT_EQ(destroyed, "dd");
  EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndAnExceptionEndsOnlyThatRoutine) {
  Lifetime owner(table);
  std::vector<std::string> errors;
  log.SetEnabled(false);
  log.AddListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  RoutineId self;
  auto stopper = [](RoutineRunner& r, RoutineId& id, std::string& t) -> Routine {
    co_await NextFrame();
    // Stopping itself does not cut the body short: it runs on to its next wait, so s is still
    // written, and is not resumed after that.
    r.Stop(id);
    t += "s";
    co_await NextFrame();
    t += "never";
  };
  auto thrower = [](std::string& t) -> Routine {
    co_await NextFrame();
    throw std::runtime_error("boom");
    t += "never";
  };
  // The stopper reads self through a reference after its first wait, by which time this assignment
  // is done.
  self = runner.Start(owner.GetHandle(), stopper(runner, self, trace));
  runner.Start(owner.GetHandle(), thrower(trace), "thrower");
  runner.Start(owner.GetHandle(), Steps(trace));
  for (int i = 0; i < 5; ++i) Frame();
  // Steps writes a inside Start. The first frame then gives s and b in the order the routines were
  // started, and the fourth gives c.
  EXPECT_EQ(trace, "asbc");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("thrower"), std::string::npos);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

}  // namespace
}  // namespace engine
