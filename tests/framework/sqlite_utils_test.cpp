/*
 * Checks SQLiteUtils on two levels: the statement texts it builds, which need no database, and
 * their effect on a real database file in a scratch folder. Values travel as bound parameters,
 * while names, operators, column types and the sort order become part of the text and so are
 * checked before use. The fixture opens the connection in its constructor, and most tests then
 * create the codex table, add rows and read a column back. Closing ends the connection together
 * with the command and the reader.
 */
#include "framework/database/sqlite_utils.hpp"

#include <gtest/gtest.h>

#include "framework_fixture.hpp"

namespace stelvane {
namespace {

// Names and types are paired by position, so both lists must keep the same length and order.
const SQLiteUtils::Names kCodexColumns = {"Id", "QuorathId", "ImageId", "VideoId", "Type", "HasBought", "Tag"};
const SQLiteUtils::Names kCodexTypes = {
    "INTEGER PRIMARY KEY AUTOINCREMENT", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INTEGER"};

class SQLiteUtilsTest : public FrameworkFixture {
 protected:
  // Each test starts with an open connection to game.db in its own folder.
  SQLiteUtilsTest() { database.OpenConnection("game"); }

  void CreateCodex() { database.CreateTable("t_codex_quorath", kCodexColumns, kCodexTypes, true); }
  // The Id is left out so that SQLite numbers the rows itself.
  void AddEntry(std::int64_t quorath, std::int64_t image, std::int64_t type) {
    database.InsertValues("t_codex_quorath", {"QuorathId", "ImageId", "VideoId", "Type", "HasBought", "Tag"},
                          {quorath, image, std::int64_t{0}, type, std::int64_t{0}, std::int64_t{0}});
  }
  // Reads the reader to its end and finds the column by name on each row, so the order of the
  // selected columns does not matter. No rows give an empty list.
  std::vector<std::int64_t> Column(SqlDataReader reader, std::string_view name) {
    std::vector<std::int64_t> values;
    while (reader.Read()) values.push_back(reader.GetInt64(reader.GetOrdinal(name)));
    return values;
  }

  // Built from the folder and the log of the base fixture, which exist before the members of this
  // class.
  SQLiteUtils database{folder.Path(), log};
};

TEST(SQLiteStatementTest, BuildsTheStatementTextsWithBoundValues) {
  EXPECT_EQ(SQLiteUtils::BuildCreateTable("t_codex_quorath", kCodexColumns, kCodexTypes, true).text,
            "CREATE TABLE IF NOT EXISTS t_codex_quorath (Id INTEGER PRIMARY KEY AUTOINCREMENT,QuorathId INTEGER,"
            "ImageId INTEGER,VideoId INTEGER,Type INTEGER,HasBought INTEGER,Tag INTEGER)");
  EXPECT_EQ(SQLiteUtils::BuildCreateTable("t", {"a"}, {"INTEGER"}, false).text, "CREATE TABLE t (a INTEGER)");

  // The condition value shows up as a question mark in the text and as an entry in the parameters,
  // so both are compared.
  const SqlStatement select = SQLiteUtils::BuildSelect("t_codex_quorath", {"Id", "QuorathId"}, {"Type"}, {"="},
                                                       {std::int64_t{0}}, std::nullopt);
  EXPECT_EQ(select.text, "SELECT Id,QuorathId FROM t_codex_quorath WHERE Type=?");
  EXPECT_EQ(select.parameters, (SQLiteUtils::Values{std::int64_t{0}}));
  EXPECT_EQ(SQLiteUtils::BuildSelect("t", {"a"}, {"b", "c"}, {"=", ">="}, {std::int64_t{1}, std::int64_t{2}}, "").text,
            "SELECT a FROM t WHERE b=? AND c>=?");
  EXPECT_EQ(SQLiteUtils::BuildSelect("t", {"a"}, {"b"}, {"="}, {std::int64_t{1}}, "a DESC").text,
            "SELECT a FROM t WHERE b=? ORDER BY a DESC");

  const SqlStatement update =
      SQLiteUtils::BuildUpdate("t", {"a", "b"}, {std::int64_t{1}, std::int64_t{2}}, {"c"}, {"="}, {std::int64_t{3}});
  EXPECT_EQ(update.text, "UPDATE t SET a=?,b=? WHERE c=?");
  // Question marks are bound from left to right, so the new values 1 and 2 come first and the
  // condition's 3 last. Another order would write the wrong values without any error.
  EXPECT_EQ(update.parameters, (SQLiteUtils::Values{std::int64_t{1}, std::int64_t{2}, std::int64_t{3}}));
  EXPECT_EQ(SQLiteUtils::BuildInsert("t", {"a", "b"}, {std::int64_t{1}, std::string("x")}).text,
            "INSERT INTO t (a, b) VALUES (?, ?)");
  // Without column names the row must fill the table in its own column order. A null is bound like
  // any other value.
  EXPECT_EQ(SQLiteUtils::BuildInsert("t", {std::int64_t{1}, nullptr}).text, "INSERT INTO t VALUES (?, ?)");
  // The joining word is passed with its spaces and goes between the conditions as it is.
  EXPECT_EQ(SQLiteUtils::BuildDelete("t", {"a", "b"}, {"=", "<"}, {std::int64_t{1}, std::int64_t{2}}, " OR ").text,
            "DELETE FROM t WHERE a=? OR b<?");
}

TEST(SQLiteStatementTest, RefusesMismatchedListsAndNamesThatAreNotNames) {
  const std::int64_t one = 1;
  // Each case pairs a call that must be refused with the exact message, or with null where any
  // SqlError will do. The cases cover lists of unequal length, an empty column list, and text
  // smuggled in through a table name, an operator, a sort order, a column type or a column name.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { SQLiteUtils::BuildUpdate("t", {"a", "b"}, {one}, {"c"}, {"="}, {one}); },
       "colNames.Length!=colValues.Length"},
      {[&] { SQLiteUtils::BuildDelete("t", {"a", "b"}, {"="}, {one, one}, " AND "); },
       "colNames.Length!=colValues.Length || operations.Length!=colNames.Length || "
       "operations.Length!=colValues.Length"},
      {[&] { SQLiteUtils::BuildSelect("t", {"a"}, {"b"}, {"=", "="}, {one}, std::nullopt); }, nullptr},
      {[&] { SQLiteUtils::BuildSelect("t", {}, {"b"}, {"="}, {one}, std::nullopt); }, nullptr},
      {[&] { SQLiteUtils::BuildSelect("t; DROP TABLE t", {"a"}, {"b"}, {"="}, {one}, std::nullopt); }, nullptr},
      {[&] { SQLiteUtils::BuildSelect("t", {"a"}, {"b"}, {"=1 OR 1"}, {one}, std::nullopt); }, nullptr},
      {[&] { SQLiteUtils::BuildSelect("t", {"a"}, {"b"}, {"="}, {one}, "a; DROP TABLE t"); }, nullptr},
      {[&] { SQLiteUtils::BuildCreateTable("t", {"a"}, {"INTEGER); DROP TABLE t; --"}, true); }, nullptr},
      {[&] { SQLiteUtils::BuildInsert("t", {"a b"}, {one}); }, nullptr},
  };
  for (const auto& [build, message] : cases) {
    try {
      build();
      // Reached only if the build did not throw. It records the failure without leaving the loop,
      // so the remaining cases still run.
      ADD_FAILURE() << "accepted: " << (message ? message : "");
    } catch (const SqlError& error) {
      if (message) EXPECT_STREQ(error.what(), message);
    }
  }
}

TEST_F(SQLiteUtilsTest, KeepsTheCodexTableAcrossConnections) {
  CreateCodex();
  CreateCodex();  // a second creation with the check is harmless
  AddEntry(3, 30, 0);
  AddEntry(3, 31, 1);
  AddEntry(4, 40, 0);
  // The rows read after the next open must come from the file, which shows that the inserts were
  // kept.
  database.CloseConnection();

  database.OpenConnection("game");
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "game.db"));
  // Images 30 and 40 have type 0 and 31 has type 1, so the descending order gives 40, 30.
  EXPECT_EQ(Column(database.ReadTable("t_codex_quorath", {"Id", "ImageId"}, {"Type"}, {"="}, {std::int64_t{0}},
                                      "ImageId DESC"),
                   "ImageId"),
            (std::vector<std::int64_t>{40, 30}));

  database.UpdateValues("t_codex_quorath", {"HasBought"}, {std::int64_t{1}}, "ImageId", "=", std::int64_t{31});
  EXPECT_EQ(
      Column(database.ReadTable("t_codex_quorath", {"ImageId"}, {"HasBought"}, {"="}, {std::int64_t{1}}), "ImageId"),
      (std::vector<std::int64_t>{31}));

  // Both conditions are on the same column, so they can only work when joined by OR: no row has
  // image 30 and 40 at once. Image 31 is left.
  database.DeleteValuesOR("t_codex_quorath", {"ImageId", "ImageId"}, {"=", "="}, {std::int64_t{30}, std::int64_t{40}});
  EXPECT_EQ(Column(database.ReadFullTable("t_codex_quorath"), "ImageId"), (std::vector<std::int64_t>{31}));
  // A condition that matches nothing reads as no rows.
  EXPECT_TRUE(Column(database.ReadTable("t_codex_quorath", {"ImageId"}, {"Type"}, {"="}, {std::int64_t{7}}), "ImageId")
                  .empty());
}

