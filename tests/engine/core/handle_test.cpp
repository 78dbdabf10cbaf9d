/*
 * Checks that a handle stops answering for its target once it is released, by hand or by the end
 * of a Lifetime, even after its slot has gone to another target.
 */
#include "engine/core/handle.hpp"

#include <gtest/gtest.h>

namespace engine {

TEST(Handle, ReadsAsDeadOnceReleasedEvenWhenTheSlotIsReused) {
  SlotTable table;
  int first = 1, second = 2;
  const Handle a = table.Allocate(&first);
  EXPECT_EQ(a.Target(), &first);
  table.Release(a);
  table.Release(a);  // a second release is harmless
  const Handle b = table.Allocate(&second);
  // The equal index proves that the slot was reused, so the checks below cannot pass just because
  // b went elsewhere.
  EXPECT_EQ(a.Index(), b.Index());
  EXPECT_FALSE(a.Alive());
  EXPECT_EQ(a.Target(), nullptr);
  EXPECT_EQ(b.Target(), &second);
  EXPECT_FALSE(a == b);
  EXPECT_EQ(table.LiveCount(), 1u);
  EXPECT_FALSE(Handle().Alive());
}

TEST(Handle, LifetimeEndsItsHandle) {
  SlotTable table;
  Handle kept;
  {
    Lifetime lifetime(table);
    kept = lifetime.GetHandle();
    EXPECT_TRUE(kept.Alive());
  }
  EXPECT_FALSE(kept.Alive());
}

}  // namespace engine
