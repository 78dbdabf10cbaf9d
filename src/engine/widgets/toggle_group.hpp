#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

#include <vector>

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on; unless it allows switching off, the one that is on stays on when
/// clicked again.
class ToggleGroup : public Component {
 public:
  bool AllowSwitchOff() const { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  /// Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle& toggle);
  bool AnyOn() const;
  Toggle* FirstOn() const;

  void Describe(Fields& fields) override;

 private:
  bool _allowSwitchOff = false;
  std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
