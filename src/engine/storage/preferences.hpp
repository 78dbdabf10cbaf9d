#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Log;

using PreferenceValue = std::variant<std::int32_t, float, std::string>;

/// The key-value store that outlives a run: integers, floats and strings by key, in one database file.
///
/// Writes land in memory at once, so the next read sees them, and go to disk together at the next `Commit`.
/// The frame loop commits once a frame, which makes all writes of one frame one transaction: a price and what
/// it bought are saved together or not at all. A value read as another kind than it was written reads as
/// absent.
///
/// Nothing here stops the game. A write that fails (a full disk, say) is reported once and kept; every
/// later commit tries again until it goes through. A file found damaged when opening is set aside under a
/// new name, never deleted, and the copy taken at the last good opening takes its place.
class Preferences {
 public:
  /// Opens the store at `file`, making the file and its folder when missing.
  Preferences(std::filesystem::path file, Log& log);
  /// Commits what is still pending, as far as it can.
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  /// Whether the key holds a value of any kind.
  bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes every change not yet saved in one transaction. True when nothing is left pending.
  bool Commit();
  /// Commits and then moves everything into the main file, synced to storage.
  bool Flush();
  bool HasPending() const { return _clearAll || !_changed.empty(); }
  /// Whether the key's current value (or its absence) is already in the file, so that a commit is not
  /// waiting for it. Lets a caller act outside the game only once what it wrote will survive a crash.
  bool IsSaved(std::string_view key) const { return !_clearAll && !_changed.contains(key); }

  /// Every key with its value, as the game sees it now (pending changes included).
  const std::map<std::string, PreferenceValue, std::less<>>& Values() const { return _values; }
  const std::filesystem::path& File() const { return _file; }
  /// Where the copy of the last good opening is kept.
  std::filesystem::path BackupFile() const;

 private:
  struct Store;
  enum class OpenResult { Opened, Damaged, Failed };

  void Open();
  OpenResult TryOpen(std::map<std::string, PreferenceValue, std::less<>>& loaded, std::string& why);
  void KeepPair();
  void DropKeptPair();
  bool SetAside(std::string_view why);
  bool RestoreBackup();
  void TakeBackup();
  void Adopt(std::map<std::string, PreferenceValue, std::less<>> loaded);
  void Set(std::string_view key, PreferenceValue value);
  void ReportFailure(std::string_view why);
  template <typename T>
  const T* Find(std::string_view key) const;

  std::filesystem::path _file;
  Log& _log;
  std::unique_ptr<Store> _store;
  std::map<std::string, PreferenceValue, std::less<>> _values;
  // What the file lacks: everything is cleared first when `_clearAll`, then each changed key is written
  // with its value in `_values`, or deleted when `_values` no longer has it.
  bool _clearAll = false;
  std::set<std::string, std::less<>> _changed;
  bool _failing = false;
  // A damaged file that could not be moved aside is left alone: saving over it would destroy it.
  bool _damagedInPlace = false;
};

}  // namespace engine
