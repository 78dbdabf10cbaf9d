#pragma once

namespace stelvane {

/// The download state of a downloadable video entry.
enum class AssetState {
  None = 0,
  Loading = 1,
  Loaded = 2,
  Deleted = 3,
};

}  // namespace stelvane
