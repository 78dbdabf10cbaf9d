/*
 * Builds SQL statements from table names, column names and values, and runs them on one SQLite
 * connection. The Build methods check their input and compose text with "?" for the values; the
 * query methods pass the result to Execute. ExecuteQuery prepares the text, binds the values,
 * takes the first step and returns a reader on the shared cursor. The connection has to be opened
 * first, and closing it ends every cursor that is still alive, including those held by callers.
 */
#include "framework/database/sqlite_utils.hpp"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "framework/database/detail/sql_cursor.hpp"
#include "framework/utils/zr_logger.hpp"

namespace stelvane {

namespace {

// Emptiness is tested first because front() needs a character. Letters, digits and underscores
// pass, so "Item_2" is accepted, while "2Item", "a b" and "main.Item" are refused.
bool IsIdentifier(std::string_view name) {
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front()))) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// SQLite cannot bind a table or column name to "?", so names are written into the statement text;
// the Build methods call this before they write one.
void CheckIdentifier(std::string_view name) {
  if (!IsIdentifier(name)) throw SqlError(fmt::format("'{}' is not a plain table or column name", name));
}

// The cast to unsigned char matters: passing a negative char to toupper is undefined.
std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// Splits at spaces only, so a tab stays inside its word and fails the checks that follow. The
// views point into `text`, which must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && text[at] == ' ') ++at;
    const std::size_t start = at;
    while (at < text.size() && text[at] != ' ') ++at;
    // Trailing spaces end the scan with nothing collected; without this test "Id " would yield an
    // extra empty word.
    if (at > start) words.push_back(text.substr(start, at - start));
  }
  return words;
}

/// Comparison operators only: an operator is written into the statement, so it must not carry anything else.
void CheckOperator(std::string_view op) {
  static constexpr std::array<std::string_view, 11> kAllowed = {"=",  "==", "!=",   "<>", "<",     ">",
                                                                "<=", ">=", "LIKE", "IS", "IS NOT"};
  // Letter case is ignored, but the rest must match exactly: "= " with a trailing space is
  // refused.
  const std::string upper = Upper(op);
  if (std::find(kAllowed.begin(), kAllowed.end(), upper) == kAllowed.end()) {
    throw SqlError(fmt::format("'{}' is not a comparison operator", op));
  }
}

/// A column type such as "INTEGER PRIMARY KEY AUTOINCREMENT": words of letters only.
void CheckColumnType(std::string_view type) {
  // Digits and brackets are refused along with other signs, so "TEXT NOT NULL" passes but
  // "VARCHAR(20)" throws.
  const auto words = Words(type);
  if (words.empty()) throw SqlError("a column type is empty");
  for (std::string_view word : words) {
    if (!std::all_of(word.begin(), word.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); })) {
      throw SqlError(fmt::format("'{}' is not a column type", type));
    }
  }
}

/// "Id", "Id DESC", "Type ASC, Id": columns, each optionally followed by a direction.
void CheckOrderBy(std::string_view orderBy) {
  std::size_t at = 0;
  // The `<=` gives a trailing comma one more, empty round, which then fails: for "Id," the second
  // round starts at 3, the text's length, and finds no words. An empty text fails in the same way,
  // so callers skip the check when there is no ordering.
  while (at <= orderBy.size()) {
    // find returns npos after the last comma, and min turns that into the end of the text. For
    // "Type ASC, Id" the parts are "Type ASC" (0 to 8) and " Id" (9 to 12); then `at` becomes 13
    // and the loop ends.
    const std::size_t comma = std::min(orderBy.find(',', at), orderBy.size());
    const auto words = Words(orderBy.substr(at, comma - at));
    const bool good = (words.size() == 1 || words.size() == 2) && IsIdentifier(words[0]) &&
                      (words.size() == 1 || Upper(words[1]) == "ASC" || Upper(words[1]) == "DESC");
    if (!good) throw SqlError(fmt::format("'{}' is not a list of columns to order by", orderBy));
    at = comma + 1;
  }
}

// `what` names the list at the start of the error message. The Build methods call this because an
// empty list would leave a hole in the SQL, such as a WHERE with nothing after it.
template <typename T>
void CheckNotEmpty(const std::vector<T>& list, std::string_view what) {
  if (list.empty()) throw SqlError(fmt::format("{} must hold at least one element", what));
}

// A count of 3 gives "?, ?, ?", one mark for each value that Bind will fill.
std::string Placeholders(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += i == 0 ? "?" : ", ?";
  return text;
}

