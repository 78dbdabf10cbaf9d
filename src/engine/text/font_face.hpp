#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct FontFaceHandles;

/// Line metrics of a face, in em.
struct FontMetrics {
  float ascender = 0;   // above the baseline, positive
  float descender = 0;  // below the baseline, negative
  float lineGap = 0;    // extra space between lines that the face asks for
};

/// One face of a font file: what shapes and rasterizes glyphs. Made by `Font`.
class FontFace {
 public:
  explicit FontFace(std::unique_ptr<FontFaceHandles> handles, std::uint32_t id, std::string family, std::string style);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  /// Unique within its `FontLibrary`.
  std::uint32_t Id() const { return _id; }
  const std::string& Family() const { return _family; }
  const std::string& Style() const { return _style; }
  const FontMetrics& Metrics() const { return _metrics; }
  bool HasCharacter(char32_t codepoint) const;

  FontFaceHandles& Handles() const { return *_handles; }

 private:
  std::unique_ptr<FontFaceHandles> _handles;
  std::uint32_t _id;
  std::string _family;
  std::string _style;
  FontMetrics _metrics;
};

}  // namespace engine
