#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "bake/baker.hpp"

namespace bake {

/// Renders every SVG picture to a PNG of the same address with `.png` in place of `.svg`, after merging in
/// the shared styles and definitions of `_shared.svg` at the top of the content tree. A picture renders at
/// its own width and height (or its viewBox when it has neither), or at `data-size="WxH"` on its root.
class SvgBaker : public Baker {
 public:
  std::string_view Name() const override { return "svg"; }
  void Plan(BakePlan& plan) override;

  /// The PNG of the SVG text `xml`; `size` overrides the picture's own. Errors name `path`.
  static std::string Render(const std::string& xml, const std::filesystem::path& path,
                            std::optional<std::pair<int, int>> size);
};

}  // namespace bake
