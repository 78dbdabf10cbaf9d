#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/database/sql_data_reader.hpp"
#include "framework/database/sql_error.hpp"

namespace engine {
class Log;
}

namespace stelvane {

/// One value handed to a statement. Values always travel as bound parameters, never as statement text.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

/// A statement's text with "?" where each of its values goes, in order.
struct SqlStatement {
  std::string text;
  std::vector<SqlValue> parameters;
};

/// The thin layer over the local database file: open it, run statements, and build the statements from
/// table names, column lists and conditions. A user opens the connection around each operation and closes
/// it again; nothing stays open in between, and there are no transactions.
///
/// Table, column and type names come from code and must be plain identifiers; operators must be
/// comparison operators. Values are bound, so no value can change what a statement does.
class SQLiteUtils {
 public:
  static constexpr std::string_view DatabaseFile = "{0}.db";
  static constexpr std::string_view SelectTableCommand = "SELECT * FROM {0}";
  static constexpr std::string_view InsertTableCommand = "INSERT INTO {0} VALUES ({1})";
  static constexpr std::string_view InsertTableWithColumnCommand = "INSERT INTO {0} ({1}) VALUES ({2})";
  static constexpr std::string_view UpdateTableCommand = "UPDATE {0} SET {1} WHERE {2}";
  static constexpr std::string_view CreateTableCommand = "CREATE TABLE {0} ({1})";
  static constexpr std::string_view CreateTableIfNotExistCommand = "CREATE TABLE IF NOT EXISTS {0} ({1})";
  static constexpr std::string_view SelectTableWithConditionCommand = "SELECT {0} FROM {1} WHERE {2}";
  static constexpr std::string_view SelectTableWithConditionAndOrderCommand =
      "SELECT {0} FROM {1} WHERE {2} ORDER BY {3}";
  static constexpr std::string_view DeleteCommand = "DELETE FROM {0} WHERE {1}";

  using Names = std::vector<std::string>;
  using Values = std::vector<SqlValue>;

  /// `dataDirectory` is the player's persistent data folder, where "{name}.db" lives.
  SQLiteUtils(std::filesystem::path dataDirectory, engine::Log& log);
  ~SQLiteUtils();
  SQLiteUtils(const SQLiteUtils&) = delete;
  SQLiteUtils& operator=(const SQLiteUtils&) = delete;

  /// Opens (making when missing) the database file; a failure is logged, and later statements then fail.
  void OpenConnection(std::string_view databaseName);
  /// Ends the last command, its reader and the connection. Closing twice is harmless.
  void CloseConnection();

  bool HasConnection() const;
  bool HasCommand() const;
  bool HasReader() const;

  /// Runs statement text as it is, with `parameters` bound to its "?" marks.
  SqlDataReader ExecuteQuery(std::string_view text, const Values& parameters = {});
  SqlDataReader Execute(const SqlStatement& statement) { return ExecuteQuery(statement.text, statement.parameters); }

  SqlDataReader ReadFullTable(std::string_view table);
  SqlDataReader InsertValues(std::string_view table, const Names& columnNames, const Values& values);
  /// Checks first that the table has as many columns as there are values.
  SqlDataReader InsertValues(std::string_view table, const Values& values);
  SqlDataReader UpdateValues(std::string_view table, const Names& columnNames, const Values& columnValues,
                             const Names& conditionColumns, const Names& operators, const Values& conditionValues);
  SqlDataReader UpdateValues(std::string_view table, const Names& columnNames, const Values& columnValues,
                             const std::string& conditionColumn, const std::string& op, const SqlValue& conditionValue);
  SqlDataReader DeleteValuesOR(std::string_view table, const Names& columnNames, const Names& operators,
                               const Values& values);
  SqlDataReader DeleteValuesAND(std::string_view table, const Names& columnNames, const Names& operators,
                                const Values& values);
  SqlDataReader CreateTable(std::string_view table, const Names& columnNames, const Names& columnTypes,
                            bool onlyIfAbsent);
  /// `orderBy` is a list of columns, each optionally followed by ASC or DESC; empty or none adds no order.
  SqlDataReader ReadTable(std::string_view table, const Names& selectedColumns, const Names& conditionColumns,
                          const Names& operators, const Values& conditionValues,
                          std::optional<std::string_view> orderBy = std::nullopt);

  // The statement builders behind the operations above; they check names and list lengths and throw
  // SqlError before anything runs.
  static SqlStatement BuildInsert(std::string_view table, const Names& columnNames, const Values& values);
  static SqlStatement BuildInsert(std::string_view table, const Values& values);
  static SqlStatement BuildUpdate(std::string_view table, const Names& columnNames, const Values& columnValues,
                                  const Names& conditionColumns, const Names& operators, const Values& conditionValues);
  static SqlStatement BuildDelete(std::string_view table, const Names& columnNames, const Names& operators,
                                  const Values& values, std::string_view joiner);
  static SqlStatement BuildCreateTable(std::string_view table, const Names& columnNames, const Names& columnTypes,
                                       bool onlyIfAbsent);
  static SqlStatement BuildSelect(std::string_view table, const Names& selectedColumns, const Names& conditionColumns,
                                  const Names& operators, const Values& conditionValues,
                                  std::optional<std::string_view> orderBy);

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace stelvane
