#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// The log of one game. Lines go to standard error while it is enabled (errors always do) and to every
/// listener, so a test or the playtest tool can see the error lines of a run.
class Log {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  void SetEnabled(bool enabled) { _enabled = enabled; }
  bool Enabled() const { return _enabled; }
  void SetMinimumLevel(LogLevel level) { _minimum = level; }
  void AddListener(Listener listener) { _listeners.push_back(std::move(listener)); }

  void Write(LogLevel level, std::string_view line);

  template <typename... Args>
  void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

 private:
  bool _enabled = true;
  LogLevel _minimum = LogLevel::Info;
  std::vector<Listener> _listeners;
};

}  // namespace engine