/// Conditions written column, operator and "?" without spaces, as many as `count`.
std::string Conditions(const SQLiteUtils::Names& columns, const SQLiteUtils::Names& operators, std::size_t count,
                       std::string_view joiner) {
  std::string text;
  // Nothing here compares the lists' lengths, so callers must first make sure that both hold at
  // least `count` elements. The marks follow the order of the conditions, and the values have to
  // be given in that same order.
  for (std::size_t i = 0; i < count; ++i) {
    CheckIdentifier(columns[i]);
    CheckOperator(operators[i]);
    if (i > 0) text += joiner;
    text += columns[i] + operators[i] + "?";
  }
  return text;
}

void Bind(SQLite::Statement& statement, const SQLiteUtils::Values& values) {
  // SQLite numbers parameters from 1. A value beyond the last "?" makes bind throw, while a "?"
  // left without a value is read as NULL.
  int index = 1;
  for (const SqlValue& value : values) {
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          // The overload that takes only an index binds NULL; the other alternatives of the
          // variant choose their overload by type.
          if constexpr (std::is_same_v<V, std::nullptr_t>) {
            statement.bind(index);
          } else {
            statement.bind(index, v);
          }
        },
        value);
    ++index;
  }
}

}  // namespace

// The state of one connection. dbCommand and dataReader share the cursor of the latest successful
// query, while `cursors` also tracks older ones that callers still hold. Those are weak pointers,
// so a statement is freed as soon as its last reader lets go. The constructor fills the members by
// position, so a new or moved member has to be matched there.
struct SQLiteUtils::Impl {
  std::filesystem::path dataDirectory;
  ZRLogger logger;
  std::unique_ptr<SQLite::Database> dbConnection;
  std::shared_ptr<detail::SqlCursor> dbCommand;
  SqlDataReader dataReader;
  bool hasReader = false;
  // Every statement run on this connection: closing ends them all before the connection goes.
  std::vector<std::weak_ptr<detail::SqlCursor>> cursors;
};

SQLiteUtils::SQLiteUtils(std::filesystem::path dataDirectory, engine::Log& log)
    : _impl(std::make_unique<Impl>(Impl{std::move(dataDirectory), ZRLogger(log), {}, {}, {}, false, {}})) {}

SQLiteUtils::~SQLiteUtils() { CloseConnection(); }

void SQLiteUtils::OpenConnection(std::string_view databaseName) {
  // The old connection goes first, whatever happens next: if the open fails, there is no
  // connection at all rather than the previous one.
  CloseConnection();
  try {
    const std::filesystem::path file = _impl->dataDirectory / fmt::format(fmt::runtime(DatabaseFile), databaseName);
    _impl->dbConnection = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  } catch (const std::exception& error) {
    // A failed open is logged and not thrown. dbConnection stays empty, so callers learn of it
    // from HasConnection or from the SqlError that the next query throws.
    _impl->logger.LogError(error.what());
  }
}

void SQLiteUtils::CloseConnection() {
  if (_impl->dbCommand) _impl->dbCommand->Close();
  if (_impl->hasReader) _impl->dataReader.Close();
  for (const auto& weak : _impl->cursors) {
    // SQLite needs its statements finalised before their connection closes, so this reaches the
    // cursors that callers hold as well. Their readers then report themselves closed instead of
    // using a dead statement. With nothing open, the whole method does nothing harmful and can be
    // called again.
    if (auto cursor = weak.lock()) cursor->Close();
  }
  _impl->cursors.clear();
  _impl->dbCommand.reset();
  _impl->dataReader = SqlDataReader();
  _impl->hasReader = false;
  _impl->dbConnection.reset();
}

bool SQLiteUtils::HasConnection() const { return _impl->dbConnection != nullptr; }
bool SQLiteUtils::HasCommand() const { return _impl->dbCommand != nullptr; }
bool SQLiteUtils::HasReader() const { return _impl->hasReader; }

SqlDataReader SQLiteUtils::ExecuteQuery(std::string_view text, const Values& parameters) {
  if (!_impl->dbConnection) throw SqlError("the database connection is not open");
  auto cursor = std::make_shared<detail::SqlCursor>();
  try {
    cursor->statement = std::make_unique<SQLite::Statement>(*_impl->dbConnection, std::string(text));
    Bind(*cursor->statement, parameters);
    // This step is what runs the statement: an INSERT completes here and gives false, while a
    // SELECT with rows stops on its first one. firstRowPending then tells Read to hand out that
    // row before stepping again.
    cursor->hasRows = cursor->statement->executeStep();
    cursor->firstRowPending = cursor->hasRows;
  } catch (const SQLite::Exception& error) {
    // The fields below are still untouched at this point, so after a failed query the previous
    // command and reader remain current.
    throw SqlError(error.what());
  }
  // Drops the entries whose readers are gone; otherwise the list would grow with each query for as
  // long as the connection stays open.
  std::erase_if(_impl->cursors, [](const auto& weak) { return weak.expired(); });
  _impl->cursors.push_back(cursor);
  // Replacing the current command does not close the earlier cursor: a caller still reading from
  // it keeps it alive through its own reader.
  _impl->dbCommand = cursor;
  _impl->dataReader = SqlDataReader(cursor);
  _impl->hasReader = true;
  return _impl->dataReader;
}

