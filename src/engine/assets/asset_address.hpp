#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Checks that an asset address names a file inside a content folder: relative, separated by '/', with no
/// empty, "." or ".." segment, no backslash and no NUL. The address becomes a path below the local, override
/// and cache folders, so anything that could climb out of them is refused here, once, for all three.
/// Returns the reason for refusing, or the empty text for a good address.
std::string CheckAssetAddress(std::string_view address);

/// The address with every byte outside the URL-safe set percent-encoded, '/' kept as the separator.
std::string EscapeAssetAddressForUrl(std::string_view address);

}  // namespace engine
