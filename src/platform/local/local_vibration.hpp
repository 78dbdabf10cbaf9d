#pragma once

#include "platform/vibration.hpp"

struct _SDL_Haptic;

namespace engine {
class Log;
}

namespace stelvane::platform {

/// Vibration through the first rumble device the window library finds (a game pad, say); with none, it is
/// unavailable and a pulse does nothing.
class LocalVibration final : public Vibration {
 public:
  explicit LocalVibration(engine::Log& log);
  ~LocalVibration() override;
  LocalVibration(const LocalVibration&) = delete;
  LocalVibration& operator=(const LocalVibration&) = delete;

  bool Available() override;
  void Vibrate(std::int64_t milliseconds, int amplitude) override;

 private:
  bool Open();

  engine::Log& _log;
  bool _subsystem = false;
  bool _tried = false;
  _SDL_Haptic* _haptic = nullptr;
};

}  // namespace stelvane::platform