SqlDataReader SQLiteUtils::ReadFullTable(std::string_view table) {
  CheckIdentifier(table);
  return ExecuteQuery(fmt::format(fmt::runtime(SelectTableCommand), table));
}

SqlDataReader SQLiteUtils::InsertValues(std::string_view table, const Names& columnNames, const Values& values) {
  return Execute(BuildInsert(table, columnNames, values));
}

SqlDataReader SQLiteUtils::InsertValues(std::string_view table, const Values& values) {
  SqlStatement statement = BuildInsert(table, values);
  // Without a column list, an INSERT needs a value for each column. The count comes from a SELECT
  // on the table and is right even when the table is empty, since it belongs to the prepared
  // statement and not to a row. That SELECT also becomes the current command and stays so if the
  // counts differ.
  const int fieldCount = ReadFullTable(table).FieldCount();
  if (static_cast<int>(values.size()) != fieldCount) throw SqlError("values.Length!=fieldCount");
  return Execute(statement);
}

SqlDataReader SQLiteUtils::UpdateValues(std::string_view table, const Names& columnNames, const Values& columnValues,
                                        const Names& conditionColumns, const Names& operators,
                                        const Values& conditionValues) {
  return Execute(BuildUpdate(table, columnNames, columnValues, conditionColumns, operators, conditionValues));
}

SqlDataReader SQLiteUtils::UpdateValues(std::string_view table, const Names& columnNames, const Values& columnValues,
                                        const std::string& conditionColumn, const std::string& op,
                                        const SqlValue& conditionValue) {
  // Wraps the single condition in lists of one, so both overloads share the same checks.
  return Execute(BuildUpdate(table, columnNames, columnValues, {conditionColumn}, {op}, {conditionValue}));
}

SqlDataReader SQLiteUtils::DeleteValuesOR(std::string_view table, const Names& columnNames, const Names& operators,
                                          const Values& values) {
  return Execute(BuildDelete(table, columnNames, operators, values, " OR "));
}

SqlDataReader SQLiteUtils::DeleteValuesAND(std::string_view table, const Names& columnNames, const Names& operators,
                                           const Values& values) {
  return Execute(BuildDelete(table, columnNames, operators, values, " AND "));
}

SqlDataReader SQLiteUtils::CreateTable(std::string_view table, const Names& columnNames, const Names& columnTypes,
                                       bool onlyIfAbsent) {
  return Execute(BuildCreateTable(table, columnNames, columnTypes, onlyIfAbsent));
}

SqlDataReader SQLiteUtils::ReadTable(std::string_view table, const Names& selectedColumns,
                                     const Names& conditionColumns, const Names& operators,
                                     const Values& conditionValues, std::optional<std::string_view> orderBy) {
  return Execute(BuildSelect(table, selectedColumns, conditionColumns, operators, conditionValues, orderBy));
}

SqlStatement SQLiteUtils::BuildInsert(std::string_view table, const Names& columnNames, const Values& values) {
  CheckIdentifier(table);
  CheckNotEmpty(columnNames, "the column names");
  CheckNotEmpty(values, "the values");
  // Names and values pair up by position, so unequal lengths have no meaning. Names {"Id", "Num"}
  // with two values give the column text "Id, Num" and the marks "?, ?".
  if (columnNames.size() != values.size()) throw SqlError("colNames.Length!=colValues.Length");
  std::string names;
  for (std::size_t i = 0; i < columnNames.size(); ++i) {
    CheckIdentifier(columnNames[i]);
    names += (i == 0 ? "" : ", ") + columnNames[i];
  }
  return {fmt::format(fmt::runtime(InsertTableWithColumnCommand), table, names, Placeholders(values.size())), values};
}

SqlStatement SQLiteUtils::BuildInsert(std::string_view table, const Values& values) {
  CheckIdentifier(table);
  // The number of values is checked against the table only in InsertValues, because building the
  // text does not touch the database.
  CheckNotEmpty(values, "the values");
  return {fmt::format(fmt::runtime(InsertTableCommand), table, Placeholders(values.size())), values};
}

