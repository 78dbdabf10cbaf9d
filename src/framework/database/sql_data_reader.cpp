/*
 * Reads rows through a cursor shared with the connection that ran the statement. Read moves the
 * cursor, and the value getters go through OnRow, which turns a closed cursor, a missing row or a
 * bad index into SqlError.
 */
#include "framework/database/sql_data_reader.hpp"

#include <fmt/format.h>

#include "framework/database/detail/sql_cursor.hpp"
#include "framework/database/sql_error.hpp"

namespace stelvane {

namespace {

// The closed test comes first because the later ones depend on an open statement. With three
// columns, ordinals 0 to 2 pass.
const SQLite::Statement& OnRow(const std::shared_ptr<detail::SqlCursor>& cursor, int ordinal) {
  if (!cursor || cursor->Closed()) throw SqlError("the reader is closed");
  if (!cursor->onRow) throw SqlError("the reader is not on a row");
  if (ordinal < 0 || ordinal >= cursor->statement->getColumnCount()) {
    throw SqlError(fmt::format("column {} is out of range", ordinal));
  }
  return *cursor->statement;
}

}  // namespace

bool SqlDataReader::Read() {
  // A statement that produced no rows has finished; stepping it again would be an error.
  if (!_cursor || _cursor->Closed() || !_cursor->hasRows) return false;
  try {
    // The run has already stepped onto row one, so the first Read only clears the flag; stepping
    // here would skip that row. With two rows, the second Read steps to row two and the third
    // returns false.
    if (_cursor->firstRowPending) {
      _cursor->firstRowPending = false;
      _cursor->onRow = true;
    } else {
      _cursor->onRow = _cursor->statement->executeStep();
    }
  } catch (const SQLite::Exception& error) {
    _cursor->onRow = false;
    throw SqlError(error.what());
  }
  return _cursor->onRow;
}

bool SqlDataReader::HasRows() const { return _cursor && !_cursor->Closed() && _cursor->hasRows; }
bool SqlDataReader::IsClosed() const { return !_cursor || _cursor->Closed(); }
int SqlDataReader::FieldCount() const { return IsClosed() ? 0 : _cursor->statement->getColumnCount(); }

int SqlDataReader::GetOrdinal(std::string_view name) const {
  if (IsClosed()) throw SqlError("the reader is closed");
  const SQLite::Statement& statement = *_cursor->statement;
  // The match is case-sensitive, and the first of several equal names wins. No current row is
  // needed.
  for (int i = 0; i < statement.getColumnCount(); ++i) {
    if (name == statement.getColumnName(i)) return i;
  }
  throw SqlError(fmt::format("no column named {}", name));
}

std::int32_t SqlDataReader::GetInt32(int ordinal) const { return OnRow(_cursor, ordinal).getColumn(ordinal).getInt(); }
std::int64_t SqlDataReader::GetInt64(int ordinal) const {
  return OnRow(_cursor, ordinal).getColumn(ordinal).getInt64();
}
double SqlDataReader::GetDouble(int ordinal) const { return OnRow(_cursor, ordinal).getColumn(ordinal).getDouble(); }
std::string SqlDataReader::GetString(int ordinal) const {
  return OnRow(_cursor, ordinal).getColumn(ordinal).getString();
}
// SQLite reads NULL as 0 through the numeric getters, so only this tells the two apart.
bool SqlDataReader::IsDBNull(int ordinal) const { return OnRow(_cursor, ordinal).getColumn(ordinal).isNull(); }

void SqlDataReader::Close() {
  // Copies of a reader share the cursor, so closing one closes them all.
  if (_cursor) _cursor->Close();
}

}  // namespace stelvane
