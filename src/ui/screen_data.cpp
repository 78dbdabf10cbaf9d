/*
 * Builds the error logged when a screen is given a record of the wrong type, with both type names
 * demangled.
 */
#include "ui/screen_data.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/log.hpp"

namespace stelvane::detail {

namespace {
std::string Readable(const char* mangled) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so std::free releases it; on failure the
  // mangled name is returned instead.
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && plain ? std::string(plain.get()) : std::string(mangled);
}
}  // namespace

void ReportWrongScreenData(engine::Log& log, std::string_view screen, std::string_view expected,
                           const std::type_info& given) {
  log.Error("The screen {} was handed {} where it takes {}; it ignores the data", screen, Readable(given.name()),
            Readable(std::string(expected).c_str()));
}

}  // namespace stelvane::detail
