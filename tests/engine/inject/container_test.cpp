/*
 * Checks how objects are made and wired by the container, how they talk over the signal bus, and
 * how the dictionary pool reuses its dictionaries. Small classes with injected members are bound,
 * then resolved or started, and a shared Trace or counter records what ran. The container tests
 * cover cycles, lists, missing bindings, parents and failing hooks. The bus tests cover handlers
 * that leave, throw or are added twice, and read refusals from a log listener.
 */
#include "engine/inject/container.hpp"

#include "engine/core/log.hpp"
#include "engine/inject/signal_bus.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Declared ahead because Saves and Peer each hold the other.
class Peer;

// Bound as an instance in several tests, so that the objects the container makes all write to one
// text that the test can read.
struct Trace {
  std::string text;
};

class Saves final : public Initializable, public LateDisposable {
 public:
  void Initialize() override { _trace->text += "init:saves "; }
  void LateDispose() override { _trace->text += "dispose:saves "; }
  Injected<Trace> _trace;
  Injected<Peer> _peer;  // a cycle: Peer needs Saves back
};

class Peer final : public Initializable, public Tickable, public LateDisposable {
 public:
  void Initialize() override { _trace->text += "init:peer "; }
  void Tick() override { _trace->text += "tick:peer "; }
  void LateDispose() override { _trace->text += "dispose:peer "; }
  Injected<Trace> _trace;
  Injected<Saves> _saves;
};

class Procedure {
 public:
  virtual ~Procedure() = default;
  virtual std::string Name() const = 0;
};
class Launch final : public Procedure {
 public:
  std::string Name() const override { return "launch"; }
};
class Home final : public Procedure {
 public:
  std::string Name() const override { return "home"; }
};

class Machine {
 public:
  // Gets the whole list of bound procedures and writes their names, which makes the order of the
  // list visible in the trace.
  void Construct(std::vector<Procedure*> procedures, Trace* trace) {
    for (Procedure* procedure : procedures) trace->text += procedure->Name() + " ";
    _count = procedures.size();
  }
  std::size_t _count = 0;
};

class NeedsMissing {
 public:
  Injected<Launch> _launch;
};

class Attacker {};
class Projectile {
 public:
  // Asks for an Attacker bound under this id and accepts that there is none.
  Injected<Attacker> _attacker{"MagicAttacker", kOptional};
};

TEST(Container, MakesSinglesWithCyclesAndRunsHooksInBindingOrder) {
  Log log;
  Container container(log);
  Trace trace;
  container.BindInstance(&trace);
  container.Bind<Peer>().WithHooks();
  container.Bind<Saves>().WithHooks();
  container.Start();
  // Peer was bound first and so starts first, although it needs Saves.
  EXPECT_EQ(trace.text, "init:peer init:saves ");
  Peer* peer = container.Resolve<Peer>();
  EXPECT_EQ(peer->_saves.Get(), container.Resolve<Saves>());
  EXPECT_EQ(peer->_saves->_peer.Get(), peer);
  container.Tick();
  // The dispose hooks write to trace, which is declared after the container and so is destroyed
  // before it; they have to run while it still lives.
  container.Shutdown();
  // Disposal goes in the reverse of the binding order.
  EXPECT_EQ(trace.text, "init:peer init:saves tick:peer dispose:saves dispose:peer ");
}

TEST(Container, ListsKeepBindingOrderAndReachAConstructOperation) {
  Log log;
  Container container(log);
  Trace trace;
  container.BindInstance(&trace);
  container.Bind<Machine>().Construct(&Machine::Construct);
  container.BindListMember<Procedure, Launch>();
  container.BindListMember<Procedure, Home>();
  EXPECT_EQ(container.Resolve<Machine>()->_count, 2u);
  EXPECT_EQ(trace.text, "launch home ");
  // A list member can also be resolved by its own type, and is then the same object as in the
  // list.
  EXPECT_EQ(container.Resolve<Home>(), static_cast<Home*>(container.ResolveList<Procedure>()[1]));
}

