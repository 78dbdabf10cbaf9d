#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace stelvane {

class AttackableTarget;

/// The hit points of a unit. Hits reach it through the target on the same object, once `Initialize` has
/// given it its maximum; while disabled it ignores damage, healing and direct setting alike.
class Health final : public engine::Component {
 public:
  /// Fills the hit points to `maximum` and enables the health; raises nothing.
  void Initialize(double maximum);
  void TakeDamage(double damage);
  void Heal(double amount);
  void SetCurrentHealth(double value);
  void SetEnabled(bool enabled) { _enabled = enabled; }

  bool IsEnabled() const { return _enabled; }
  bool IsInitialized() const { return _initialized; }
  double MaxHealth() const { return _maxHealth; }
  double CurrentHealth() const { return _currentHealth; }
  bool IsAlive() const { return _currentHealth > 1; }
  bool IsFullHealth() const { return !(_maxHealth > _currentHealth); }

  /// (old, new) at every damage or heal.
  engine::Event<double, double>& OnValueChanged() { return _onValueChanged; }
  /// At every damage that leaves less than 1; handlers that must act once keep their own flag.
  engine::Event<>& OnDied() { return _onDied; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Unsubscribe();

  AttackableTarget* _target = nullptr;
  engine::Event<double>::Id _subscription = 0;
  double _maxHealth = 0;
  double _currentHealth = 0;
  bool _initialized = false;
  bool _enabled = false;
  engine::Event<double, double> _onValueChanged;
  engine::Event<> _onDied;
};

}  // namespace stelvane
