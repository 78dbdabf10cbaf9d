/*
 * Owns a child container for one object and passes the component's start, update and destroy hooks
 * on to it. Until Open has run there is no container, and those hooks do nothing.
 */
#include "engine/scene/object_context.hpp"

#include "engine/inject/container.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

ObjectContext::ObjectContext() = default;
ObjectContext::~ObjectContext() = default;

void ObjectContext::Open(Container& parent) {
  _container = std::make_unique<Container>(parent.GetLog(), &parent);
  GetGameObject().SetContainer(_container.get());
}

void ObjectContext::Start() {
  if (_container) _container->Start();
}

void ObjectContext::Update() {
  if (_container) _container->Tick();
}

void ObjectContext::OnDestroy() {
  if (_container) _container->Shutdown();
}

}  // namespace engine
