#pragma once

#include <cstdint>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class GameObject;
class Log;
class SignalBus;
}  // namespace engine

namespace stelvane {

class RedPointSystem;
struct RedPointStageChangedSignal;
enum class RedPointType : int;

/// The badge dot of one kind of news, for one entry of a list (instance id) or for all (0). It follows the
/// badge counts while enabled and catches up when enabled again.
class RedPoint final : public engine::Component {
 public:
  void SetInstanceId(std::int32_t id) { _instanceId = id; }
  std::int32_t InstanceId() const { return _instanceId; }
  /// Shows the count the badge system holds for this badge.
  void RefreshUI();
  /// Shows a given count.
  void RefreshUI(RedPointType type, std::int32_t count);

  void Describe(engine::Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnRedPointChanged(const RedPointStageChangedSignal& signal);
  void Show(std::int32_t count);

  RedPointType _redPointType{};
  Ref<engine::GameObject> _redPointObject;
  Injected<RedPointSystem> _redPointSystem;
  Injected<engine::SignalBus> _signalBus;
  Injected<engine::Log> _log;
  std::int32_t _instanceId = 0;
};

}  // namespace stelvane
