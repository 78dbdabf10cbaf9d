#pragma once

#include "framework/engine_names.hpp"

namespace engine {
class Log;
}

namespace stelvane::platform {
class ReviewService;
}

namespace stelvane {

class RoutineHost;

/// Runs the store's in-app review when the player agrees to rate the game. Nothing comes back: the flow
/// ends on its own, and each failure is only logged.
class ReviewSystem {
 public:
  /// Starts the request, a short wait and the launch, on the routine host.
  void Review();

 private:
  Routine ReviewFlow();

  Injected<RoutineHost> _routineHost;
  Injected<engine::Log> _log;
  Injected<platform::ReviewService> _reviewService{kOptional};
};

}  // namespace stelvane
