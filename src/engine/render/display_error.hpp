#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// There is nothing to draw on: no display, no window, or no GL renderer. The program reports it and stops.
class DisplayError : public std::runtime_error {
 public:
  explicit DisplayError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
