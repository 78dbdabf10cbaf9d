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
/// particles along the whole length. Not pooled; its owner shows and hides it.
class LifeStealEffect final : public engine::Component {
 public:
  void Show(const engine::Transform& source, const engine::Transform& target);
  void Describe(engine::Fields& fields) override;

 private:
  std::vector<engine::Ref<engine::LineRenderer>> _lines;
  std::vector<engine::Ref<engine::ParticleSystem>> _particles;
};

}  // namespace stelvane
