/*
 * Keeps the lists of enabled renderers and cameras, with each renderer remembering its own slot.
 */
#include "engine/render/render_registry.hpp"

#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/render/render_component.hpp"

namespace engine {

void RenderRegistry::Add(RenderComponent& renderer) {
  // A slot of -1 means not listed, so a second Add changes nothing.
  if (renderer._slot >= 0) return;
  renderer._slot = static_cast<int>(_renderers.size());
  _renderers.push_back(&renderer);
}

void RenderRegistry::Remove(RenderComponent& renderer) {
  if (renderer._slot < 0) return;
  // Erasing here would shift every later renderer away from its slot.
  _renderers[renderer._slot] = nullptr;
  renderer._slot = -1;
  ++_gaps;
}

const std::vector<RenderComponent*>& RenderRegistry::Renderers() {
  if (_gaps > 0) {
    // Closing the gaps keeps the order, so ties between renderers never swap.
    std::erase(_renderers, nullptr);
    // With slots 0, 1, 2 and 1 removed, the last renderer moves to slot 1.
    for (std::size_t i = 0; i < _renderers.size(); ++i) _renderers[i]->_slot = static_cast<int>(i);
    _gaps = 0;
  }
  return _renderers;
}

void RenderRegistry::Add(Camera& camera) {
  if (std::ranges::find(_cameras, &camera) == _cameras.end()) _cameras.push_back(&camera);
}

void RenderRegistry::Remove(Camera& camera) { std::erase(_cameras, &camera); }

}  // namespace engine
