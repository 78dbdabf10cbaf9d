/*
 * Checks how SaveSystem reads back what it stored, and what a reader gets when a key is absent,
 * holds another kind of value or holds damaged text. The system comes from the fixture's container
 * and writes to the fixture's preferences. Objects and times are stored as text, so several tests
 * save through one method and load through another to pin the stored form. The last test opens the
 * preferences file anew to prove that a flush reached the disk.
 */
#include "framework/save/save_system.hpp"

#include <gtest/gtest.h>

#include "framework_fixture.hpp"

namespace stelvane {
namespace {

// The order in the field macro is the order of the keys in the stored JSON, so moving a field
// there changes the saved text.
struct TaskList {
  std::vector<int> ids;
  std::string name;
  int count = 0;
  STELVANE_SAVED_FIELDS(TaskList, ids, name, count)
};

class SaveSystemTest : public FrameworkFixture {
 protected:
  SaveSystemTest() { save = container.Instantiate<SaveSystem>(); }
  std::unique_ptr<SaveSystem> save;
};

TEST_F(SaveSystemTest, AbsentKeysReadAsTheirEmptyValuesOrTheDefault) {
  EXPECT_FALSE(save->HasKey("k"));
  EXPECT_EQ(save->LoadInt("k"), 0);
  EXPECT_EQ(save->LoadInt("k", 7), 7);
  EXPECT_EQ(save->LoadFloat("k"), 0.0f);
  EXPECT_EQ(save->LoadFloat("k", 0.5f), 0.5f);
  EXPECT_FALSE(save->LoadBool("k"));
  EXPECT_TRUE(save->LoadBool("k", true));
  EXPECT_EQ(save->LoadString("k"), "");
  EXPECT_EQ(save->LoadString("k", "x"), "x");
  EXPECT_EQ(save->LoadObject<TaskList>("k"), std::nullopt);
  EXPECT_EQ(save->LoadTimeStamp("k"), 0);
  EXPECT_FALSE(save->HasKey("k"));  // reads never write
}

TEST_F(SaveSystemTest, SwitchesAreTrueOnlyForOne) {
  // A switch is true for a stored 1 alone: 2 and -1 read as false. The default stands in for an
  // absent key, so it does not turn a stored 0 into true.
  const std::pair<std::int32_t, bool> stored[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (const auto& [value, expected] : stored) {
    save->SaveInt("switch", value);
    EXPECT_EQ(save->LoadBool("switch"), expected) << value;
    EXPECT_EQ(save->LoadBool("switch", true), expected) << value;
  }
  save->SaveBool("switch", true);
  EXPECT_EQ(save->LoadInt("switch"), 1);
  save->SaveBool("switch", false);
  EXPECT_EQ(save->LoadInt("switch"), 0);
  EXPECT_FALSE(save->LoadBool("switch", true));
}

// No kind is converted into another: the text "12" is not parsed as 12, and the whole number 3 is
// not widened to 3.0. The caller's default comes back, and the stored value stays as it was.
TEST_F(SaveSystemTest, AValueOfAnotherKindReadsAsAbsent) {
  save->SaveString("text", "12");
  save->SaveFloat("real", 2.5f);
  save->SaveInt("whole", 3);
  EXPECT_EQ(save->LoadInt("text", -1), -1);
  EXPECT_FALSE(save->LoadBool("text", false));
  EXPECT_EQ(save->LoadFloat("whole", -1.0f), -1.0f);
  EXPECT_EQ(save->LoadString("real", "none"), "none");
  EXPECT_EQ(save->LoadObject<TaskList>("whole"), std::nullopt);
  EXPECT_TRUE(save->HasKey("text"));
  EXPECT_EQ(save->LoadFloat("real"), 2.5f);
}

TEST_F(SaveSystemTest, ObjectsAreJsonInDeclarationOrder) {
  save->SaveObject("daily_task_list", TaskList{{3, 1, 2}, "today", 2});
  EXPECT_EQ(save->LoadString("daily_task_list"), R"({"ids":[3,1,2],"name":"today","count":2})");
  const std::optional<TaskList> back = save->LoadObject<TaskList>("daily_task_list");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ids, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(back->name, "today");
  save->SaveObject("ids", std::vector<int>{5, 6});
  EXPECT_EQ(save->LoadString("ids"), "[5,6]");

  save->SaveString("empty", "");
  EXPECT_EQ(save->LoadObject<TaskList>("empty"), std::nullopt);
  // A damaged value is reported rather than thrown at every reader.
  save->SaveString("damaged", "{\"ids\":[1,");
  EXPECT_EQ(save->LoadObject<TaskList>("damaged"), std::nullopt);
  // This is well-formed JSON of the wrong shape, an array where an object is needed, and it is
  // handled like text that does not parse.
  save->SaveString("wrong", "[1,2]");
  EXPECT_EQ(save->LoadObject<TaskList>("wrong"), std::nullopt);
  // The damaged and the wrong value log one error each. The empty text reads as absent without an
  // error, so the total is two and not three.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const Line& l) { return l.level == engine::LogLevel::Error; }),
            2);
}

TEST_F(SaveSystemTest, TimesAreDecimalTextReadWithAWholeNumberParse) {
  save->SaveTimeStamp("t", 1709337599);
  EXPECT_EQ(save->LoadString("t"), "1709337599");
  EXPECT_EQ(save->LoadTimeStamp("t"), 1709337599);
  const std::pair<const char*, std::int64_t> texts[] = {{" 42 ", 42}, {"-7", -7}, {"+8", 8}, {"", 0},
                                                        {"12abc", 0}, {"1.5", 0}, {"abc", 0}};
  // Spaces around the number and a sign are accepted, but the whole text must be a number: "12abc"
  // gives 0, not 12.
  for (const auto& [text, value] : texts) EXPECT_EQ(SaveSystem::ParseWholeNumber(text), value) << text;
}

TEST_F(SaveSystemTest, DeletingAndFlushing) {
  save->DeleteKey("never");
  save->SaveInt("k", 5);
  save->DeleteKey("k");
  EXPECT_FALSE(save->HasKey("k"));
  EXPECT_EQ(save->LoadInt("k"), 0);

  save->SaveInt("kept", 9);
  save->Flush();
  EXPECT_FALSE(preferences->HasPending());
  // The first store is let go before the same file is opened again, so the 9 must come from disk
  // and not from memory.
  preferences.reset();
  engine::Preferences reopened(folder.Path() / "data" / "preferences.db", log);
  EXPECT_EQ(reopened.GetInt("kept"), 9);
}

}  // namespace
}  // namespace stelvane
