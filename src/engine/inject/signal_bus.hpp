#pragma once

#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/type_id.hpp"

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace engine {

class Log;

/// The one bus of small value records. A fire runs, before it returns, the handlers subscribed when it
/// began, in the order in which they subscribed; a handler removed meanwhile is skipped and one added
/// meanwhile waits for the next fire. An exception that escapes a handler is logged and ends that
/// handler only.
class SignalBus {
 public:
  using SubscriptionId = std::uint64_t;

  explicit SignalBus(Log& log) : _log(log) {}

  template <typename S>
  void Declare() {
    auto& channel = _channels[TypeOf<S>().key];
    if (!channel) channel = std::make_unique<Channel<S>>();
  }
  template <typename S>
  bool IsDeclared() const {
    return _channels.contains(TypeOf<S>().key);
  }

  template <typename S>
  SubscriptionId Subscribe(const Handle& owner, std::function<void(const S&)> handler) {
    return Get<S>("subscribe to").event.Add(owner, [this, handler = std::move(handler)](const S& signal) {
      Guard(TypeOf<S>().name, [&] { handler(signal); });
    });
  }
  template <typename S>
  void Unsubscribe(SubscriptionId id) {
    Get<S>("unsubscribe from").event.Remove(id);
  }
  /// Drops every handler of `owner`, on every signal.
  void UnsubscribeAll(const Handle& owner) {
    for (auto& [key, channel] : _channels) channel->RemoveOwnedBy(owner);
  }

  template <typename S>
  void Fire(const S& signal) {
    Get<S>("fire").event.Invoke(signal);
  }

 private:
  struct ChannelBase {
    virtual ~ChannelBase() = default;
    virtual void RemoveOwnedBy(const Handle& owner) = 0;
  };
  template <typename S>
  struct Channel final : ChannelBase {
    Event<const S&> event;
    void RemoveOwnedBy(const Handle& owner) override { event.RemoveOwnedBy(owner); }
  };

  template <typename S>
  Channel<S>& Get(const char* what) {
    auto it = _channels.find(TypeOf<S>().key);
    if (it == _channels.end()) {
      Undeclared(what, TypeOf<S>().name);
      Declare<S>();
      it = _channels.find(TypeOf<S>().key);
    }
    return static_cast<Channel<S>&>(*it->second);
  }
  void Undeclared(const char* what, std::string_view name);
  void Guard(std::string_view name, const std::function<void()>& call);

  Log& _log;
  std::unordered_map<const void*, std::unique_ptr<ChannelBase>> _channels;
};

}  // namespace engine
