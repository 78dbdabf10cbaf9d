/*
 * Switches a badge object on while its count is above zero. Enabling subscribes to the change
 * signal and then reads the held count, while disabling unsubscribes. Both refreshes and the
 * signal handler end in Show, the one place that touches the object.
 */
#include "ui/red_point.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/log.hpp"
#include "engine/inject/signal_bus.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/composition/game_signals.hpp"
#include "progression/economy_types.hpp"
#include "progression/red_point_system.hpp"

namespace stelvane {

void RedPoint::Describe(engine::Fields& fields) {
  // Templates name the kind of badge; a name the badge system does not know is an error of the template.
  std::string type(RedPointSystem::NameOf(_redPointType));
  // The local name serves both directions: it goes in as the current type and, when reading, comes
  // back as the template's.
  fields.Value("redPointType", type);
  if (fields.Reading()) {
    const auto known = RedPointSystem::TypeNamed(type);
    if (!known) throw std::invalid_argument("redPointType: no badge is called '" + type + "'");
    _redPointType = *known;
  }
  fields.Object("redPointObject", _redPointObject);
  fields.Value("instanceId", _instanceId);
}

void RedPoint::OnEnable() {
  _signalBus->Subscribe(this, &RedPoint::OnRedPointChanged);
  // Counts that changed while the badge was disabled sent it no signal, so the held one is read
  // now.
  RefreshUI();
}

void RedPoint::OnDisable() {
  _signalBus->TryUnsubscribe<RedPointStageChangedSignal>(this, &RedPoint::OnRedPointChanged);
}

void RedPoint::RefreshUI() { Show(_redPointSystem->GetRedPointCount(_redPointType, _instanceId)); }

void RedPoint::RefreshUI(RedPointType, std::int32_t count) { Show(count); }

void RedPoint::OnRedPointChanged(const RedPointStageChangedSignal& signal) {
  // Both must match exactly: a badge with instance id 0 passes over a signal for id 5.
  if (signal.Type == _redPointType && signal.InstanceId == _instanceId) Show(signal.Count);
}

void RedPoint::Show(std::int32_t count) {
  if (!_redPointObject) {
    _log->Warning("RedDotObject is not assigned for {} (Type: {})", GetGameObject().Name(),
                  RedPointSystem::NameOf(_redPointType));
    return;
  }
  _redPointObject->SetActive(count > 0);
}

}  // namespace stelvane
