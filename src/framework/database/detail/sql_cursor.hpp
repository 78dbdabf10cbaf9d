#pragma once

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <memory>

namespace stelvane::detail {

/// One statement that has run, and where its reader stands. Private to the database folder: the library's
/// headers stay out of everyone else's sight.
struct SqlCursor {
  std::unique_ptr<SQLite::Statement> statement;
  bool hasRows = false;
  bool firstRowPending = false;  // the run left the statement on its first row, not read yet
  bool onRow = false;

  bool Closed() const { return statement == nullptr; }
  void Close() {
    statement.reset();
    firstRowPending = false;
    onRow = false;
  }
};

}  // namespace stelvane::detail
