#include "battle/combat/health.hpp"

#include <algorithm>

#include "battle/combat/attackable_target.hpp"
#include "engine/scene/game_object.hpp"

namespace stelvane {

void Health::Awake() { _target = GetComponent<AttackableTarget>(); }

// Hits are heard while the object is in play. Subscribing per activation also follows a pooled object into
// its next life, whose handle is new.
void Health::OnEnable() {
  if (!_target || _subscription != 0) return;
  _subscription = _target->OnBeingAttacked().Add(GetHandle(), [this](double damage) {
    if (_initialized) TakeDamage(damage);
  });
}

void Health::OnDisable() { Unsubscribe(); }

void Health::OnDestroy() {
  Unsubscribe();
  _target = nullptr;
}

void Health::Unsubscribe() {
  // The target lives on the same object, so it is still there while this component goes.
  if (_target && _subscription != 0) _target->OnBeingAttacked().Remove(_subscription);
  _subscription = 0;
}

void Health::Initialize(double maximum) {
  _initialized = true;
  _enabled = true;
  _maxHealth = maximum;
  _currentHealth = maximum;
}

void Health::TakeDamage(double damage) {
  if (!_enabled) return;
  const double old = _currentHealth;
  _currentHealth = _currentHealth < damage ? 0 : _currentHealth - damage;
  _onValueChanged.Invoke(old, _currentHealth);
  // A handler may have changed the value, so it is read again.
  if (_currentHealth < 1) _onDied.Invoke();
}

void Health::Heal(double amount) {
  if (!_enabled) return;
  const double old = _currentHealth;
  _currentHealth = std::min(_currentHealth + amount, _maxHealth);
  _onValueChanged.Invoke(old, _currentHealth);
}

void Health::SetCurrentHealth(double value) {
  if (_enabled) _currentHealth = value;
}

}  // namespace stelvane
