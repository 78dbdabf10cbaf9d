/*
 * Turns a template node into a live tree in passes over one pending list. Builder creates the
 * objects recursively under a root that is held inactive, and records each transform and component
 * with its fields and injection scope. Instantiate then reads the fields, with a Resolver to turn
 * names into objects, runs the installers found on the root, and fulfils the scopes. Because the
 * root stays off until the end, no component wakes half filled; a failure in any pass destroys the
 * root and is thrown on.
 */
#include "engine/scene/instantiator.hpp"

#include <algorithm>

#include "engine/inject/container.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/installer.hpp"
#include "engine/scene/object_context.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/transform.hpp"

#include <fmt/format.h>

#include <memory>
#include <vector>

namespace engine {

namespace {

// Work left over from building one component or transform. The fields and source pointers refer
// into the template node, which must therefore outlive the list. The scope is null for a
// transform, which is not injected.
struct Pending {
  Component* component;
  const nlohmann::json* fields;
  const std::string* source;
  std::unique_ptr<InjectionScope> scope;
};

// A name is looked for below the component's own object first, then below the root: a template placed twice
// in a larger one (two counters on one screen) has its own parts found, not the first copy's.
class Resolver final : public ObjectResolver {
 public:
  Resolver(GameObject& root, GameObject& near) : _root(root), _near(near) {}
  // An empty name or "." means the template's root, not the component's own object. Both path
  // lookups come before either deep search, and a name with a slash gets no deep search:
  // "panel/label" must start at a direct child of one of the two objects, while "label" may lie at
  // any depth.
  GameObject* ResolveObject(std::string_view pathOrName) override {
    if (pathOrName.empty() || pathOrName == ".") return &_root;
    for (GameObject* from : {&_near, &_root}) {
      if (GameObject* byPath = from->Find(pathOrName)) return byPath;
    }
    if (pathOrName.find('/') != std::string_view::npos) return nullptr;
    if (GameObject* below = _near.FindDeep(pathOrName)) return below;
    return _root.FindDeep(pathOrName);
  }

 private:
  GameObject& _root;
  GameObject& _near;
};

class Builder {
 public:
  Builder(Scene& scene, const ComponentRegistry& registry) : _scene(scene), _registry(registry) {}

  GameObject* Build(const TemplateNode& node, GameObject* parent, bool root) {
    GameObject* object;
    if (node.transformType.empty()) {
      object = _scene.CreateObject(node.name, parent);
    } else {
      const ComponentRegistry::Entry* entry = _registry.Find(node.transformType);
      if (!entry || !entry->isTransform) {
        throw TemplateError(fmt::format("{}: unknown transform {}", node.source, node.transformType));
      }
      object = _scene.CreateObjectWithTransform(node.name, parent, entry->make());
    }
    if (root) {
      object->SetActive(false);  // the root wakes once everything is in place
      // Noted as soon as the root exists, so that a failure further down, before Build has
      // returned anything, still leaves the caller something to destroy.
      first = object;
    }
    if (node.layer) object->SetLayer(*node.layer);
    if (node.tag) object->SetTag(*node.tag);
    pending.push_back(Pending{&object->GetTransform(), &node.transform, &node.source, nullptr});
    for (const auto& [name, fields, source] : node.components) {
      const ComponentRegistry::Entry* entry = _registry.Find(name);
      // A registered transform type is refused here as well; it can only be chosen through the
      // node's transformType.
      if (!entry || entry->isTransform) {
        throw TemplateError(fmt::format("{}: unknown component {} on '{}'", source, name, node.name));
      }
      // The scope has to be open while the component is constructed, to collect the collaborators
      // it asks for; they are filled in later from the pending list.
      auto scope = std::make_unique<InjectionScope>(entry->type);
      std::unique_ptr<Component> component = entry->make();
      scope->Close();
      Component* raw = component.get();
      Adopt(*object, std::move(component));
      pending.push_back(Pending{raw, &fields, &source, std::move(scope)});
    }
    for (const auto& child : node.children) {
      GameObject* built = Build(child, object, false);
      // The root above is still off, so this sets the child's own flag and wakes nothing.
      if (child.active) built->SetActive(*child.active);
    }
    return object;
  }

