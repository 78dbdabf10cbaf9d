#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// Fades, locks or lets touches through a whole branch of the interface: its alpha multiplies with the groups
/// above it, and a group that is not interactable or does not block raycasts says so for everything below.
class CanvasGroup : public Component {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
  /// Starts afresh here: the groups above no longer count.
  bool IgnoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

  /// Whether the enabled groups on `object` and above leave it interactable.
  static bool AllowsInteraction(const GameObject& object);

  void Describe(Fields& fields) override;

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace engine
