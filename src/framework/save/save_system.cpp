/*
 * Maps typed reads and writes onto the integers, floats and strings of the preference store.
 * Switches travel as integers and times as decimal text, so a key must be read with the method
 * that matches its writer. The object templates in the header build on the string methods here.
 */
#include "framework/save/save_system.hpp"

#include <charconv>

#include "engine/core/log.hpp"
#include "engine/storage/preferences.hpp"

namespace stelvane {

bool SaveSystem::HasKey(std::string_view key) const { return _preferences->HasKey(key); }

void SaveSystem::DeleteKey(std::string_view key) {
  if (_preferences->HasKey(key)) _preferences->DeleteKey(key);
}

std::int32_t SaveSystem::LoadInt(std::string_view key, std::int32_t fallback) const {
  return _preferences->GetInt(key, fallback);
}
void SaveSystem::SaveInt(std::string_view key, std::int32_t value) { _preferences->SetInt(key, value); }

float SaveSystem::LoadFloat(std::string_view key, float fallback) const {
  return _preferences->GetFloat(key, fallback);
}
void SaveSystem::SaveFloat(std::string_view key, float value) { _preferences->SetFloat(key, value); }

bool SaveSystem::LoadBool(std::string_view key, bool fallback) const {
  // The fallback becomes 1 or 0 so that it passes the same test as a stored value; a stored 2
  // reads as false.
  return _preferences->GetInt(key, fallback ? 1 : 0) == 1;
}
void SaveSystem::SaveBool(std::string_view key, bool value) { _preferences->SetInt(key, value ? 1 : 0); }

std::string SaveSystem::LoadString(std::string_view key, std::string_view fallback) const {
  return _preferences->GetString(key, fallback);
}
void SaveSystem::SaveString(std::string_view key, std::string_view value) { _preferences->SetString(key, value); }

std::int64_t SaveSystem::ParseWholeNumber(std::string_view text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  // `from_chars` accepts a minus sign but not a plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both checks are needed, because `from_chars` stops without an error at the first character
  // that is no digit: "12ab" would otherwise give 12. Empty text and numbers beyond 64 bits report
  // an error and give 0.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

// An absent key loads as the empty text, which parses to 0.
std::int64_t SaveSystem::LoadTimeStamp(std::string_view key) const { return ParseWholeNumber(LoadString(key)); }
void SaveSystem::SaveTimeStamp(std::string_view key, std::int64_t unixSeconds) {
  SaveString(key, std::to_string(unixSeconds));
}

void SaveSystem::Flush() { _preferences->Flush(); }

void SaveSystem::ReportUnreadable(std::string_view key, std::string_view why) const {
  _log->Error("the saved value of {} is not readable: {}", key, why);
}

}  // namespace stelvane
