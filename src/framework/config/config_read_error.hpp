#pragma once

#include <stdexcept>

namespace stelvane {

/// A packed table that breaks its format: a field past its record's end, a bad varint, a negative count.
class ConfigReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace stelvane
