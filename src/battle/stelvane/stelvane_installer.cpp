/*
 * Looks up the unit, its movement and its spell component on one object and binds them, with the
 * container itself, for injection.
 */
#include "battle/stelvane/stelvane_installer.hpp"

#include <stdexcept>

#include "battle/stelvane/stelvane.hpp"
#include "battle/stelvane/stelvane_move.hpp"
#include "battle/stelvane/stelvane_vizuv.hpp"
#include "engine/inject/container.hpp"
#include "engine/scene/game_object.hpp"

namespace stelvane {

void StelvaneInstaller::InstallBindings(engine::Container& container) {
  auto* stelvane = GetComponent<Stelvane>();
  auto* move = GetComponent<StelvaneMove>();
  auto* vizuv = GetComponent<StelvaneVizuv>();
  // All three are checked before the first bind, so an incomplete template throws with nothing
  // bound here.
  if (!stelvane || !move || !vizuv) throw std::runtime_error("the Stelvane's installer needs its three components");
  container.BindInstance(stelvane);
  container.BindInstance(move);
  container.BindInstance(vizuv);
  container.BindInstance(&container);
}

}  // namespace stelvane