  void Adopt(GameObject& object, std::unique_ptr<Component> component) { adopt(object, std::move(component)); }
  // GameObject::Adopt is private and Instantiator is its friend, not Builder, so the access is
  // passed in as a pointer. It must be set before Build runs.
  void (*adopt)(GameObject&, std::unique_ptr<Component>) = nullptr;

  std::vector<Pending> pending;
  GameObject* first = nullptr;

 private:
  Scene& _scene;
  const ComponentRegistry& _registry;
};

}  // namespace

void Instantiator::Adopt(GameObject& object, std::unique_ptr<Component> component) {
  object.Adopt(std::move(component));
}

GameObject* Instantiator::Instantiate(std::string_view address, GameObject* parent, Container* container) {
  return Instantiate(_library.Resolve(address), parent, container);
}

GameObject* Instantiator::Instantiate(const TemplateNode& node, GameObject* parent, Container* container) {
  Builder builder(_scene, _registry);
  builder.adopt = &Instantiator::Adopt;
  GameObject* root = nullptr;
  try {
    root = builder.Build(node, parent, true);
    if (container) root->SetContainer(container);

    for (Pending& item : builder.pending) {
      // Reading works on a copy, which leaves the template's own data unchanged for the next
      // instance.
      nlohmann::json data = *item.fields;
      Resolver resolver(*root, item.component->GetGameObject());
      Fields fields(Fields::Mode::Read, data, &resolver);
      try {
        item.component->Describe(fields);
      } catch (const std::exception& error) {
        throw TemplateError(fmt::format("{}: {}", *item.source, error.what()));
      }
      // A field that Describe did not ask for, such as a misspelt one, fails the whole template
      // instead of being ignored.
      const auto unknown = fields.Unvisited();
      if (!unknown.empty()) {
        throw TemplateError(fmt::format("{}: unknown field '{}' of {} on '{}'", *item.source, unknown.front(),
                                        item.scope ? item.scope->Owner().name : "Transform",
                                        item.component->GetGameObject().Name()));
      }
    }

    std::vector<Installer*> installers;
    root->GetComponents(installers);
    if (!installers.empty()) {
      Container* above = root->GetContainer();
      if (!above) throw TemplateError(fmt::format("{}: installers need a container above them", node.source));
      // Sharing needs the consent of all installers on the root. If one of two declines, the
      // instance gets its own container and both fill that one.
      const bool shared = std::all_of(installers.begin(), installers.end(),
                                      [](const Installer* installer) { return installer->FillsEnclosingContainer(); });
      if (shared) {
        for (Installer* installer : installers) installer->InstallBindings(*above);
      } else {
        auto* context = root->AddComponent<ObjectContext>();
        // Open must precede the installers, as the context has no container until then. It also
        // sets the new container on the root, so the lookups below find it before the one above.
        context->Open(*above);
        for (Installer* installer : installers) installer->InstallBindings(context->GetContainer());
      }
    }

    for (Pending& item : builder.pending) {
      if (!item.scope) continue;
      // A component that asks for nothing needs no container, so a template of such components can
      // be built where none is in reach.
      if (item.scope->Empty()) continue;
      Container* from = item.component->GetGameObject().GetContainer();
      if (!from) {
        throw MissingBinding(fmt::format("{} on '{}' asks for collaborators, but no container is in reach",
                                         item.scope->Owner().name, item.component->GetGameObject().Path()));
      }
      item.scope->Fulfil(*from);
    }
  } catch (...) {
    if (builder.first) _scene.Destroy(builder.first);
    throw;
  }
  // A node without an active flag counts as active. The components wake inside this call, with
  // fields and collaborators in place.
  root->SetActive(node.active.value_or(true));
  return root;
}

}  // namespace engine
