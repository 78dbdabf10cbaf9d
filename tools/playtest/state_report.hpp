#pragma once

#include "playtest/playtest_game.hpp"

#include <string>
#include <vector>

namespace engine {
class Component;
class Preferences;
class Scene;
}  // namespace engine

namespace playtest {

/// Every saved value, each as the JSON kind it was saved as: integers, numbers and strings.
Json DescribePreferences(const engine::Preferences& preferences);

/// Every active object: its path, the names of its components, and where the interface view knows them,
/// its box, whether it takes taps, and its text and whether that overflows.
Json DescribeObjects(const engine::Scene& scene, const InterfaceView* view);

/// A component's name: its class's name without the namespaces.
std::string ComponentName(const engine::Component& component);

/// The whole state the `state` command answers with.
Json DescribeState(const stelvane::GameHost& host, const InterfaceView* view, const PlaytestGame& game,
                   const std::vector<std::string>& errors);

}  // namespace playtest
