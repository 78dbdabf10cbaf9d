/*
 * Stores font stacks under a pair of font name and language, where an empty language marks the
 * default.
 */
#include "engine/widgets/text_service.hpp"

namespace engine {

void TextService::SetFonts(std::string font, FontStack stack) { _stacks[{std::move(font), {}}] = std::move(stack); }

void TextService::SetFonts(std::string font, std::string language, FontStack stack) {
  _stacks[{std::move(font), std::move(language)}] = std::move(stack);
}

// Tries the stack for the given language first, then the default. The pointer refers to the stored
// stack, not a copy.
const FontStack* TextService::Fonts(std::string_view font, std::string_view language) const {
  for (std::string_view tag : {language, std::string_view()}) {
    auto it = _stacks.find(std::make_pair(std::string(font), std::string(tag)));
    if (it != _stacks.end()) return &it->second;
  }
  return nullptr;
}

}  // namespace engine
