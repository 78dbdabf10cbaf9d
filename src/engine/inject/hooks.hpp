#pragma once

namespace engine {

/// Container hooks. A class bound with hooks gets each call that it implements, in binding order
/// (late-dispose in reverse). An exception that escapes a hook is logged and ends that call only.
class Initializable {
 public:
  virtual ~Initializable() = default;
  virtual void Initialize() = 0;
};

class Tickable {
 public:
  virtual ~Tickable() = default;
  virtual void Tick() = 0;
};

class LateDisposable {
 public:
  virtual ~LateDisposable() = default;
  virtual void LateDispose() = 0;
};

}  // namespace engine
