#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class LineRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace stelvane {

/// The beam between a life-stealing minion and what it drains: lines from the target to the source, and
/// particles along the whole length. Its owner shows and hides it. Without lines or particles named by the
/// template it draws with those below it; either way it keeps them by pointer, since a beam that rides on a
/// pooled minion gets fresh handles with every life of its owner.
class LifeStealEffect final : public engine::Component {
 public:
  void Show(const engine::Transform& source, const engine::Transform& target);
  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;

 private:
  std::vector<engine::Ref<engine::LineRenderer>> _lines;
  std::vector<engine::Ref<engine::ParticleSystem>> _particles;
  std::vector<engine::LineRenderer*> _lineParts;
  std::vector<engine::ParticleSystem*> _particleParts;
};

}  // namespace stelvane
