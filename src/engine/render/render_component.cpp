/*
 * Ties a renderer to the registry: waking turns the stored layer name into an index, and enabling
 * and disabling add and remove it.
 */
#include "engine/render/render_component.hpp"

#include "engine/render/render_json.hpp"
#include "engine/render/render_registry.hpp"
#include "engine/scene/fields.hpp"

namespace engine {

void RenderComponent::SetSortingLayer(std::string_view name) {
  _sortingLayer = name;
  // Without a registry only the name is kept; Awake runs this again on the stored name.
  if (_registry) _layerIndex = _registry->Layers().IndexOf(name);
}

void RenderComponent::Describe(Fields& fields) {
  fields.Value("sortingLayer", _sortingLayer);
  fields.Value("orderInLayer", _orderInLayer);
  fields.Value("blend", _blend);
}

void RenderComponent::Awake() { SetSortingLayer(_sortingLayer); }

void RenderComponent::OnEnable() { _registry->Add(*this); }

void RenderComponent::OnDisable() { _registry->Remove(*this); }

}  // namespace engine
