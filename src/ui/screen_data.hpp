#pragma once

#include <any>
#include <string_view>

namespace engine {
class Log;
}

namespace stelvane {

/// What a caller hands a screen when it shows it: a small value record of the screen's own type, or nothing.
using ScreenData = std::any;

namespace detail {
void ReportWrongScreenData(engine::Log& log, std::string_view screen, std::string_view expected,
                           const std::type_info& given);
}

/// The record inside `data` when it is a `T`; null when there is none. Data of another type is logged as an
/// error and refused, so a screen handed the wrong record shows nothing rather than misreading it.
template <typename T>
const T* ScreenDataAs(const ScreenData& data, engine::Log& log, std::string_view screen) {
  if (!data.has_value()) return nullptr;
  if (const T* record = std::any_cast<T>(&data)) return record;
  detail::ReportWrongScreenData(log, screen, typeid(T).name(), data.type());
  return nullptr;
}

}  // namespace stelvane
