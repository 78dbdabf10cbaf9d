#pragma once

#include <optional>
#include <string_view>

namespace stelvane {

/// The languages the game is written in. The numbers are what the language choice is saved as.
enum class LocalizationLanguage : int {
  English = 0,
  French = 1,
  German = 2,
  Spanish = 3,
  Portuguese = 4,
  Japanese = 5,
  Korean = 6,
  Russian = 7,
  Chinese = 8,
  ChineseTraditional = 9,
};

constexpr std::string_view NameOf(LocalizationLanguage language) {
  switch (language) {
    case LocalizationLanguage::English:
      return "English";
    case LocalizationLanguage::French:
      return "French";
    case LocalizationLanguage::German:
      return "German";
    case LocalizationLanguage::Spanish:
      return "Spanish";
    case LocalizationLanguage::Portuguese:
      return "Portuguese";
    case LocalizationLanguage::Japanese:
      return "Japanese";
    case LocalizationLanguage::Korean:
      return "Korean";
    case LocalizationLanguage::Russian:
      return "Russian";
    case LocalizationLanguage::Chinese:
      return "Chinese";
    case LocalizationLanguage::ChineseTraditional:
      return "ChineseTraditional";
  }
  return "Unknown";
}

}  // namespace stelvane
