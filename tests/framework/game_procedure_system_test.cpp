/*
 * Drives the procedure state machine through a real container and checks the order in which
 * procedures are initialised, entered, updated, left and destroyed. Each test procedure appends a
 * word to one shared trace string, so a single comparison covers both which hooks ran and in what
 * order. The last tests cover refused changes and the key-value stash that procedures use to hand
 * data on.
 */
#include "framework/procedures/game_procedure_system.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/container.hpp"
#include "framework/procedures/game_launch_procedure.hpp"

#include <gtest/gtest.h>

#include <string>

namespace stelvane {
namespace {

// Default target of the trace pointers, so a procedure that no fixture has attached, such as the
// second Home below, can still write without a null check.
std::string gNone;

class Traced : public BaseGameProcedure {
 public:
  explicit Traced(std::string name) : _name(std::move(name)) {}
  void OnInit() override { *trace += _name + ":init "; }
  void OnEnter() override {
    *trace += _name + ":enter ";
    if (onEnter) onEnter();
  }
  // Times are written as whole hundredths, so 0.05 s appears as 5 and the text doesn't depend on
  // how floats print.
  void OnUpdate(float scaled, float real) override {
    *trace += _name + ":update(" + std::to_string(static_cast<int>(scaled * 100)) + "," +
              std::to_string(static_cast<int>(real * 100)) + ") ";
  }
  void OnLeave(bool isShutdown) override { *trace += _name + (isShutdown ? ":leave(shutdown) " : ":leave "); }
  void OnDestroy() override { *trace += _name + ":destroy "; }

  std::string* trace = &gNone;
  std::function<void()> onEnter;

 private:
  std::string _name;
};

// Has to derive from GameLaunchProcedure, the class the machine starts in, so it can't share
// Traced and repeats the trace members. It overrides neither OnInit nor OnUpdate, which is why no
// "launch:init" shows up in the expected traces.
class Launch final : public GameLaunchProcedure {
 public:
  void OnEnter() override {
    *trace += "launch:enter ";
    if (onEnter) onEnter();
  }
  void OnLeave(bool isShutdown) override { *trace += isShutdown ? "launch:leave(shutdown) " : "launch:leave "; }
  void OnDestroy() override { *trace += "launch:destroy "; }
  std::string* trace = &gNone;
  std::function<void()> onEnter;
};
class Home final : public Traced {
 public:
  Home() : Traced("home") {}
};
class Battle final : public Traced {
 public:
  Battle() : Traced("battle") {}
};

class ProcedureTest : public ::testing::Test {
 protected:
  ProcedureTest() {
    container.BindInstance(&clock);
    container.Bind<GameProcedureSystem>().WithHooks().Construct(&GameProcedureSystem::Construct);
    // The order of these three bindings is the order of the init and destroy entries that the
    // tests expect.
    container.BindListMember<BaseGameProcedure, Launch>();
    container.BindListMember<BaseGameProcedure, Home>();
    container.BindListMember<BaseGameProcedure, Battle>();
    // The list type is spelled out because the two pointers have different types. The traces are
    // attached before Start, otherwise the init entries would be lost.
    for (Traced* procedure : std::initializer_list<Traced*>{container.Resolve<Home>(), container.Resolve<Battle>()}) {
      procedure->trace = &trace;
    }
    container.Resolve<Launch>()->trace = &trace;
  }
  GameProcedureSystem& Machine() { return *container.Resolve<GameProcedureSystem>(); }

  engine::Log log;
  engine::FrameClock clock;
  engine::Container container{log};
  std::string trace;
};

TEST_F(ProcedureTest, StartsAtLaunchChangesInsideTheCallAndShutsDownInOrder) {
  Machine().Tick();  // nothing current: nothing happens
  // The change is requested from within OnEnter. The trace shows it carried out there and then:
  // launch is left and home entered before Start returns.
  container.Resolve<Launch>()->onEnter = [&] { Machine().ChangeProcedure<Home>(); };
  container.Start();
  EXPECT_EQ(trace, "home:init battle:init launch:enter launch:leave home:enter ");
  trace.clear();
  Machine().Initialize();  // already running: nothing happens
  clock.SetTimeScale(0.5f);
  // A real step of 0.1 s at half speed gives 0.05 s scaled, hence update(5,10).
  clock.BeginFrame(0.1);
  container.Tick();
  Machine().ChangeProcedure<Home>();  // to itself: leaves and enters again
  EXPECT_EQ(trace, "home:update(5,10) home:leave home:enter ");
  trace.clear();
  container.Shutdown();
  // Only the current procedure is left, but every one is destroyed, even battle, which was never
  // entered.
  EXPECT_EQ(trace, "home:leave(shutdown) launch:destroy home:destroy battle:destroy ");
  EXPECT_FALSE(Machine().IsRunning());
}

TEST_F(ProcedureTest, RefusesBadChangesAndASecondProcedureOfOneClass) {
  EXPECT_THROW(
      {
        try {
          Machine().ChangeProcedure<Home>();
        } catch (const std::logic_error& error) {
          EXPECT_STREQ(error.what(), "Current procedure is invalid.");
          // Thrown on so that the outer EXPECT_THROW still sees the exception after its text has
          // been checked.
          throw;
        }
      },
      std::logic_error);
  container.Start();
  // Never bound, so changing to it throws, while GetProcedure further down merely answers null.
  class Unknown final : public BaseGameProcedure {};
  try {
    Machine().ChangeProcedure<Unknown>();
    FAIL();
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Procedure change error");
  }
  Home second;
  try {
    Machine().Construct({&second});
    FAIL();
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Procedure 'stelvane::(anonymous namespace)::Home' is already exist.");
  }
  EXPECT_EQ(Machine().GetProcedure<Unknown>(), nullptr);
  EXPECT_EQ(Machine().GetProcedure<Battle>(), container.Resolve<Battle>());
}

TEST_F(ProcedureTest, TheStashHandsValuesOnAndMissingKeysAreHarmless) {
  GameProcedureSystem& machine = Machine();
  EXPECT_FALSE(machine.GetData("TrainingLevel").has_value());
  machine.RemoveData("TrainingLevel");
  machine.StashData("TrainingLevel", 7);
  // A second value under the same key replaces the first, so 8 is read back.
  machine.StashData("TrainingLevel", 8);
  EXPECT_TRUE(machine.HasData("TrainingLevel"));
  EXPECT_EQ(std::any_cast<int>(machine.GetData("TrainingLevel")), 8);
  machine.RemoveData("TrainingLevel");
  EXPECT_FALSE(machine.HasData("TrainingLevel"));
}

}  // namespace
}  // namespace stelvane
