#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/text/font_face.hpp"
#include "engine/text/font_library.hpp"

namespace engine {

/// A font file held in memory. A collection holds several faces (the regions of a CJK family, say); each is made
/// once, on first use, and shares the bytes.
class Font {
 public:
  /// Null, with an error in the log, when the bytes are not a font FreeType can read.
  static std::shared_ptr<Font> FromBytes(FontLibrary& library, std::vector<std::uint8_t> bytes, std::string name,
                                         Log& log);
  /// The same over bytes that someone else holds, a mapped file say; `owner` keeps them alive as long as any face
  /// of the font lives.
  static std::shared_ptr<Font> FromMemory(FontLibrary& library, std::shared_ptr<const void> owner,
                                          std::span<const std::uint8_t> bytes, std::string name, Log& log);

  const std::string& Name() const { return _name; }
  int FaceCount() const { return static_cast<int>(_families.size()); }
  const std::string& FamilyName(int index) const { return _families.at(index); }

  /// Null, with an error in the log, for an index out of range or a face that does not load.
  std::shared_ptr<FontFace> Face(int index);
  /// The first face whose family name is `family`, or null.
  std::shared_ptr<FontFace> FaceByFamily(std::string_view family);

 private:
  Font(std::shared_ptr<FontLibraryHandles> library, std::shared_ptr<const void> owner,
       std::span<const std::uint8_t> bytes, std::string name, Log& log);

  std::shared_ptr<FontLibraryHandles> _library;
  std::shared_ptr<const void> _owner;
  std::span<const std::uint8_t> _bytes;
  std::string _name;
  Log& _log;
  std::vector<std::string> _families;
  std::vector<std::shared_ptr<FontFace>> _faces;
};

}  // namespace engine
