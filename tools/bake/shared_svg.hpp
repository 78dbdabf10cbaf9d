#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bake {

/// A picture ready to render: its SVG text with the shared styles and definitions merged in.
struct MergedSvg {
  std::string xml;
  /// The size in pixels that the picture asks for with `data-size="WxH"` on its root, if it does.
  std::optional<std::pair<int, int>> size;
};

/// Puts the `<style>` and `<defs>` of the shared file into a picture, ahead of its own content, so the
/// picture's own rules come later and win, and drops every shared definition whose id the picture defines
/// itself. Also refuses what renders wrongly: `feDropShadow` erases the element it is applied to, so a
/// picture must build its shadows from blur, offset and merge.
/// `shared` may be empty, for a tree without shared definitions. Throws BakeError with file and line.
MergedSvg MergeSharedSvg(const std::string& picture, const std::filesystem::path& picturePath,
                         const std::string& shared, const std::filesystem::path& sharedPath);

}  // namespace bake
