/*
 * Holds the untemplated part of the bus: its error reports, and the guard that Subscribe wraps
 * around every handler.
 */
#include "engine/inject/signal_bus.hpp"

#include "engine/core/log.hpp"

#include <exception>

namespace engine {

void SignalBus::Undeclared(const char* what, std::string_view name) {
  // Declaring on first use keeps the game running; the error line makes a test fail.
  _log.Error("Cannot {} signal {}: it was never declared", what, name);
}

void SignalBus::SubscribedTwice(std::string_view name) {
  _log.Error("A handler is already subscribed to signal {}", name);
}

void SignalBus::NotSubscribed(std::string_view name) {
  _log.Error("Cannot unsubscribe from signal {}: the handler is not subscribed", name);
}

// Catches around one handler at a time, so the exception never reaches the event being invoked and
// the later handlers still run.
void SignalBus::Guard(std::string_view name, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& exception) {
    _log.Error("A handler of signal {} failed: {}", name, exception.what());
  } catch (...) {
    _log.Error("A handler of signal {} failed with an unknown exception", name);
  }
}

}  // namespace engine
