#pragma once

#include <string_view>

namespace engine {

/// A key for a type that needs only its declaration, so a collaborator's type can stay incomplete where it
/// is named. The name is for messages.
struct TypeId {
  const void* key = nullptr;
  std::string_view name;

  friend bool operator==(const TypeId& a, const TypeId& b) { return a.key == b.key; }
};

namespace detail {
template <typename T>
constexpr std::string_view TypeNameOf() {
  std::string_view name = __PRETTY_FUNCTION__;
  const auto start = name.find("T = ") + 4;
  const auto end = name.find_first_of(";]", start);
  name = name.substr(start, end - start);
  for (std::string_view prefix : {"engine::", "stelvane::"}) {
    if (name.substr(0, prefix.size()) == prefix) name.remove_prefix(prefix.size());
  }
  return name;
}
template <typename T>
inline constexpr char kTypeKey = 0;
}  // namespace detail

template <typename T>
constexpr TypeId TypeOf() {
  return TypeId{&detail::kTypeKey<T>, detail::TypeNameOf<T>()};
}

}  // namespace engine
