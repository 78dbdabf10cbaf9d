#pragma once

#include "engine/scene/component.hpp"

#include <glm/glm.hpp>

namespace engine {

/// Where an object stands, relative to its parent: position, a turn about the screen's normal in degrees,
/// and scale. World values are derived on demand and cached until something above changes.
class Transform : public Component {
 public:
  glm::vec3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(glm::vec3 position);
  float LocalRotation() const { return _localRotation; }
  void SetLocalRotation(float degrees);
  glm::vec3 LocalScale() const { return _localScale; }
  void SetLocalScale(glm::vec3 scale);

  glm::vec3 Position() const;
  void SetPosition(glm::vec3 position);
  float Rotation() const;
  void SetRotation(float degrees);
  /// The scale on screen, the product of the scales above (ignoring skew).
  glm::vec2 LossyScale() const;

  /// From this object's space into world space, and back.
  glm::vec2 TransformPoint(glm::vec2 local) const;
  glm::vec2 InverseTransformPoint(glm::vec2 world) const;
  glm::vec2 Right() const;
  glm::vec2 Up() const;
  const glm::mat3& LocalToWorld() const;

  void Describe(Fields& fields) override;

 protected:
  /// Marks this object and everything below as moved.
  void Invalidate();

 private:
  friend class GameObject;
  glm::vec3 _localPosition{0};
  float _localRotation = 0;
  glm::vec3 _localScale{1};
  mutable glm::mat3 _localToWorld{1};
  mutable float _worldZ = 0;
  mutable bool _dirty = true;
};

}  // namespace engine
