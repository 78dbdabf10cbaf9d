/*
 * Keeps the objects of one template in two lists, `_idle` for those switched off and `_active` for
 * those in flight, and moves them between the two. Construction fills the idle list at once or
 * leaves that to the answer of a template load; until then `_ready` is false and a take yields
 * null. The lists hold references that read as null once their object is gone, so the code tests
 * them before use.
 */
#include "spells/behaviour/projectile_pool_base.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "framework/resources/res_system.hpp"

namespace stelvane {

ProjectilePoolBase::ProjectilePoolBase(engine::Instantiator& instantiator, ResSystem* resSystem, engine::Log& log,
                                       std::string address, engine::GameObject* parent, engine::Container* container,
                                       std::size_t initialSize)
    : _instantiator(instantiator),
      _log(log),
      _address(std::move(address)),
      _parent(parent),
      _hasParent(parent != nullptr),
      _container(container),
      _initialSize(initialSize),
      _self(std::make_shared<ProjectilePoolBase*>(this)) {
  engine::TemplateLibrary& library = _instantiator.Library();
  if (library.Has(_address) && library.MissingBases(_address).empty()) {
    _ready = true;
    Prewarm();
    return;
  }
  if (!resSystem) {
    _log.Error("The projectile template {} is not loaded and there is nothing to load it with", _address);
    return;
  }
  // The callback holds a weak pointer to `_self`, which goes with the pool, so a late answer locks
  // nothing and touches no freed memory.
  std::weak_ptr<ProjectilePoolBase*> self = _self;
  resSystem->LoadTemplateAsync(_address, [self](const engine::TemplateNode* node) {
    const auto pool = self.lock();
    if (!pool || !node) return;  // a failed load was logged by the resource layer
    (*pool)->_ready = true;
    (*pool)->Prewarm();
  });
}

ProjectilePoolBase::~ProjectilePoolBase() = default;

std::size_t ProjectilePoolBase::ActiveCount() const {
  return std::count_if(_active.begin(), _active.end(), [](const auto& ref) { return static_cast<bool>(ref); });
}

std::size_t ProjectilePoolBase::InactiveCount() const {
  return std::count_if(_idle.begin(), _idle.end(), [](const auto& ref) { return static_cast<bool>(ref); });
}

engine::GameObject* ProjectilePoolBase::Make() {
  // `_hasParent` tells a pool that was made without a parent from one whose parent has since been
  // destroyed.
  if (_hasParent && !_parent) return nullptr;  // the parent went with the battle
  try {
    engine::GameObject* object = _instantiator.Instantiate(_address, _parent.Get(), _container);
    object->SetActive(false);
    return object;
  } catch (const std::exception& error) {
    _log.Error("The projectile {} cannot be built: {}", _address, error.what());
    // Stops further tries, so a broken template is logged once and not on every spawn.
    _ready = false;
    return nullptr;
  }
}

void ProjectilePoolBase::Prewarm() {
  while (_ready && InactiveCount() < _initialSize) {
    engine::GameObject* object = Make();
    // Needed to end the loop when the parent is gone, since `_ready` is still true then.
    if (!object) return;
    _idle.emplace_back(object);
  }
}

engine::GameObject* ProjectilePoolBase::TakeObject() {
  if (!_ready) return nullptr;
  engine::GameObject* object = nullptr;
  while (!object && !_idle.empty()) {
    engine::Ref<engine::GameObject> ref = _idle.back();
    _idle.pop_back();
    if (ref && !ref->DestroyRequested()) object = ref.Get();
  }
  if (!object) object = Make();
  if (!object) return nullptr;
  // Drops objects destroyed while in flight, which would otherwise pile up in the list.
  std::erase_if(_active, [](const auto& ref) { return !ref; });
  _active.emplace_back(object);
  object->SetActive(true);
  return object;
}

bool ProjectilePoolBase::ReturnObject(engine::GameObject& object) {
  const auto it = std::find_if(_active.begin(), _active.end(), [&](const auto& ref) { return ref.Get() == &object; });
  if (it == _active.end() || !*it) return false;
  // Taking it off the list makes a second return answer false, so one object cannot become idle
  // twice and serve two spawns.
  _active.erase(it);
  object.SetActive(false);
  object.GetScene().Renew(object);
  // The reference must be taken after `Renew`; one taken before would name the ended life and read
  // as null.
  _idle.emplace_back(&object);
  return true;
}

void ProjectilePoolBase::Clear() {
  OnClearing();
  for (auto* list : {&_active, &_idle}) {
    for (const auto& ref : *list) {
      if (ref) ref->GetScene().Destroy(ref.Get());
    }
    list->clear();
  }
}

}  // namespace stelvane
