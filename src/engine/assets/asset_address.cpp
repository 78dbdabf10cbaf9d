/*
 * Decides which asset addresses may be joined to a folder path, and percent-encodes addresses for
 * URLs. Both work byte by byte, without interpreting UTF-8.
 */
#include "engine/assets/asset_address.hpp"

#include <fmt/format.h>

namespace engine {

std::string CheckAssetAddress(std::string_view address) {
  if (address.empty()) return "the address is empty";
  if (address.find('\0') != std::string_view::npos) return "the address contains a NUL byte";
  if (address.find('\\') != std::string_view::npos) return "the address contains a backslash";
  if (address.front() == '/') return "the address is absolute";
  std::size_t start = 0;
  // With `<=`, a trailing slash still gets its empty last segment checked: "a/" leaves `start` at
  // 2, equal to the size, and is refused, while "a" leaves it at 2, past the size of 1, and
  // passes.
  while (start <= address.size()) {
    const std::size_t end = std::min(address.find('/', start), address.size());
    const std::string_view segment = address.substr(start, end - start);
    if (segment.empty()) return "the address has an empty segment";
    if (segment == "." || segment == "..") return "the address leaves the content folder";
    start = end + 1;
  }
  return {};
}

std::string EscapeAssetAddressForUrl(std::string_view address) {
  std::string out;
  out.reserve(address.size());
  for (const char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    const bool safe = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                      byte == '-' || byte == '_' || byte == '.' || byte == '~' || byte == '/';
    if (safe) {
      out.push_back(c);
    } else {
      // A literal '%' becomes "%25", so encode an address only once.
      out += fmt::format("%{:02X}", byte);
    }
  }
  return out;
}

}  // namespace engine
