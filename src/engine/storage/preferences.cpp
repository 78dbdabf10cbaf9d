/*
 * Holds the preferences in memory and saves them to one SQLite file. Getters read _values alone;
 * setters change it and note the key in _changed, and Commit writes the noted keys in one
 * transaction. Open loads the rows, and when the file is damaged it sets it aside and turns to the
 * backup, then to an empty file. While the file cannot be opened or written, the object works on
 * from memory and the changes stay noted for a later Commit.
 */
#include "engine/storage/preferences.hpp"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/storage/files.hpp"

namespace engine {

namespace {

// How each kind is marked in the file. The numbers are part of the file format.
enum Kind : int { KindInt = 1, KindFloat = 2, KindString = 3 };

// The value column has no declared type, so SQLite keeps each value in the form it was bound, and
// kind says how to read it back.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path result = path;
  result += suffix;
  return result;
}

// Errors that say the file itself is bad, as opposed to the disk, the folder or the system being in the way.
bool IsDamage(int code) {
  // Extended result codes carry the primary code in their low byte: 267, a form of SQLITE_CORRUPT,
  // masks to 11.
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// A missing file counts as empty, so Open sees no log to keep.
std::uintmax_t SizeOf(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  ::gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

}  // namespace

// The connection with its two prepared statements. The statements are declared after db so that
// they are destroyed before the connection they belong to. They stay empty until Commit first
// needs them.
struct Preferences::Store {
  explicit Store(const std::filesystem::path& file) : db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {}

  SQLite::Database db;
  std::optional<SQLite::Statement> upsert;
  std::optional<SQLite::Statement> remove;
};

// A file that cannot be opened does not stop construction: _store stays empty, getters give their
// fallbacks, and Commit tries to open it again.
Preferences::Preferences(std::filesystem::path file, Log& log) : _file(std::move(file)), _log(log) { Open(); }

Preferences::~Preferences() {
  if (HasPending()) Commit();
}

std::filesystem::path Preferences::BackupFile() const { return WithSuffix(_file, ".backup"); }

template <typename T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = _values.find(key);
  // A value of another type counts as absent: after SetFloat on a key, GetInt on it gives the
  // fallback and converts nothing.
  return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) const {
  const auto* value = Find<std::int32_t>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void Preferences::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// Replaces the value whatever type it had. Only the key is noted, and Commit looks up the value
// then, so several sets of one key between two commits cost one row write with the last value.
void Preferences::Set(std::string_view key, PreferenceValue value) {
  const auto found = _values.find(key);
  if (found != _values.end()) {
    found->second = std::move(value);
  } else {
    _values.emplace(std::string(key), std::move(value));
  }
  _changed.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = _values.find(key);
  if (found == _values.end()) return;
  _values.erase(found);
  _changed.emplace(key);
}

void Preferences::DeleteAll() {
  _values.clear();
  // Emptying the table covers every earlier change, so the notes can go. Keys set from now on are
  // noted afresh: after setting a, DeleteAll and setting b, Commit empties the table and then
  // writes only b.
  _changed.clear();
  _clearAll = true;
}

// Writes what is pending, all or nothing. If a step throws, the transaction rolls back as it goes
// out of scope, and _changed and _clearAll keep their state, so the next call tries everything
// again.
bool Preferences::Commit() {
  if (!HasPending()) return true;
  if (!_store) {
    // The damaged file could not be moved away, so it is left alone and not opened again.
    if (_damagedInPlace) return false;
    Open();
    if (!_store) return false;
    if (!HasPending()) return true;
  }
  try {
    SQLite::Database& db = _store->db;
    // Both statements are prepared together on first use and then reused, so testing one is
    // enough.
    if (!_store->upsert) {
      _store->upsert.emplace(db, "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?, ?, ?)");
      _store->remove.emplace(db, "DELETE FROM preferences WHERE key = ?");
    }
    SQLite::Statement& upsert = *_store->upsert;
    SQLite::Statement& remove = *_store->remove;
    SQLite::Transaction transaction(db);
    // Must come before the loop, because _changed holds only what happened after DeleteAll.
    if (_clearAll) db.exec("DELETE FROM preferences");
    for (const std::string& key : _changed) {
      const auto found = _values.find(key);
      // A noted key without a value is one that was deleted.
      if (found == _values.end()) {
        // After a failed run a plain reset would throw that old error again; tryReset only returns
        // it, so the statement can be used for the retry.
        remove.tryReset();
        remove.bind(1, key);
        remove.exec();
        continue;
      }
      upsert.tryReset();
      upsert.bind(1, key);
      std::visit(
          [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
              upsert.bind(2, KindInt);
              upsert.bind(3, value);
            } else if constexpr (std::is_same_v<T, float>) {
              upsert.bind(2, KindFloat);
              upsert.bind(3, static_cast<double>(value));  // a NaN is stored as null and read back as NaN
            } else {
              upsert.bind(2, KindString);
              upsert.bind(3, value);
            }
          },
          found->second);
      upsert.exec();
    }
    transaction.commit();
  } catch (const std::exception& error) {
    ReportFailure(error.what());
    return false;
  }
  // The notes are dropped only now that the transaction has been committed.
  _clearAll = false;
  _changed.clear();
  if (_failing) {
    _failing = false;
    _log.Info("Preferences are saved again in {}.", _file.string());
  }
  return true;
}

// Commit leaves new rows in the write-ahead log, which with synchronous NORMAL is not synced at
// each commit. The checkpoint syncs the log and copies it into the main file. Commit also gives
// true when nothing is pending and no file is open, hence the separate test of _store.
bool Preferences::Flush() {
  if (!Commit() || !_store) return false;
  try {
    _store->db.exec("PRAGMA wal_checkpoint(FULL)");
  } catch (const std::exception& error) {
    ReportFailure(error.what());
    return false;
  }
  return true;
}

void Preferences::ReportFailure(std::string_view why) {
  // Only the first of a run of failures is logged; the next successful Commit ends the run and
  // clears the flag.
  if (_failing) return;
  _failing = true;
  _log.Error(
      "Cannot save the preferences in {}: {}. The program goes on; the changes are kept and saved once that works "
      "again.",
      _file.string(), why);
}

// Runs at construction, and again from Commit while there is no store. Changes already made in
// memory survive it: they are merged over the loaded rows only after a successful open, and a
// failed one leaves _values and _changed as they were.
void Preferences::Open() {
  std::map<std::string, PreferenceValue, std::less<>> loaded;
  std::string why;
  if (const std::error_code error = Files::CreateDirectories(_file.parent_path())) {
    ReportFailure(error.message());
    return;
  }
  // After a kill the file comes with a log of its last saves. Opening such a pair when the file is damaged
  // can make the database library fold the log into it and drop the log, so the pair as the last run left it
  // is copied first, to be set aside in its place.
  DropKeptPair();  // a pair kept by a run killed while opening is stale now
  if (SizeOf(WithSuffix(_file, "-wal")) > 0) KeepPair();
  OpenResult result = TryOpen(loaded, why);
  if (result == OpenResult::Damaged) {
    // Nothing may replace the damaged file before it is safely aside.
    if (!SetAside(why)) {
      _damagedInPlace = true;
    } else if (RestoreBackup()) {
      result = TryOpen(loaded, why);
      if (result == OpenResult::Damaged && !SetAside("the copy of the last good start is damaged too: " + why)) {
        _damagedInPlace = true;
      }
    }
    // Still Damaged here means that no copy was restored, or that the copy was set aside as well.
    // TryOpen creates a new, empty file when none has the name.
    if (result == OpenResult::Damaged && !_damagedInPlace) result = TryOpen(loaded, why);
  }
  if (result != OpenResult::Opened) {
    ReportFailure(why);
    return;
  }
  DropKeptPair();
  Adopt(std::move(loaded));
  // Comes after the checks of TryOpen, so a damaged file does not replace the last good copy.
  TakeBackup();
}

// Opens, checks and reads the file; _store is set only when all of that worked. Damaged tells Open
// that the content is bad and the file may be moved away. Failed means that something else is in
// the way, such as a lock or missing rights, and the file must stay where it is.
Preferences::OpenResult Preferences::TryOpen(std::map<std::string, PreferenceValue, std::less<>>& loaded,
                                             std::string& why) {
  _store.reset();
  // An earlier attempt may have read some rows before it hit the damage.
  loaded.clear();
  int stage = 0;  // past the checks, a table of another shape is a foreign file too
  try {
    auto store = std::make_unique<Store>(_file);
    SQLite::Database& db = store->db;
    {
      SQLite::Statement mode(db, "PRAGMA journal_mode = WAL");
      if (mode.executeStep() && mode.getColumn(0).getString() != "wal") {
        _log.Warning("Preferences in {} cannot use a write-ahead log; saving goes on without one.", _file.string());
      }
    }
    db.exec("PRAGMA synchronous = NORMAL");
    {
      SQLite::Statement check(db, "PRAGMA quick_check");
      // A sound file gives the single row "ok"; otherwise the rows describe the problems.
      if (!check.executeStep() || check.getColumn(0).getString() != "ok") {
        why = "the integrity check failed";
        return OpenResult::Damaged;
      }
    }
    db.exec(kCreateTable);
    stage = 1;
    SQLite::Statement rows(db, "SELECT key, kind, value FROM preferences");
    while (rows.executeStep()) {
      const SQLite::Column value = rows.getColumn(2);
      std::string key = rows.getColumn(0).getString();
      switch (rows.getColumn(1).getInt()) {
        case KindInt:
          loaded.emplace(std::move(key), value.getInt());
          break;
        case KindFloat:
          loaded.emplace(std::move(key), value.isNull() ? std::numeric_limits<float>::quiet_NaN()
                                                        : static_cast<float>(value.getDouble()));
          break;
        case KindString:
          loaded.emplace(std::move(key), value.getString());
          break;
        default:
          break;  // a kind this program does not know reads as absent
      }
    }
    _store = std::move(store);
    return OpenResult::Opened;
  } catch (const SQLite::Exception& error) {
    why = error.what();
    const int code = error.getErrorCode();
    // Example: a preferences table without a kind column passes the integrity check, and CREATE
    // TABLE IF NOT EXISTS leaves it as it is, but the SELECT then fails with SQLITE_ERROR at stage
    // 1, so the file counts as damaged. The same code at stage 0 gives Failed.
    return IsDamage(code) || (stage == 1 && (code & 0xff) == SQLITE_ERROR) ? OpenResult::Damaged : OpenResult::Failed;
  }
}

bool Preferences::SetAside(std::string_view why) {
  // The connection must be closed before its files are moved.
  _store.reset();
  std::filesystem::path aside = WithSuffix(_file, ".damaged-" + UtcStamp());
  // The stamp is exact only to the second, and a damaged backup can follow the damaged file within
  // the same one. The names then end in the stamp, the stamp with -2, with -3 and so on.
  for (int n = 2; Files::FileExists(aside); ++n)
    aside = WithSuffix(_file, ".damaged-" + UtcStamp() + "-" + std::to_string(n));
  // The log belongs to the damaged file: left in place it would be replayed into the restored one.
  const bool kept = Files::FileExists(WithSuffix(_file, ".kept"));
  for (const char* part : {"", "-wal"}) {
    const std::filesystem::path current = WithSuffix(_file, part);
    // With a kept pair, the copies made before opening are what gets set aside, not the files the
    // library has touched since. The log takes the new main name plus "-wal", so SQLite still
    // finds the two together.
    const std::filesystem::path from = kept ? WithSuffix(_file, std::string(part) + ".kept") : current;
    if (Files::FileExists(from)) {
      if (const std::error_code error = Files::Rename(from, WithSuffix(aside, part))) {
        _log.Error("The preferences file {} is damaged ({}) and cannot be set aside ({}); nothing more is saved.",
                   _file.string(), why, error.message());
        return false;
      }
    }
    if (kept) (void)Files::Remove(current);  // what the library made of the kept original
  }
  // The index is rebuilt from the log; it never holds data of its own.
  (void)Files::Remove(WithSuffix(_file, "-shm"));
  _log.Error("The preferences file {} is damaged ({}); it was kept as {}.", _file.string(), why, aside.string());
  return true;
}

// Must run before the library opens the file. SetAside looks only for the main copy to decide
// whether a pair was kept, so both copies have to succeed.
void Preferences::KeepPair() {
  for (const char* part : {"", "-wal"}) {
    const std::filesystem::path from = WithSuffix(_file, part);
    const auto bytes = Files::Read(from);
    // Write returns an error code, which tests true on failure.
    if (!bytes || Files::Write(WithSuffix(_file, std::string(part) + ".kept"), *bytes)) {
      DropKeptPair();  // a half-kept pair would hide the real one
      return;
    }
  }
}

void Preferences::DropKeptPair() {
  (void)Files::Remove(WithSuffix(_file, ".kept"));
  (void)Files::Remove(WithSuffix(_file, "-wal.kept"));
}

// Puts the backup's bytes in the place of the file and leaves the backup itself where it is. False
// covers both a missing copy and a failed one; Open then goes on without it.
bool Preferences::RestoreBackup() {
  const std::filesystem::path backup = BackupFile();
  if (!Files::FileExists(backup)) {
    _log.Error("There is no copy of the preferences to restore; starting with empty preferences.");
    return false;
  }
  std::error_code error;
  const auto bytes = Files::Read(backup, &error);
  if (bytes) error = Files::Write(_file, *bytes);
  if (error) {
    _log.Error("Cannot restore the preferences from {}: {}", backup.string(), error.message());
    return false;
  }
  _log.Warning("Restored the preferences from the copy taken at the last good start, {}.", backup.string());
  return true;
}

// Copies into a temporary and renames it over the backup, so a failure halfway leaves the previous
// copy whole. Failures are only logged, as the preferences work without a new copy.
void Preferences::TakeBackup() {
  const std::filesystem::path backup = BackupFile();
  const std::filesystem::path temporary = WithSuffix(backup, ".tmp");
  std::error_code error = Files::Remove(temporary);
  if (!error) {
    try {
      SQLite::Database copy(temporary.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      // Copying through SQLite takes in rows that are still in the write-ahead log, which a plain
      // copy of the main file would miss. Without an argument, executeStep copies all pages at
      // once. Both objects are gone by the end of the block, before the rename.
      SQLite::Backup(copy, _store->db).executeStep();
    } catch (const std::exception& failure) {
      error = std::make_error_code(std::errc::io_error);
      _log.Warning("Cannot copy the preferences to {}: {}", temporary.string(), failure.what());
    }
  }
  if (!error) error = Files::Rename(temporary, backup);
  if (error) {
    (void)Files::Remove(temporary);
    _log.Warning("No new copy of the preferences was taken ({}); the previous one stays.", error.message());
  }
}

// Example: the file holds a=1 and b=2; meanwhile a was set to 5, and b was set and then deleted.
// _changed names both and _values has only a, so the result is a=5. _changed is left filled,
// because the file itself still has the old rows until the next Commit.
void Preferences::Adopt(std::map<std::string, PreferenceValue, std::less<>> loaded) {
  // Changes made while the file could not be opened go over what it holds, as if it had been open all along.
  if (_clearAll) loaded.clear();
  for (const std::string& key : _changed) {
    const auto found = _values.find(key);
    if (found == _values.end()) {
      loaded.erase(key);
    } else {
      loaded.insert_or_assign(key, std::move(found->second));
    }
  }
  _values = std::move(loaded);
}

}  // namespace engine