TEST_F(SQLiteUtilsTest, ValuesCannotChangeWhatAStatementDoes) {
  database.CreateTable("notes", {"Id", "Text"}, {"INTEGER", "TEXT"}, true);
  // Pasted into the statement, this text would close the string and the value list and then drop
  // the table. Bound, it is plain data, and it must come back unchanged both as a stored value and
  // as a condition.
  const std::string hostile = "x'); DROP TABLE notes; --";
  database.InsertValues("notes", {std::int64_t{1}, hostile});
  SqlDataReader reader = database.ReadTable("notes", {"Text"}, {"Text"}, {"="}, {hostile});
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.GetString(0), hostile);
  EXPECT_FALSE(reader.Read());
}

TEST_F(SQLiteUtilsTest, InsertWithoutNamesChecksTheColumnCount) {
  CreateCodex();
  try {
    // The table has seven columns, and a row without names must supply all of them, so two values
    // are refused.
    database.InsertValues("t_codex_quorath", {std::int64_t{1}, std::int64_t{2}});
    ADD_FAILURE() << "a short row was inserted";
  } catch (const SqlError& error) {
    EXPECT_STREQ(error.what(), "values.Length!=fieldCount");
  }
  // A null for an integer primary key makes SQLite choose the next id, so the row is complete
  // without naming one.
  database.InsertValues("t_codex_quorath", {nullptr, std::int64_t{5}, std::int64_t{50}, std::int64_t{0},
                                            std::int64_t{0}, std::int64_t{0}, std::int64_t{1}});
  EXPECT_EQ(Column(database.ReadFullTable("t_codex_quorath"), "QuorathId"), (std::vector<std::int64_t>{5}));
}

