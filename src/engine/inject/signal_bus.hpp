#pragma once

#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/type_id.hpp"

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace engine {

class Log;
class Object;

/// The one bus of small value records. A fire runs, before it returns, the handlers subscribed when it
/// began, in the order in which they subscribed; a handler removed meanwhile is skipped and one added
/// meanwhile waits for the next fire. An exception that escapes a handler is logged and ends that
/// handler only.
class SignalBus {
 public:
  using SubscriptionId = std::uint64_t;

  /// Handlers of receivers that are not scene objects live as long as the bus, which owns a slot of `slots`.
  SignalBus(Log& log, SlotTable& slots) : _log(log), _forever(slots) {}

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
  /// A handler named by its receiver and operation, so the receiver unsubscribes by naming them again.
  /// Subscribing one handler twice, or unsubscribing one that is not subscribed, is logged as an error. A
  /// scene object's handlers end with it; any other receiver must unsubscribe before it goes.
  template <typename S, typename R>
  void Subscribe(R* receiver, void (R::*handler)(const S&)) {
    AddNamed<S>(receiver, handler, [receiver, handler](const S& signal) { (receiver->*handler)(signal); });
  }
  template <typename S, typename R>
  void Subscribe(R* receiver, void (R::*handler)()) {
    AddNamed<S>(receiver, handler, [receiver, handler](const S&) { (receiver->*handler)(); });
  }
  template <typename S, typename R>
  void Unsubscribe(R* receiver, void (R::*handler)(const S&)) {
    if (!RemoveNamed<S>(receiver, handler)) NotSubscribed(TypeOf<S>().name);
  }
  template <typename S, typename R>
  void Unsubscribe(R* receiver, void (R::*handler)()) {
    if (!RemoveNamed<S>(receiver, handler)) NotSubscribed(TypeOf<S>().name);
  }
  /// The tolerant form: a handler that is not subscribed is no error. True when one was removed.
  template <typename S, typename R, typename Handler>
  bool TryUnsubscribe(R* receiver, Handler handler) {
    return RemoveNamed<S>(receiver, handler);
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
  using NamedKey = std::pair<const void*, std::array<unsigned char, 2 * sizeof(void*)>>;

  template <typename S>
  struct Channel final : ChannelBase {
    Event<const S&> event;
    std::map<NamedKey, SubscriptionId> named;
    void RemoveOwnedBy(const Handle& owner) override { event.RemoveOwnedBy(owner); }
  };

  template <typename R, typename Handler>
  static NamedKey KeyOf(R* receiver, Handler handler) {
    static_assert(sizeof(Handler) <= 2 * sizeof(void*));
    NamedKey key{static_cast<const void*>(receiver), {}};
    std::memcpy(key.second.data(), &handler, sizeof(Handler));
    return key;
  }
  template <typename R>
  Handle OwnerOf(R* receiver) const {
    if constexpr (std::is_base_of_v<Object, R>) {
      return receiver->GetHandle();
    } else {
      return _forever.GetHandle();
    }
  }
  template <typename S, typename R, typename Handler>
  void AddNamed(R* receiver, Handler handler, std::function<void(const S&)> call) {
    Channel<S>& channel = Get<S>("subscribe to");
    const NamedKey key = KeyOf(receiver, handler);
    if (auto it = channel.named.find(key); it != channel.named.end()) {
      if (channel.event.Contains(it->second)) {
        SubscribedTwice(TypeOf<S>().name);
        return;
      }
      channel.named.erase(it);  // its owner died: the name is free again
    }
    channel.named.emplace(key, Subscribe<S>(OwnerOf(receiver), std::move(call)));
  }
  template <typename S, typename R, typename Handler>
  bool RemoveNamed(R* receiver, Handler handler) {
    Channel<S>& channel = Get<S>("unsubscribe from");
    auto it = channel.named.find(KeyOf(receiver, handler));
    if (it == channel.named.end()) return false;
    const bool live = channel.event.Contains(it->second);
    channel.event.Remove(it->second);
    channel.named.erase(it);
    return live;
  }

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
  void SubscribedTwice(std::string_view name);
  void NotSubscribed(std::string_view name);
  void Guard(std::string_view name, const std::function<void()>& call);

  Log& _log;
  Lifetime _forever;
  std::unordered_map<const void*, std::unique_ptr<ChannelBase>> _channels;
};

}  // namespace engine
