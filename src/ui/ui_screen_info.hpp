#pragma once

#include <string>

#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
}

namespace stelvane {

/// The screen manager's record of one screen instance.
struct UIScreenInfo {
  static constexpr float kInterval = 10;

  std::string ScreenId;
  Ref<engine::GameObject> InstanceObj;
  int LayerOrder = 0;
  bool IsClosed = false;
  /// Seconds of scaled time a closed screen stays registered for reuse; back to 10 at every show.
  float RecycleInterval = kInterval;
  /// Seconds of scaled time a recycled screen's object waits before it is destroyed.
  float ReleaseInterval = kInterval;
  /// True while the record waits in the recycle queue, so that a screen closed twice is queued once.
  bool InRecycleQueue = false;
};

}  // namespace stelvane