TEST_F(SQLiteUtilsTest, StatementErrorsReachTheCallerAndAFailedUpdateRunsNothing) {
  CreateCodex();
  AddEntry(1, 10, 0);
  // Without the existence check, creating the table a second time is an error from the database.
  EXPECT_THROW(database.CreateTable("t_codex_quorath", kCodexColumns, kCodexTypes, false), SqlError);
  EXPECT_THROW(database.ExecuteQuery("SELECT nothing FROM nowhere"), SqlError);
  // Two columns with one value are refused before anything runs. The row therefore still has type
  // 0 below, not 9.
  EXPECT_THROW(database.UpdateValues("t_codex_quorath", {"Type", "Tag"}, {std::int64_t{9}}, "Id", "=", std::int64_t{1}),
               SqlError);
  EXPECT_EQ(Column(database.ReadFullTable("t_codex_quorath"), "Type"), (std::vector<std::int64_t>{0}));
}

TEST_F(SQLiteUtilsTest, ClosingEndsEverythingAndMayBeRepeated) {
  CreateCodex();
  AddEntry(1, 10, 0);
  // The reader is kept on purpose past the close, to see what a caller still holding one gets.
  SqlDataReader reader = database.ReadFullTable("t_codex_quorath");
  EXPECT_TRUE(reader.HasRows());
  EXPECT_TRUE(database.HasConnection() && database.HasCommand() && database.HasReader());

  database.CloseConnection();
  EXPECT_FALSE(database.HasConnection());
  EXPECT_FALSE(database.HasCommand());
  EXPECT_FALSE(database.HasReader());
  // A reader kept past the close reads as closed instead of touching a finished connection.
  EXPECT_TRUE(reader.IsClosed());
  EXPECT_FALSE(reader.Read());
  database.CloseConnection();
  // Closing twice is harmless, but a read needs an open connection and throws.
  EXPECT_THROW(database.ReadFullTable("t_codex_quorath"), SqlError);
}

TEST_F(SQLiteUtilsTest, AFailedOpenIsLoggedAndLaterStatementsFail) {
  // SQLite can create a database file but not the folders above it, so this open must fail.
  SQLiteUtils elsewhere(folder.Path() / "missing" / "folder", log);
  // The failure is logged and not thrown, so a caller learns of it from HasConnection or from the
  // first statement, which throws.
  elsewhere.OpenConnection("game");
  EXPECT_FALSE(elsewhere.HasConnection());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().level, engine::LogLevel::Error);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(lines.back().text.rfind("[ZR] - ", 0), 0u);
  EXPECT_THROW(elsewhere.ReadFullTable("t_codex_quorath"), SqlError);
}

}  // namespace
}  // namespace stelvane
