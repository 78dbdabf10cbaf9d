#pragma once

namespace engine {

class Collider;

/// Implemented by a component that wants to hear when a collider of its object begins or stops touching
/// another. Both sides of a contact are told, each with the other's collider.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  virtual void OnTriggerExit(Collider& other) { (void)other; }

 protected:
  ~TriggerListener() = default;
};

}  // namespace engine
