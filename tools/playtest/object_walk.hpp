#pragma once

#include <functional>
#include <string_view>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace playtest {

/// Calls `visit` on every active object of the scene that is not on its way out, parents before children,
/// in the scene's order.
void ForEachActiveObject(const engine::Scene& scene, const std::function<void(const engine::GameObject&)>& visit);

/// Whether `path` ends with `suffix` at a boundary between names: "Root/panel/okButton" ends with
/// "okButton" and "panel/okButton", not with "kButton".
bool PathEndsWith(std::string_view path, std::string_view suffix);

}  // namespace playtest
