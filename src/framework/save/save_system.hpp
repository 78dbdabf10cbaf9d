#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/engine_names.hpp"

namespace engine {
class Preferences;
class Log;
}  // namespace engine

/// Lists a saved record's members for SaveSystem's objects, in declaration order, e.g.
/// `STELVANE_SAVED_FIELDS(TaskList, ids, count)` inside the record.
#define STELVANE_SAVED_FIELDS(Type, ...)                                       \
  template <typename Json>                                                     \
  friend void to_json(Json& nlohmann_json_j, const Type& nlohmann_json_t) {    \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))   \
  }                                                                            \
  template <typename Json>                                                     \
  friend void from_json(const Json& nlohmann_json_j, Type& nlohmann_json_t) {  \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM, __VA_ARGS__)) \
  }

namespace stelvane {

/// The one typed gate to the player's saved values: integers, reals, switches (1 or 0), texts, points in
/// time (decimal text of Unix seconds) and objects (JSON text, members in declaration order). It caches
/// nothing, so what was just written is what the next read returns. A read never writes, and a value
/// stored as another kind reads as absent.
class SaveSystem {
 public:
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);

  std::int32_t LoadInt(std::string_view key, std::int32_t fallback = 0) const;
  void SaveInt(std::string_view key, std::int32_t value);

  float LoadFloat(std::string_view key, float fallback = 0.0f) const;
  void SaveFloat(std::string_view key, float value);

  /// True only when the stored integer is exactly 1.
  bool LoadBool(std::string_view key, bool fallback = false) const;
  void SaveBool(std::string_view key, bool value);

  std::string LoadString(std::string_view key, std::string_view fallback = {}) const;
  void SaveString(std::string_view key, std::string_view value);

  /// A point in time as Unix seconds; 0 (the first moment of 1970) when absent or unreadable.
  std::int64_t LoadTimeStamp(std::string_view key) const;
  void SaveTimeStamp(std::string_view key, std::int64_t unixSeconds);
  /// The whole-number parse used for stored times: surrounding white space and a sign allowed, else 0.
  static std::int64_t ParseWholeNumber(std::string_view text);

  /// Stores `value` as JSON text. A record that lists its members with STELVANE_SAVED_FIELDS keeps them
  /// in declaration order; one that uses nlohmann's own macros gets them in name order.
  template <typename T>
  void SaveObject(std::string_view key, const T& value) {
    if constexpr (std::is_constructible_v<nlohmann::ordered_json, const T&>) {
      SaveString(key, nlohmann::ordered_json(value).dump());
    } else {
      SaveString(key, nlohmann::json(value).dump());
    }
  }
  /// The value read back; none when the key is absent or holds the empty text, or when the text is not a
  /// JSON value of the wanted type (that is logged as an error).
  template <typename T>
  std::optional<T> LoadObject(std::string_view key) const {
    const std::string text = LoadString(key);
    if (text.empty()) return std::nullopt;
    try {
      if constexpr (requires(const nlohmann::ordered_json& json) { json.get<T>(); }) {
        return nlohmann::ordered_json::parse(text).get<T>();
      } else {
        return nlohmann::json::parse(text).get<T>();
      }
    } catch (const nlohmann::json::exception& error) {
      ReportUnreadable(key, error.what());
      return std::nullopt;
    }
  }

  /// Writes everything pending to storage at once. The game asks for it only after a language change.
  void Flush();

 private:
  void ReportUnreadable(std::string_view key, std::string_view why) const;

  Injected<engine::Preferences> _preferences;
  Injected<engine::Log> _log;
};

}  // namespace stelvane
