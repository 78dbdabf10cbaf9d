/*
 * Turns YAML templates into trees of TemplateNode and merges each with the templates it builds on.
 * Add parses a text and keeps the tree unmerged, so bases may arrive in any order; MissingBases
 * tells which are still absent. Resolve expands a tree on first request and keeps the result.
 * During expansion the base comes first, the template's own values are laid over it, and its `set`
 * entries are applied last. Those entries are gathered from the whole tree while parsing and
 * stored on the root, with paths relative to it.
 */
#include "engine/scene/template.hpp"

#include "engine/scene/detail/yaml_node_json.hpp"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace engine {

namespace {

std::string Where(const std::string& address, const YAML::Node& node) {
  return fmt::format("{}:{}", address, node.Mark().line + 1);
}

[[noreturn]] void Fail(const std::string& where, std::string_view message) {
  throw TemplateError(fmt::format("{}: {}", where, message));
}

nlohmann::json ToJson(const YAML::Node& node) { return detail::YamlNodeToJson(node); }

// Returns the first match or null. The pointer goes into the node's vector, so adding a child may
// invalidate it.
TemplateNode* FindChild(TemplateNode& node, std::string_view name) {
  for (auto& child : node.children) {
    if (child.name == name) return &child;
  }
  return nullptr;
}

nlohmann::json* FindComponent(TemplateNode& node, std::string_view name) {
  for (auto& component : node.components) {
    if (component.name == name) return &component.fields;
  }
  return nullptr;
}

// One `set` entry, split up. The path is separated by slashes and starts below the template's
// root; an empty path means the root itself.
struct Setting {
  std::string path, component, field;
  nlohmann::json value;
  std::string where;
};

// Parses one object and, by recursion, its children. `prefix` is the path from the root to this
// object, which turns `set` entries written on a child into paths from the root.
TemplateNode ParseNode(const std::string& address, const YAML::Node& yaml, std::string name,
                       std::vector<Setting>& settings, const std::string& prefix) {
  TemplateNode node;
  node.name = std::move(name);
  node.source = Where(address, yaml);
  // An object with nothing under its key is valid and has only its name.
  if (!yaml || yaml.IsNull()) return node;
  if (!yaml.IsMap()) Fail(node.source, "an object is a map of its settings");
  for (const auto& entry : yaml) {
    const std::string key = entry.first.Scalar();
    const YAML::Node& value = entry.second;
    const std::string where = Where(address, entry.first);
    // Errors from yaml-cpp, such as a failed conversion, are caught below and given this entry's
    // line. A TemplateError from deeper down is not a YAML::Exception, so it passes through with
    // its own, more exact line.
    try {
      if (key == "base") {
        node.base = value.Scalar();
      } else if (key == "name") {
        node.name = value.Scalar();
      } else if (key == "active") {
        node.active = value.as<bool>();
      } else if (key == "layer") {
        node.layer = value.as<int>();
      } else if (key == "tag") {
        node.tag = value.Scalar();
      } else if (key == "transform" || key == "rect") {
        // `rect` makes the transform an interface rectangle; `transform` only sets fields, of either kind.
        if (key == "rect") node.transformType = "RectTransform";
        if (!value.IsMap()) Fail(where, "a transform is a map of its fields");
        // Merged rather than assigned, so an object with both `transform` and `rect` keeps the
        // fields of both.
        node.transform.merge_patch(ToJson(value));
      } else if (key == "components") {
        if (!value.IsMap()) Fail(where, "components are a map from component name to its fields");
        for (const auto& component : value) {
          nlohmann::json fields = ToJson(component.second);
          // A component written without fields gets an empty object. A null would replace all the
          // base's fields when merged in Overlay, whereas an empty patch changes nothing.
          if (fields.is_null()) fields = nlohmann::json::object();
          if (!fields.is_object()) Fail(Where(address, component.first), "a component's fields are a map");
          node.components.push_back({component.first.Scalar(), std::move(fields), Where(address, component.first)});
        }
      } else if (key == "children") {
        if (!value.IsMap()) Fail(where, "children are a map from name to object");
        for (const auto& child : value) {
          const std::string childName = child.first.Scalar();
          // Both characters separate the parts of a `set` path, so a name holding one could not be
          // addressed.
          if (childName.find_first_of("./") != std::string::npos) {
            Fail(Where(address, child.first), "an object's name holds no '.' or '/'");
          }
          node.children.push_back(ParseNode(address, child.second, childName, settings,
                                            prefix.empty() ? childName : prefix + "/" + childName));
        }
      } else if (key == "set") {
        if (!value.IsMap()) Fail(where, "set is a map from 'path.Component.field' to a value");
        for (const auto& setting : value) {
          std::string target = setting.first.Scalar();
          const std::string settingWhere = Where(address, setting.first);
          // Split from the right: 'Panel/Title.Text.size' gives field "size", then component
          // "Text", then path "Panel/Title". With only one dot, as in 'Text.size', the path is
          // empty and the entry means the object it is written on.
          const auto lastDot = target.rfind('.');
          if (lastDot == std::string::npos) Fail(settingWhere, "set names 'path.Component.field'");
          Setting parsed{{}, {}, target.substr(lastDot + 1), ToJson(setting.second), settingWhere};
          target.resize(lastDot);
          const auto componentDot = target.rfind('.');
          parsed.component = componentDot == std::string::npos ? target : target.substr(componentDot + 1);
          std::string path = componentDot == std::string::npos ? std::string() : target.substr(0, componentDot);
          // Dots are accepted between objects too: 'Panel.Title.Text.size' reaches the same place
          // as the form with a slash.
          std::replace(path.begin(), path.end(), '.', '/');
          // Under the prefix "Window", path "Panel" becomes "Window/Panel", and an empty path
          // becomes "Window".
          parsed.path = prefix.empty() ? path : (path.empty() ? prefix : prefix + "/" + path);
          settings.push_back(std::move(parsed));
        }
      } else {
        Fail(where, fmt::format("unknown setting '{}'", key));
      }
    } catch (const YAML::Exception& error) {
      Fail(where, error.msg);
    }
  }
  return node;
}

// Lays `over` on top of `target`: what `over` says wins, what it leaves out stays.
void Overlay(TemplateNode& target, const TemplateNode& over) {
  // This tests whether a value was given, not what it is, so `active: false` still overrides a
  // base's true.
  if (over.active) target.active = over.active;
  if (over.layer) target.layer = over.layer;
  if (over.tag) target.tag = over.tag;
  if (!over.transformType.empty()) target.transformType = over.transformType;
  // A merge patch goes field by field: nested maps are merged, other values are replaced, and a
  // null removes the field.
  target.transform.merge_patch(over.transform);
  target.source = over.source;
  for (const auto& component : over.components) {
    if (nlohmann::json* existing = FindComponent(target, component.name)) {
      existing->merge_patch(component.fields);
    } else {
      // New components and children go to the end, so the base's order is kept.
      target.components.push_back(component);
    }
  }
  for (const auto& child : over.children) {
    if (TemplateNode* existing = FindChild(target, child.name)) {
      Overlay(*existing, child);
    } else {
      target.children.push_back(child);
    }
  }
}

void Apply(TemplateNode& root, const Setting& setting) {
  TemplateNode* node = &root;
  std::string_view path = setting.path;
  // Goes down one name at a time: "Panel/Title" finds Panel, then Title below it. An empty path
  // stays at the root.
  while (!path.empty()) {
    const auto slash = path.find('/');
    node = FindChild(*node, path.substr(0, slash));
    if (!node) Fail(setting.where, fmt::format("set names '{}', which is not there", setting.path));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // Either name reaches the same transform fields, whatever the object's transform type is; the
  // type itself is not changed.
  if (setting.component == "Transform" || setting.component == "RectTransform") {
    node->transform[setting.field] = setting.value;
    return;
  }
  // Unlike a field, which is created if absent, the component must exist already.
  nlohmann::json* fields = FindComponent(*node, setting.component);
  if (!fields) {
    Fail(setting.where, fmt::format("set names component {} on '{}', which it does not have", setting.component,
                                    setting.path.empty() ? node->name : setting.path));
  }
  (*fields)[setting.field] = setting.value;
}

}  // namespace

void TemplateLibrary::Add(const std::string& address, std::string_view text) {
  YAML::Node yaml;
  try {
    yaml = YAML::Load(std::string(text));
  } catch (const YAML::Exception& error) {
    throw TemplateError(fmt::format("{}:{}: {}", address, error.mark.line + 1, error.msg));
  }
  std::vector<Setting> settings;
  // "ui/Shop.view.yaml" gives the name "Shop": the part after the last slash, cut at the first
  // dot. Without a slash, npos + 1 wraps to 0 and the whole address is used. A `name` setting on
  // the root replaces it.
  std::string name = address.substr(address.rfind('/') + 1);
  if (const auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
  // This throws on a faulty template before anything is stored, so an earlier version under the
  // same address stays in place.
  TemplateNode root = ParseNode(address, yaml, name, settings, {});
  for (const auto& setting : settings) {
    root.overrides.push_back({{"path", setting.path},
                              {"component", setting.component},
                              {"field", setting.field},
                              {"value", setting.value},
                              {"where", setting.where}});
  }
  // A template seen for the first time cannot be part of any resolution yet (that would have failed for the
  // missing base), so only a replacement makes the resolutions stale.
  const bool replacing = _parsed.contains(address);
  _parsed.insert_or_assign(address, std::move(root));
  if (replacing && !_resolved.empty()) {
    // Moving a std::map keeps its elements where they are, so references that Resolve has handed
    // out stay valid.
    _retired.push_back(std::move(_resolved));
    _resolved.clear();
  }
}

namespace {
// Reads back what Add stored and empties the node's overrides, so a merged result carries none
// that could be applied twice.
std::vector<Setting> TakeSettings(TemplateNode& node) {
  std::vector<Setting> settings;
  for (const auto& entry : node.overrides) {
    settings.push_back(Setting{entry["path"], entry["component"], entry["field"], entry["value"], entry["where"]});
  }
  node.overrides = nlohmann::json::array();
  return settings;
}
}  // namespace

// `chain` holds the addresses being expanded at this moment, outermost first. The node is copied
// because the parsed tree must stay unmerged for later expansions.
TemplateNode TemplateLibrary::Expand(const TemplateNode& node, std::vector<std::string>& chain) {
  TemplateNode own = node;
  std::vector<Setting> settings = TakeSettings(own);
  TemplateNode result;
  if (!own.base.empty()) {
    // If A builds on B and B on A, the chain is [A, B] when A comes up again, and expansion stops
    // here instead of recursing without end.
    if (std::find(chain.begin(), chain.end(), own.base) != chain.end()) {
      Fail(own.source, fmt::format("'{}' builds on itself", own.base));
    }
    auto it = _parsed.find(own.base);
    if (it == _parsed.end()) Fail(own.source, fmt::format("builds on '{}', which is not there", own.base));
    chain.push_back(own.base);
    result = Expand(it->second, chain);
    // Removed again once the base is done, so two children may build on the same template.
    chain.pop_back();
    // Overlay does not copy names, so without this the object would carry its base's name.
    result.name = own.name;
    result.base.clear();
    // Children that build on templates of their own are expanded before they are laid over.
    std::vector<TemplateNode> children = std::move(own.children);
    own.children.clear();
    Overlay(result, own);
    for (auto& child : children) {
      // The chain still names the enclosing templates, so a template that contains itself as a
      // child is caught as well.
      TemplateNode expanded = Expand(child, chain);
      if (TemplateNode* existing = FindChild(result, expanded.name)) {
        Overlay(*existing, expanded);
      } else {
        result.children.push_back(std::move(expanded));
      }
    }
  } else {
    result = std::move(own);
    for (auto& child : result.children) child = Expand(child, chain);
  }
  // Applied last and in the order gathered, so they can reach objects a base brought in, and a
  // later entry for the same field wins.
  for (const Setting& setting : settings) Apply(result, setting);
  return result;
}

const TemplateNode& TemplateLibrary::Resolve(std::string_view address) {
  if (auto it = _resolved.find(address); it != _resolved.end()) return it->second;
  auto it = _parsed.find(address);
  if (it == _parsed.end()) throw TemplateError(fmt::format("{}: no such template", address));
  // The chain starts with the address itself, so a template naming itself as its base fails at
  // once.
  std::vector<std::string> chain{std::string(address)};
  TemplateNode resolved = Expand(it->second, chain);
  // Map elements do not move when others are added, so the returned reference outlasts later
  // calls.
  return _resolved.emplace(std::string(address), std::move(resolved)).first->second;
}

void TemplateLibrary::CollectMissing(const TemplateNode& node, std::vector<std::string>& missing,
                                     std::vector<std::string>& seen) const {
  // `seen` keeps a base from being listed twice and also ends the walk on a cycle; the cycle
  // itself is reported by Expand.
  if (!node.base.empty() && std::find(seen.begin(), seen.end(), node.base) == seen.end()) {
    seen.push_back(node.base);
    auto it = _parsed.find(node.base);
    if (it == _parsed.end()) {
      missing.push_back(node.base);
    } else {
      CollectMissing(it->second, missing, seen);
    }
  }
  for (const auto& child : node.children) CollectMissing(child, missing, seen);
}

std::vector<std::string> TemplateLibrary::MissingBases(std::string_view address) const {
  std::vector<std::string> missing, seen;
  auto it = _parsed.find(address);
  // A template not added yet is itself what is missing, so an empty result means everything needed
  // is present.
  if (it == _parsed.end()) return {std::string(address)};
  CollectMissing(it->second, missing, seen);
  return missing;
}

}  // namespace engine
