#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/format.hpp"
#include "framework/engine_names.hpp"
#include "framework/localization/language_file.hpp"
#include "framework/localization/localization_language.hpp"

namespace engine {
class AssetCatalogue;
class Handle;
class Lifetime;
class Log;
class SignalBus;
class SlotTable;
}  // namespace engine

namespace stelvane {

class SaveSystem;
struct DeviceLocale;

/// The texts of one language at a time. At launch it picks the saved choice, else the device's language,
/// else English, and loads that language's file; it answers texts by key and switches language on
/// request, announcing the switch once the new pack is in. A pack that fails to load falls back to
/// English.
class LocalizationSystem {
 public:
  using Completion = std::function<void()>;

  static constexpr std::string_view SelectedLanguageKey = "SelectedLanguage";

  LocalizationSystem();
  ~LocalizationSystem();

  /// Chooses the language, makes it current and loads it.
  void InitializeLanguage();
  /// Loads a language's pack; the current language stays as it is.
  void LoadLanguage(LocalizationLanguage language, Completion completion);
  /// For the current language only calls `completion`. Otherwise makes `language` current at once and,
  /// once its pack is in, fires LocalizationChangedSignal, calls `completion` and saves the choice.
  void SwitchLanguage(LocalizationLanguage language, Completion completion);

  /// The key's text; "" for a key the pack lacks, the key itself while no pack is loaded.
  std::string GetText(std::string_view key) const;
  /// The key's text with its numbered placeholders ("{0}", "{1:N0}") filled in the invariant culture;
  /// unformatted when they do not fit.
  template <typename... Args>
  std::string GetText(std::string_view key, const Args&... arguments) const {
    const engine::FormatArg list[] = {engine::FormatArg(arguments)...};
    return Format(key, list);
  }
  std::string Format(std::string_view key, std::span<const engine::FormatArg> arguments) const;

  /// The languages that have a file, in the order of the file table.
  static const std::vector<LocalizationLanguage>& GetSupportedLanguages();
  /// The address of a language's file; none for a language without one.
  static std::optional<std::string_view> AddressOf(LocalizationLanguage language);

  LocalizationLanguage CurrentLanguage() const { return _currentLanguage; }
  bool IsLoaded() const { return _isLoaded; }

 private:
  void Arrived(LocalizationLanguage language, const std::string* text);
  void FallBack(LocalizationLanguage failed);
  const engine::Handle& Owner();

  Injected<engine::AssetCatalogue> _assets;
  Injected<SaveSystem> _saveSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<engine::SlotTable> _slots;
  Injected<engine::Log> _log;
  Injected<DeviceLocale> _deviceLocale{engine::kOptional};

  LocalizationLanguage _currentLanguage = LocalizationLanguage::English;
  LanguageFile::Table _localizedStrings;
  Completion _onLoadComplete;
  bool _isLoaded = false;
  // Only the newest load may fill the table: an older one that arrives late is dropped.
  std::uint64_t _loadGeneration = 0;
  std::unique_ptr<engine::Lifetime> _lifetime;
};

}  // namespace stelvane
