#pragma once

#include <glm/vec3.hpp>

#include <map>
#include <memory>
#include <string>

#include "engine/core/routine.hpp"
#include "engine/inject/hooks.hpp"
#include "engine/inject/injected.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Container;
class GameObject;
class Instantiator;
class Log;
}  // namespace engine

namespace stelvane {

class EffectPool;
class ResSystem;
class RoutineHost;

/// Plays the battle's short effects by name, each name from its own pool of instances of the template at
/// "Effects/<name>". The first request for a name waits for its template; later ones play in the same frame.
class VFXSystem final : public engine::Initializable {
 public:
  VFXSystem(engine::Container* container, engine::GameObject* parent);
  ~VFXSystem() override;

  void Initialize() override {}

  /// Fire and forget. `rotation` is in degrees about the screen's normal.
  void PlayEffect(const std::string& name, glm::vec3 position, glm::vec3 scale, float rotation,
                  const std::string& sortingLayer);
  /// Loads the template and builds a pool for it; `result` stays null when that failed.
  Routine CreateFactoryForEffect(std::string name, std::shared_ptr<EffectPool>& result);

  /// The pool of a name once it is built; for tests and the bench.
  EffectPool* FindPool(const std::string& name) const;

 private:
  Routine PlayLater(std::string name, glm::vec3 position, glm::vec3 scale, float rotation, std::string sortingLayer);
  void Play(EffectPool& pool, glm::vec3 position, glm::vec3 scale, float rotation, const std::string& sortingLayer);

  Injected<ResSystem> _resSystem;
  Injected<engine::Instantiator> _instantiator;
  Injected<RoutineHost> _routineHost;
  Injected<engine::Log> _log;
  engine::Container* _container;
  engine::GameObject* _parent;
  std::map<std::string, std::shared_ptr<EffectPool>, std::less<>> _factories;
};

}  // namespace stelvane