SqlStatement SQLiteUtils::BuildUpdate(std::string_view table, const Names& columnNames, const Values& columnValues,
                                      const Names& conditionColumns, const Names& operators,
                                      const Values& conditionValues) {
  CheckIdentifier(table);
  if (columnNames.size() != columnValues.size()) throw SqlError("colNames.Length!=colValues.Length");
  CheckNotEmpty(columnNames, "the column names");
  // An UPDATE without conditions would change the whole table, so an empty list is refused.
  CheckNotEmpty(conditionValues, "the conditions");
  if (conditionColumns.size() != conditionValues.size() || operators.size() != conditionValues.size()) {
    throw SqlError("the condition columns, operators and values differ in length");
  }
  std::string assignments;
  for (std::size_t i = 0; i < columnNames.size(); ++i) {
    CheckIdentifier(columnNames[i]);
    assignments += (i == 0 ? "" : ",") + columnNames[i] + "=?";
  }
  SqlStatement statement{fmt::format(fmt::runtime(UpdateTableCommand), table, assignments,
                                     Conditions(conditionColumns, operators, conditionValues.size(), " AND ")),
                         columnValues};
  // The order matters: SET comes before WHERE in the text, and "?" marks are filled from left to
  // right. Setting A to 1 and B to 2 where Id is 7 gives "A=?,B=?" and "Id=?", with the parameters
  // 1, 2, 7.
  statement.parameters.insert(statement.parameters.end(), conditionValues.begin(), conditionValues.end());
  return statement;
}

SqlStatement SQLiteUtils::BuildDelete(std::string_view table, const Names& columnNames, const Names& operators,
                                      const Values& values, std::string_view joiner) {
  CheckIdentifier(table);
  if (columnNames.size() != values.size() || operators.size() != columnNames.size() ||
      operators.size() != values.size()) {
    throw SqlError(
        "colNames.Length!=colValues.Length || operations.Length!=colNames.Length || "
        "operations.Length!=colValues.Length");
  }
  // Three empty lists agree in length and pass the test above, so this is what stops a DELETE with
  // no condition.
  CheckNotEmpty(values, "the conditions");
  return {fmt::format(fmt::runtime(DeleteCommand), table, Conditions(columnNames, operators, values.size(), joiner)),
          values};
}

SqlStatement SQLiteUtils::BuildCreateTable(std::string_view table, const Names& columnNames, const Names& columnTypes,
                                           bool onlyIfAbsent) {
  CheckIdentifier(table);
  CheckNotEmpty(columnNames, "the column names");
  if (columnNames.size() != columnTypes.size()) throw SqlError("the column names and types differ in length");
  std::string definitions;
  for (std::size_t i = 0; i < columnNames.size(); ++i) {
    CheckIdentifier(columnNames[i]);
    CheckColumnType(columnTypes[i]);
    // Each column becomes its name, a space and its type, as in "Id INTEGER,Name TEXT". Nothing
    // here is a value, so the statement is returned with no parameters.
    definitions += (i == 0 ? "" : ",") + columnNames[i] + " " + columnTypes[i];
  }
  return {
      fmt::format(fmt::runtime(onlyIfAbsent ? CreateTableIfNotExistCommand : CreateTableCommand), table, definitions),
      {}};
}

SqlStatement SQLiteUtils::BuildSelect(std::string_view table, const Names& selectedColumns,
                                      const Names& conditionColumns, const Names& operators,
                                      const Values& conditionValues, std::optional<std::string_view> orderBy) {
  CheckIdentifier(table);
  CheckNotEmpty(selectedColumns, "the selected columns");
  // At least one condition is required; reading a table without any is left to ReadFullTable.
  CheckNotEmpty(conditionColumns, "the conditions");
  if (operators.size() != conditionColumns.size() || conditionValues.size() != conditionColumns.size()) {
    throw SqlError("the condition columns, operators and values differ in length");
  }
  std::string selected;
  for (std::size_t i = 0; i < selectedColumns.size(); ++i) {
    // The star is let through only as a whole element; an expression such as "COUNT(*)" fails the
    // identifier check.
    if (selectedColumns[i] != "*") CheckIdentifier(selectedColumns[i]);
    selected += (i == 0 ? "" : ",") + selectedColumns[i];
  }
  const std::string conditions = Conditions(conditionColumns, operators, conditionColumns.size(), " AND ");
  // A missing and an empty ordering both mean none. The test also keeps an empty text away from
  // CheckOrderBy, which would throw on it.
  if (orderBy && !orderBy->empty()) {
    CheckOrderBy(*orderBy);
    return {fmt::format(fmt::runtime(SelectTableWithConditionAndOrderCommand), selected, table, conditions, *orderBy),
            conditionValues};
  }
  return {fmt::format(fmt::runtime(SelectTableWithConditionCommand), selected, table, conditions), conditionValues};
}

}  // namespace stelvane
