/*
 * Keeps weak references to toggles that register themselves, and switches the others off when one
 * reports being on. Dead references are dropped on registering and unregistering and passed over
 * elsewhere.
 */
#include "engine/widgets/toggle_group.hpp"

#include "engine/scene/fields.hpp"
#include "engine/widgets/toggle.hpp"

#include <algorithm>

namespace engine {

void ToggleGroup::Register(Toggle& toggle) {
  std::erase_if(_toggles, [](const Ref<Toggle>& ref) { return !ref; });
  if (std::none_of(_toggles.begin(), _toggles.end(), [&](const Ref<Toggle>& ref) { return ref.Get() == &toggle; })) {
    _toggles.emplace_back(&toggle);
  }
}

void ToggleGroup::Unregister(Toggle& toggle) {
  std::erase_if(_toggles, [&](const Ref<Toggle>& ref) { return !ref || ref.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
  // Works on a copy, because switching a toggle off runs listeners that may change the list. They
  // are called even if the first toggle was set without notifying.
  const std::vector<Ref<Toggle>> toggles = _toggles;
  for (const Ref<Toggle>& ref : toggles) {
    if (Toggle* other = ref.Get(); other && other != &toggle) other->SetIsOn(false);
  }
}

bool ToggleGroup::AnyOn() const { return FirstOn() != nullptr; }

Toggle* ToggleGroup::FirstOn() const {
  for (const Ref<Toggle>& ref : _toggles) {
    if (Toggle* toggle = ref.Get(); toggle && toggle->IsOn()) return toggle;
  }
  return nullptr;
}

void ToggleGroup::Describe(Fields& fields) { fields.Value("allowSwitchOff", _allowSwitchOff); }

}  // namespace engine
