#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace engine {

/// Parameter dictionaries for one call: a caller takes one, fills it, passes it on and gives it back right
/// after, so a busy path allocates no new dictionary each time.
class DictionaryPool {
 public:
  using Dictionary = nlohmann::json;

  /// An empty dictionary (a JSON object), from the pool when one is free.
  std::unique_ptr<Dictionary> Take() {
    if (_free.empty()) return std::make_unique<Dictionary>(Dictionary::object());
    auto dictionary = std::move(_free.back());
    _free.pop_back();
    return dictionary;
  }
  /// Empties the dictionary and keeps it for the next `Take`.
  void Give(std::unique_ptr<Dictionary> dictionary) {
    if (!dictionary) return;
    *dictionary = Dictionary::object();
    _free.push_back(std::move(dictionary));
  }
  std::size_t FreeCount() const { return _free.size(); }

 private:
  std::vector<std::unique_ptr<Dictionary>> _free;
};

}  // namespace engine
