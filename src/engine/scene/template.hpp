#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A fault in a template, named by its address and line.
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One component of a template's object, with the values of its fields.
struct TemplateComponent {
  std::string name;
  nlohmann::json fields;
  std::string source;  // "address:line"
};

/// One object of a template: what it sets on itself, its components with their field values, and its
/// children, in the order written.
struct TemplateNode {
  std::string name;
  std::string base;  // the template this one builds on, if any
  std::optional<bool> active;
  std::optional<int> layer;
  std::optional<std::string> tag;
  std::string transformType;  // a registered transform component; empty for the plain one
  nlohmann::json transform = nlohmann::json::object();
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;
  /// The `set` entries of a template's root, applied once its bases are merged in, since they may reach
  /// into what a base brings.
  nlohmann::json overrides = nlohmann::json::array();
  std::string source;  // "address:line", for messages
};

/// The parsed templates of the game. A template may build on another (`base`), override any field of its
/// objects (`set: {child/path.Component.field: value}`), add components and add or change children.
class TemplateLibrary {
 public:
  /// Parses a template's YAML text; throws TemplateError naming the address and line.
  void Add(const std::string& address, std::string_view text);
  bool Has(std::string_view address) const { return _parsed.contains(address); }
  /// The templates that `address` builds on, directly or further down, that have not been added yet.
  std::vector<std::string> MissingBases(std::string_view address) const;
  /// The template with everything it builds on merged in. Throws TemplateError if a base is missing or
  /// builds on itself. The node stays valid as long as the library: callers keep it to instantiate again.
  const TemplateNode& Resolve(std::string_view address);

 private:
  TemplateNode Expand(const TemplateNode& node, std::vector<std::string>& chain);
  void CollectMissing(const TemplateNode& node, std::vector<std::string>& missing,
                      std::vector<std::string>& seen) const;

  std::map<std::string, TemplateNode, std::less<>> _parsed;
  std::map<std::string, TemplateNode, std::less<>> _resolved;
  // Resolutions made before a template they may build on was replaced: no longer handed out, but kept, since
  // callers may still hold them.
  std::vector<std::map<std::string, TemplateNode, std::less<>>> _retired;
};

}  // namespace engine
