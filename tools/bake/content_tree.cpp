/*
 * Walks the content folder once and keeps its files and folders as sorted lists. Scan fills the
 * tree, and Find relies on that order for its binary search.
 */
#include "bake/content_tree.hpp"

#include <algorithm>

#include "bake/bake_error.hpp"

namespace bake {

namespace fs = std::filesystem;

bool SourceFile::IsAsset() const { return !path.filename().string().starts_with('_'); }

std::string SourceFile::Folder() const {
  // The slash is kept, so a name can be appended directly: `Main/Hud.yaml` gives `Main/`.
  const auto slash = relative.rfind('/');
  return slash == std::string::npos ? std::string() : relative.substr(0, slash + 1);
}

ContentTree ContentTree::Scan(const fs::path& root) {
  ContentTree tree;
  tree._root = root;
  std::error_code error;
  if (!fs::is_directory(root, error)) throw BakeError(root, 0, "is not a folder");
  tree._folders.push_back(root);
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const auto name = it->path().filename().string();
    if (name.starts_with('.')) {
      // Skipping the entry alone would still descend into a hidden folder and list its children,
      // so recursion is switched off as well.
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    if (it->is_directory()) {
      tree._folders.push_back(it->path());
    } else if (it->is_regular_file()) {
      tree._files.push_back({it->path(), it->path().lexically_relative(root).generic_string()});
    }
  }
  std::ranges::sort(tree._files, {}, &SourceFile::relative);
  std::ranges::sort(tree._folders);
  return tree;
}

const SourceFile* ContentTree::Find(const std::string& relative) const {
  const auto it = std::ranges::lower_bound(_files, relative, {}, &SourceFile::relative);
  return it != _files.end() && it->relative == relative ? &*it : nullptr;
}

}  // namespace bake
