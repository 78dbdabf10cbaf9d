/*
 * Checks which callbacks an event runs, and in what order, when the list changes during a call or
 * an owner dies before it, by having the callbacks write to a trace or a counter.
 */
#include "engine/core/event.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {

TEST(Event, DispatchesOverTheListAsItStoodWhenTheCallBegan) {
  SlotTable table;
  Lifetime owner(table);
  Event<int> event;
  std::string trace;
  Event<int>::Id second = 0;
  event.Add(owner.GetHandle(), [&](int value) {
    trace += "a" + std::to_string(value);
    event.Remove(second);                                                            // skipped in this call
    event.Add(owner.GetHandle(), [&](int v) { trace += "c" + std::to_string(v); });  // waits for the next
  });
  second = event.Add(owner.GetHandle(), [&](int) { trace += "b"; });
  event.Invoke(1);
  EXPECT_EQ(trace, "a1");
  trace.clear();
  // The first call left a and c in the list. This one runs both and adds another c behind them,
  // which is not heard yet.
  event.Invoke(2);
  EXPECT_EQ(trace, "a2c2");
}

TEST(Event, DropsCallbacksOfDeadOwnersAndSurvivesSelfRemoval) {
  SlotTable table;
  auto owner = std::make_unique<Lifetime>(table);
  Lifetime other(table);
  Event<> event;
  int calls = 0;
  Event<>::Id self = 0;
  event.Add(owner->GetHandle(), [&] { ++calls; });
  self = event.Add(other.GetHandle(), [&, text = std::string(100, 'x')] {
    event.Remove(self);
    calls += static_cast<int>(text.size());  // the capture is still alive here
  });
  owner.reset();
  event.Invoke();
  // A callback run for the dead owner would have made this 101.
  EXPECT_EQ(calls, 100);
  EXPECT_TRUE(event.Empty());
}

}  // namespace engine
