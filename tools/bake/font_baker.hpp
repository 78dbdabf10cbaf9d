#pragma once

#include "bake/baker.hpp"

namespace bake {

/// Cuts the installed fonts down to the characters the game can show. A `_fonts.yaml` names the faces;
/// each becomes an asset in that folder, holding printable ASCII, the `extra` characters and every character
/// of the language files it serves:
///
///     text: Localization            # the folder of the language files, below content/
///     extra: "…"                    # characters that the code itself may show
///     faces:
///       - {address: Main.otf, family: M PLUS 2, style: Black}
///       - {address: Korean.otf, family: Noto Sans CJK KR, style: Bold, languages: [Korean]}
///
/// A face without `languages` serves every language. A character of a language file that none of the faces
/// serving that language has stops the bake at its line.
class FontBaker : public Baker {
 public:
  std::string_view Name() const override { return "font"; }
  void Plan(BakePlan& plan) override;
};

}  // namespace bake
