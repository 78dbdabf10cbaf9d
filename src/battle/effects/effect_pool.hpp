#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace engine {
class Container;
class GameObject;
class Instantiator;
class ObjectPool;
}  // namespace engine

namespace stelvane {

class Effect;

/// The instances of one effect template, made three ahead and more on demand, with no upper bound.
class EffectPool {
 public:
  static constexpr std::size_t InitialSize = 3;

  EffectPool(engine::Instantiator& instantiator, std::string address, engine::GameObject* parent,
             engine::Container* container);
  ~EffectPool();

  /// A free instance, or a new one when all are out, handed out at once.
  Effect* Spawn(glm::vec3 position, glm::vec3 scale, float rotation);
  void Despawn(Effect& effect);
  /// Destroys every instance, out or not.
  void Clear();

  std::size_t ActiveCount() const;
  std::size_t InactiveCount() const;

 private:
  std::unique_ptr<engine::ObjectPool> _pool;
};

}  // namespace stelvane
