#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace stelvane {

namespace detail {
struct SqlCursor;
}

/// The rows of one statement, read forward. The statement has already run when a reader is handed out, so
/// a statement that returns no rows needs no reading. A reader outlives its connection harmlessly: once
/// the connection is closed it reads as closed and has no rows.
class SqlDataReader {
 public:
  SqlDataReader() = default;
  explicit SqlDataReader(std::shared_ptr<detail::SqlCursor> cursor) : _cursor(std::move(cursor)) {}

  /// Moves to the next row; false when there is none left.
  bool Read();
  /// Whether the statement produced at least one row.
  bool HasRows() const;
  bool IsClosed() const;
  int FieldCount() const;
  /// The index of a column by name; throws SqlError for an unknown name.
  int GetOrdinal(std::string_view name) const;
  /// Values of the current row; throws SqlError when not on a row.
  std::int32_t GetInt32(int ordinal) const;
  std::int64_t GetInt64(int ordinal) const;
  double GetDouble(int ordinal) const;
  std::string GetString(int ordinal) const;
  bool IsDBNull(int ordinal) const;
  void Close();

 private:
  std::shared_ptr<detail::SqlCursor> _cursor;
};

}  // namespace stelvane
