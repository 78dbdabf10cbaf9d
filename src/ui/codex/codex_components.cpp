/*
 * Binds the codex's component classes to the names under which the registry knows them, in a
 * single pass with no state kept here.
 */
#include "ui/codex/codex_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "ui/codex/codex_panel.hpp"
#include "ui/codex/codex_tab.hpp"
#include "ui/codex/minion_codex_detail_screen.hpp"
#include "ui/codex/minion_codex_item.hpp"
#include "ui/codex/minion_codex_panel.hpp"
#include "ui/codex/quorath_codex_detail_screen.hpp"
#include "ui/codex/quorath_codex_item.hpp"
#include "ui/codex/quorath_codex_panel.hpp"
#include "ui/codex/quorath_info_item.hpp"

namespace stelvane {

void RegisterCodexComponents(engine::ComponentRegistry& registry) {
  // Each name is spelled like its class but is a separate string: renaming a class leaves it as it
  // was, and a lookup goes by the string.
  registry.Register<CodexPanel>("CodexPanel");
  registry.Register<CodexTab>("CodexTab");
  registry.Register<QuorathCodexPanel>("QuorathCodexPanel");
  registry.Register<QuorathCodexItem>("QuorathCodexItem");
  registry.Register<MinionCodexPanel>("MinionCodexPanel");
  registry.Register<MinionCodexItem>("MinionCodexItem");
  registry.Register<QuorathCodexDetailScreen>("QuorathCodexDetailScreen");
  registry.Register<QuorathInfoItem>("QuorathInfoItem");
  registry.Register<MinionCodexDetailScreen>("MinionCodexDetailScreen");
}

}  // namespace stelvane
