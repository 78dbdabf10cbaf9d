#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// A file of the content tree. `relative` is its path below the content folder with forward slashes.
struct SourceFile {
  std::filesystem::path path;
  std::string relative;
  /// Files whose name starts with an underscore feed the bake (shared definitions, rules, notes) but are not
  /// assets themselves.
  bool IsAsset() const;
  /// The folder part of `relative`, empty or ending in a slash.
  std::string Folder() const;
};

/// The files and folders below the content folder, in path order. Hidden entries (a leading dot) are ignored.
class ContentTree {
 public:
  static ContentTree Scan(const std::filesystem::path& root);

  const std::filesystem::path& Root() const { return _root; }
  const std::vector<SourceFile>& Files() const { return _files; }
  /// Every folder, the root included; a folder's time changes when an entry is added or removed.
  const std::vector<std::filesystem::path>& Folders() const { return _folders; }
  /// The file at `relative`, or null.
  const SourceFile* Find(const std::string& relative) const;

 private:
  std::filesystem::path _root;
  std::vector<SourceFile> _files;
  std::vector<std::filesystem::path> _folders;
};

}  // namespace bake
