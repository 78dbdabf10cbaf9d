#include "framework/localization/device_locale.hpp"

#include <cctype>
#include <cstdlib>

namespace stelvane {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

DeviceLocale DeviceLocale::FromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return DeviceLocale{value};
  }
  return DeviceLocale{};
}

std::optional<LocalizationLanguage> DeviceLocale::SupportedLanguage() const {
  const std::string locale = Lower(name.substr(0, name.find_first_of(".@")));
  const std::string language = locale.substr(0, locale.find_first_of("_-"));
  const std::string rest = language.size() < locale.size() ? locale.substr(language.size() + 1) : std::string();
  if (language == "zh") {
    // Traditional script by name, or by the regions that write it.
    const bool traditional = rest.find("hant") != std::string::npos || rest == "tw" || rest == "hk" || rest == "mo";
    return traditional ? LocalizationLanguage::ChineseTraditional : LocalizationLanguage::Chinese;
  }
  if (language == "en") return LocalizationLanguage::English;
  if (language == "ja") return LocalizationLanguage::Japanese;
  if (language == "ko") return LocalizationLanguage::Korean;
  if (language == "de") return LocalizationLanguage::German;
  if (language == "fr") return LocalizationLanguage::French;
  if (language == "es") return LocalizationLanguage::Spanish;
  if (language == "pt") return LocalizationLanguage::Portuguese;
  if (language == "ru") return LocalizationLanguage::Russian;
  return std::nullopt;
}

}  // namespace stelvane
