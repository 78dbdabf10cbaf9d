#include "platform/local/json_lines_file.hpp"

#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/storage/files.hpp"

namespace stelvane::platform {

JsonLinesFile::JsonLinesFile(std::filesystem::path path, engine::Log& log, std::size_t capBytes)
    : _path(std::move(path)), _log(log), _cap(capBytes) {
  std::error_code error;
  const auto size = std::filesystem::file_size(_path, error);
  _size = error ? 0 : static_cast<std::size_t>(size);
}

void JsonLinesFile::Append(const nlohmann::json& record) {
  const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  if (line.size() > _cap) {
    _log.Warning("{}: a record of {} bytes is over the file's cap and was dropped", _path.filename().string(),
                 line.size());
    return;
  }
  if (_size + line.size() > _cap) Trim(line.size());
  std::ofstream out(_path, std::ios::binary | std::ios::app);
  out << line;
  out.flush();
  if (!out) {
    // One line in the log is enough; the game goes on without its record.
    if (!_failed) _log.Error("cannot write {}", _path.string());
    _failed = true;
    return;
  }
  _failed = false;
  _size += line.size();
}

void JsonLinesFile::Trim(std::size_t incoming) {
  const std::string old = engine::Files::Read(_path).value_or("");
  // Keep the newest whole lines that fit in half the cap, with room for the incoming one.
  const std::size_t budget = _cap / 2 > incoming ? _cap / 2 - incoming : 0;
  std::size_t start = old.size();
  while (start > 0) {
    // The line before `start` ends at start - 1 and begins after the newline before that.
    const std::size_t newline = start >= 2 ? old.rfind('\n', start - 2) : std::string::npos;
    const std::size_t lineStart = newline == std::string::npos ? 0 : newline + 1;
    if (old.size() - lineStart > budget) break;
    start = lineStart;
  }
  const std::string kept = old.substr(start);
  if (const std::error_code error = engine::Files::Write(_path, kept)) {
    _log.Error("cannot shorten {}: {}", _path.string(), error.message());
    return;
  }
  _size = kept.size();
}

}  // namespace stelvane::platform
