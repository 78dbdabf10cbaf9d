#include "framework/localization/localization_system.hpp"

#include <algorithm>
#include <array>

#include "engine/assets/asset_catalogue.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"
#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "framework/localization/device_locale.hpp"
#include "framework/save/save_system.hpp"

namespace stelvane {

namespace {

struct LanguageFileEntry {
  LocalizationLanguage language;
  std::string_view address;
};

constexpr std::array<LanguageFileEntry, 10> kLanguageFiles = {{
    {LocalizationLanguage::Chinese, "Localization/Chinese"},
    {LocalizationLanguage::ChineseTraditional, "Localization/ChineseTraditional"},
    {LocalizationLanguage::English, "Localization/English"},
    {LocalizationLanguage::Japanese, "Localization/Japanese"},
    {LocalizationLanguage::Korean, "Localization/Korean"},
    {LocalizationLanguage::German, "Localization/German"},
    {LocalizationLanguage::French, "Localization/French"},
    {LocalizationLanguage::Spanish, "Localization/Spanish"},
    {LocalizationLanguage::Portuguese, "Localization/Portuguese"},
    {LocalizationLanguage::Russian, "Localization/Russian"},
}};

std::string LanguageName(LocalizationLanguage language) {
  const std::string_view name = NameOf(language);
  return name == "Unknown" ? std::to_string(static_cast<int>(language)) : std::string(name);
}

}  // namespace

LocalizationSystem::LocalizationSystem() = default;
LocalizationSystem::~LocalizationSystem() = default;

const std::vector<LocalizationLanguage>& LocalizationSystem::GetSupportedLanguages() {
  static const std::vector<LocalizationLanguage> kLanguages = [] {
    std::vector<LocalizationLanguage> languages;
    for (const auto& entry : kLanguageFiles) languages.push_back(entry.language);
    return languages;
  }();
  return kLanguages;
}

std::optional<std::string_view> LocalizationSystem::AddressOf(LocalizationLanguage language) {
  for (const auto& entry : kLanguageFiles) {
    if (entry.language == language) return entry.address;
  }
  return std::nullopt;
}

const engine::Handle& LocalizationSystem::Owner() {
  if (!_lifetime) _lifetime = std::make_unique<engine::Lifetime>(*_slots);
  return _lifetime->GetHandle();
}

void LocalizationSystem::InitializeLanguage() {
  if (_saveSystem->HasKey(SelectedLanguageKey)) {
    _currentLanguage = static_cast<LocalizationLanguage>(_saveSystem->LoadInt(SelectedLanguageKey));
  } else {
    const std::optional<LocalizationLanguage> device =
        _deviceLocale ? _deviceLocale->SupportedLanguage() : std::optional<LocalizationLanguage>();
    _currentLanguage = device.value_or(LocalizationLanguage::English);
  }
  LoadLanguage(_currentLanguage, nullptr);
}

void LocalizationSystem::LoadLanguage(LocalizationLanguage language, Completion completion) {
  _onLoadComplete = std::move(completion);
  _isLoaded = false;
  _localizedStrings.clear();
  const std::uint64_t generation = ++_loadGeneration;
  const std::optional<std::string_view> address = AddressOf(language);
  if (!address) {
    _log->Error("Language file address not found for language: {}", LanguageName(language));
    LoadLanguage(LocalizationLanguage::English, std::move(_onLoadComplete));
    return;
  }
  _assets->LoadText(*address, Owner(), [this, language, generation](const engine::Loaded<std::string>& loaded) {
    if (generation != _loadGeneration) return;
    Arrived(language, loaded.asset.get());
  });
}

void LocalizationSystem::Arrived(LocalizationLanguage language, const std::string* text) {
  if (text == nullptr) {
    _log->Error("Failed to load language file for {}", LanguageName(_currentLanguage));
    FallBack(language);
    return;
  }
  try {
    _localizedStrings = LanguageFile::Parse(*text);
  } catch (const std::exception& failure) {
    _log->Error("Error parsing language file: {}", failure.what());
    FallBack(language);
    return;
  }
  _isLoaded = true;
  if (_onLoadComplete) {
    // The completion may start another load, which sets a completion of its own.
    Completion completion = std::move(_onLoadComplete);
    _onLoadComplete = nullptr;
    completion();
  }
}

void LocalizationSystem::FallBack(LocalizationLanguage failed) {
  _localizedStrings.clear();
  if (failed == LocalizationLanguage::English) return;
  LoadLanguage(LocalizationLanguage::English, std::move(_onLoadComplete));
}

void LocalizationSystem::SwitchLanguage(LocalizationLanguage language, Completion completion) {
  if (language == _currentLanguage) {
    if (completion) completion();
    return;
  }
  _currentLanguage = language;
  LoadLanguage(language, [this, language, completion = std::move(completion)] {
    _signalBus->Fire(LocalizationChangedSignal{language});
    if (completion) completion();
    _saveSystem->SaveInt(SelectedLanguageKey, static_cast<std::int32_t>(language));
    _saveSystem->Flush();
  });
}

std::string LocalizationSystem::GetText(std::string_view key) const {
  if (!_isLoaded) {
    _log->Warning("Language pack is not loaded yet!");
    return std::string(key);
  }
  const auto found = _localizedStrings.find(std::string(key));
  if (found == _localizedStrings.end()) {
    _log->Warning("Localization key not found: {}", key);
    return {};
  }
  return found->second;
}

std::string LocalizationSystem::Format(std::string_view key, std::span<const engine::FormatArg> arguments) const {
  const std::string text = GetText(key);
  try {
    return engine::FormatComposite(text, arguments);
  } catch (const engine::FormatError& error) {
    _log->Error("Error formatting localized string. Key: {}, Error: {}", key, error.what());
    return text;
  }
}

}  // namespace stelvane
