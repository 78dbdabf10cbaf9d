#pragma once

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class GameObject;
}

namespace stelvane {

class CodexTab;

/// Home's codex tab: the Quorath and the minion grids, one at a time, chosen by the two tabs at its top.
class CodexPanel final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;

 private:
  void OnQuorathSelect(bool selected);
  void OnMonsterSelect(bool selected);

  Ref<CodexTab> _quorathTab;
  Ref<CodexTab> _minionTab;
  Ref<engine::GameObject> _quorathPanel;
  Ref<engine::GameObject> _minionPanel;
};

}  // namespace stelvane