TEST(Container, AMissingBindingNamesBothTypesWhenTheObjectIsMade) {
  Log log;
  Container container(log);
  // Binding alone raises nothing, since it stands outside the try block; the missing Launch shows
  // when the object is made.
  container.Bind<NeedsMissing>();
  try {
    container.Resolve<NeedsMissing>();
    FAIL() << "expected MissingBinding";
  } catch (const MissingBinding& error) {
    EXPECT_NE(std::string(error.what()).find("NeedsMissing needs"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("Launch"), std::string::npos) << error.what();
  }
}

TEST(Container, SubContainersFallBackToTheirParentAndIdsMustBeNamed) {
  Log log;
  Container root(log);
  Trace trace;
  root.BindInstance(&trace);
  Container template_(log, &root);
  Attacker attacker;
  template_.BindInstance(&attacker).WithId("MagicAttacker");
  // A lookup without an id does not find a binding that has one.
  EXPECT_EQ(template_.TryResolve<Attacker>(), nullptr);
  EXPECT_EQ(template_.TryResolve<Attacker>("MagicAttacker"), &attacker);
  EXPECT_EQ(template_.Resolve<Trace>(), &trace);
  auto projectile = template_.Instantiate<Projectile>();
  EXPECT_EQ(projectile->_attacker.Get(), &attacker);
  auto bare = root.Instantiate<Projectile>();  // absent and optional: reads as null
  EXPECT_EQ(bare->_attacker.Get(), nullptr);
  // What a container binds itself is told apart from what it only reaches through its parent; a binding of its
  // own then stands in front of the parent's.
  EXPECT_TRUE(root.BindsHere<Trace>());
  EXPECT_FALSE(template_.BindsHere<Trace>());
  EXPECT_FALSE(template_.BindsHere<Attacker>()) << "bound only under an id";
  Trace own;
  template_.BindInstance(&own);
  EXPECT_EQ(template_.Resolve<Trace>(), &own);
  EXPECT_EQ(root.Resolve<Trace>(), &trace);
}

TEST(Container, AFailingHookIsLoggedAndTheOthersStillRun) {
  struct Broken final : Initializable {
    void Initialize() override { throw std::runtime_error("no config"); }
  };
  struct Fine final : Initializable {
    void Initialize() override { ran = true; }
    bool ran = false;
  };
  Log log;
  // Keeps the expected error out of the output; the listener below still gets it.
  log.SetEnabled(false);
  std::vector<std::string> errors;
  log.AddListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  Container container(log);
  container.Bind<Broken>().WithHooks();
  container.Bind<Fine>().WithHooks();
  container.Start();
  EXPECT_TRUE(container.Resolve<Fine>()->ran);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no config"), std::string::npos);
}

struct StageWon {
  int stage;
};

TEST(SignalBus, RunsHandlersInSubscriptionOrderOverASnapshot) {
  Log log;
  SlotTable table;
  Lifetime owner(table);
  SignalBus bus(log, table);
  bus.Declare<StageWon>();
  std::string trace;
  // Declared before the first handler, which captures it by reference, and filled in when the
  // second one is subscribed.
  SignalBus::SubscriptionId later = 0;
  bus.Subscribe<StageWon>(owner.GetHandle(), [&](const StageWon& won) {
    trace += "a" + std::to_string(won.stage);
    bus.Unsubscribe<StageWon>(later);
  });
  later = bus.Subscribe<StageWon>(owner.GetHandle(), [&](const StageWon&) { trace += "b"; });
  bus.Subscribe<StageWon>(owner.GetHandle(), [&](const StageWon&) { throw std::runtime_error("x"); });
  bus.Subscribe<StageWon>(owner.GetHandle(), [&](const StageWon&) { trace += "c"; });
  log.SetEnabled(false);
  bus.Fire(StageWon{3});
  // b was unsubscribed by the first handler before its turn came, and the exception of the third
  // did not stop the fourth.
  EXPECT_EQ(trace, "a3c");
  // One call takes away the handlers of this owner, the throwing one among them, so the next Fire
  // adds nothing to the trace.
  bus.UnsubscribeAll(owner.GetHandle());
  bus.Fire(StageWon{4});
  EXPECT_EQ(trace, "a3c");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

struct PressDown {};

class Listener {
 public:
  void OnWon(const StageWon& won) { total += won.stage; }
  void OnPress() { ++presses; }
  int total = 0, presses = 0;
};

TEST(SignalBus, NamedHandlersUnsubscribeByNameAndRefuseDoubles) {
  Log log;
  log.SetEnabled(false);
  std::vector<std::string> errors;
  log.AddListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  SlotTable table;
  SignalBus bus(log, table);
  bus.Declare<StageWon>();
  bus.Declare<PressDown>();
  Listener listener;
  bus.Subscribe(&listener, &Listener::OnWon);
  bus.Subscribe(&listener, &Listener::OnWon);  // twice: refused
  // OnPress takes no argument to deduce the signal from, so its type has to be named here. For
  // OnWon the parameter gives it.
  bus.Subscribe<PressDown>(&listener, &Listener::OnPress);
  bus.Fire(StageWon{2});
  bus.Fire(PressDown{});
  // A second subscription taken in would have made this 4.
  EXPECT_EQ(listener.total, 2);
  EXPECT_EQ(listener.presses, 1);
  bus.Unsubscribe(&listener, &Listener::OnWon);
  bus.Fire(StageWon{5});
  EXPECT_EQ(listener.total, 2);
  EXPECT_FALSE(bus.TryUnsubscribe<StageWon>(&listener, &Listener::OnWon));
  bus.Unsubscribe(&listener, &Listener::OnWon);  // not subscribed: an error of the bus
  // One error from the doubled Subscribe and one from the last Unsubscribe. TryUnsubscribe answers
  // false and logs nothing.
  EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
}  // namespace engine

#include "engine/inject/dictionary_pool.hpp"

namespace engine {

TEST(DictionaryPool, HandsBackEmptiedDictionaries) {
  DictionaryPool pool;
  auto first = pool.Take();
  (*first)["level"] = 3;
  // Noted before the pointer is moved into the pool, to tell later whether the same dictionary
  // comes back.
  DictionaryPool::Dictionary* address = first.get();
  pool.Give(std::move(first));
  auto again = pool.Take();
  EXPECT_EQ(again.get(), address);
  EXPECT_TRUE(again->is_object());
  EXPECT_TRUE(again->empty());
  // The dictionary taken out again no longer counts as free.
  EXPECT_EQ(pool.FreeCount(), 0u);
}

}  // namespace engine
