/*
 * Gathers address patterns from the rule files of the plan's tree and marks each output as local
 * or remote by them. Apply runs in three passes: collect the rules, match them against the
 * outputs, then report the rules that matched nothing. It sees only outputs already in the plan,
 * so planning must come first.
 */
#include "bake/remote_rules.hpp"

#include "bake/bake_error.hpp"
#include "bake/bake_plan.hpp"
#include "bake/yaml_file.hpp"

namespace bake {

bool MatchesGlob(std::string_view pattern, std::string_view text) {
  if (pattern.empty()) return text.empty();
  if (pattern.starts_with("**")) {
    auto rest = pattern.substr(2);
    // "a/**/b" also matches "a/b".
    if (rest.starts_with('/') && MatchesGlob(rest.substr(1), text)) return true;
    for (std::size_t i = 0; i <= text.size(); ++i) {
      if (MatchesGlob(rest, text.substr(i))) return true;
    }
    return false;
  }
  if (pattern[0] == '*') {
    // Tries the star as nothing, then one character more each time, and stops at a slash. "*.mp4"
    // against "a/b.mp4" tries the rest at "a" and at "/", then fails.
    for (std::size_t i = 0; i <= text.size(); ++i) {
      if (MatchesGlob(pattern.substr(1), text.substr(i))) return true;
      if (i < text.size() && text[i] == '/') break;
    }
    return false;
  }
  if (text.empty()) return false;
  if (pattern[0] == '?' ? text[0] == '/' : pattern[0] != text[0]) return false;
  return MatchesGlob(pattern.substr(1), text.substr(1));
}

void RemoteRules::Apply(BakePlan& plan) {
  RemoteRules rules;
  for (const auto& file : plan.Tree().Files()) {
    if (file.path.filename() != "_remote.yaml") continue;
    try {
      const auto root = LoadYamlFile(file.path);
      if (!root.IsMap()) throw BakeError(file.path, YamlLine(root), "expected a map with the field 'remote'");
      for (const auto& field : root) {
        const auto key = field.first.as<std::string>();
        if (key != "remote") throw BakeError(file.path, YamlLine(field.first), "unknown field '" + key + "'");
        if (!field.second.IsSequence()) {
          throw BakeError(file.path, YamlLine(field.second), "'remote' must be a list of address patterns");
        }
        for (const auto& pattern : field.second) {
          if (!pattern.IsScalar() || pattern.Scalar().empty()) {
            throw BakeError(file.path, YamlLine(pattern), "an address pattern must be a non-empty text");
          }
          // The folder goes in front because patterns are matched against whole addresses.
          // Patterns read before a fault in the same file stay in force.
          rules._rules.push_back({file.path, YamlLine(pattern), file.Folder() + pattern.Scalar()});
        }
      }
    } catch (const YAML::Exception& error) {
      plan.Fail(YamlError(file.path, error));
    } catch (const BakeError& error) {
      plan.Fail(error);
    }
  }
  for (auto& output : plan.Outputs()) {
    output.side = Side::Local;
    // No early exit after a match: every rule that fits must be marked as used, or an overlapping
    // one would be reported as matching nothing.
    for (auto& rule : rules._rules) {
      if (MatchesGlob(rule.pattern, output.address)) {
        output.side = Side::Remote;
        rule.used = true;
      }
    }
  }
  for (const auto& rule : rules._rules) {
    if (!rule.used) plan.Fail(BakeError(rule.file, rule.line, "'" + rule.pattern + "' matches no asset"));
  }
}

}  // namespace bake
