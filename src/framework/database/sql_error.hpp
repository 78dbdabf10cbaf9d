#pragma once

#include <stdexcept>

namespace stelvane {

/// A database operation that failed: a statement SQLite refused, lists that do not match, or a name that
/// is not a plain identifier.
class SqlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace stelvane
