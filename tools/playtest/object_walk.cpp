/*
 * Walks the live part of a scene depth first and matches object paths by their trailing names.
 */
#include "playtest/object_walk.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

#include <string_view>

namespace playtest {

namespace {
void Walk(const engine::GameObject& object, const std::function<void(const engine::GameObject&)>& visit) {
  // Returning here skips the whole subtree, so children of an inactive or dying object are never
  // visited.
  if (!object.ActiveInHierarchy() || object.DestroyRequested()) return;
  visit(object);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) Walk(*object.Child(i), visit);
}
}  // namespace

void ForEachActiveObject(const engine::Scene& scene, const std::function<void(const engine::GameObject&)>& visit) {
  for (std::size_t i = 0; i < scene.RootCount(); ++i) Walk(*scene.Root(i), visit);
}

bool PathEndsWith(std::string_view path, std::string_view suffix) {
  if (suffix.empty() || path.size() < suffix.size()) return false;
  if (path.substr(path.size() - suffix.size()) != suffix) return false;
  // For "Root/panel/okButton" (19 characters) and "kButton" (7), index 19 - 7 - 1 = 11 holds 'o'
  // and not '/', so the match is refused. The size test comes first because an equal length has no
  // character before the suffix.
  return path.size() == suffix.size() || path[path.size() - suffix.size() - 1] == '/';
}

}  // namespace playtest
