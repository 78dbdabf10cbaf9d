#include "bake/minion_template_check.hpp"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <set>
#include <string>

#include "bake/bake_error.hpp"
#include "bake/bake_plan.hpp"
#include "bake/content_tree.hpp"
#include "bake/yaml_file.hpp"

namespace bake {

namespace {

// What a template and the templates beneath it give its root: component names, child names, and the
// swallow handler's own field when a template sets it.
struct Root {
  std::set<std::string> components;
  std::set<std::string> children;
  std::string swallowAnimation;
};

void Gather(const ContentTree& tree, const SourceFile& file, Root& root, std::set<std::string>& seen) {
  if (!seen.insert(file.relative).second) return;  // a loop of bases: the template loader reports it
  const YAML::Node node = LoadYamlFile(file.path);
  if (!node.IsMap()) return;
  if (const YAML::Node base = node["base"]; base && base.IsScalar()) {
    if (const SourceFile* under = tree.Find(base.as<std::string>() + ".yaml")) Gather(tree, *under, root, seen);
  }
  if (const YAML::Node components = node["components"]; components && components.IsMap()) {
    for (const auto& entry : components) {
      const auto name = entry.first.as<std::string>();
      root.components.insert(name);
      if (name != "MinionAbsorbedHandler" || !entry.second.IsMap()) continue;
      if (const YAML::Node field = entry.second["swallowAnimation"]; field && field.IsScalar()) {
        root.swallowAnimation = field.as<std::string>();
      }
    }
  }
  if (const YAML::Node children = node["children"]; children && children.IsMap()) {
    for (const auto& entry : children) root.children.insert(entry.first.as<std::string>());
  }
}

}  // namespace

void MinionTemplateCheck::Check(BakePlan& plan) {
  const ContentTree& tree = plan.Tree();
  for (const SourceFile& file : tree.Files()) {
    if (!file.IsAsset() || !file.relative.ends_with(kSuffix)) continue;
    Root root;
    std::set<std::string> seen;
    try {
      Gather(tree, file, root, seen);
    } catch (const BakeError&) {
      continue;  // a template that does not parse is reported where it is copied
    } catch (const YAML::Exception&) {
      continue;
    }
    if (!root.components.contains("Minion") || root.components.contains("AbsorbOnContact")) continue;
    if (!root.components.contains("MinionAbsorbedHandler")) {
      plan.Fail(BakeError(file.path, 0, "a minion that can be swallowed needs a MinionAbsorbedHandler"));
      continue;
    }
    if (root.swallowAnimation.empty() && !root.children.contains("swallowAnimation")) {
      plan.Fail(BakeError(file.path, 0, "the MinionAbsorbedHandler has no swallowAnimation to play"));
    }
  }
}

}  // namespace bake
