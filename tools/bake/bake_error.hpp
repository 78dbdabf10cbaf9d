#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

/// A fault in the content that stops the bake. It names the file and, where known, the line (0 when the
/// fault belongs to the whole file), so a designer can jump straight to it.
class BakeError : public std::runtime_error {
 public:
  BakeError(const std::filesystem::path& file, int line, const std::string& message);

  const std::filesystem::path& File() const { return _file; }
  int Line() const { return _line; }

 private:
  std::filesystem::path _file;
  int _line;
};

/// Several faults found by one step, each already in the form `file:line: message`.
class BakeErrors : public std::runtime_error {
 public:
  explicit BakeErrors(std::vector<std::string> messages);
  const std::vector<std::string>& Messages() const { return _messages; }

 private:
  std::vector<std::string> _messages;
};

}  // namespace bake
