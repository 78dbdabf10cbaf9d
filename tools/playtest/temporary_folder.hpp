#pragma once

#include <filesystem>

namespace playtest {

/// A fresh folder of its own under the system's temporary folder, removed with everything in it when this
/// goes away: a run's player files when none were asked for.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace playtest
