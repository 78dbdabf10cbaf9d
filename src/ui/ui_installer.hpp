#pragma once

#include "engine/scene/installer.hpp"

namespace engine {
class GameObject;
}

namespace stelvane {

/// The interface installer: the screen manager with its initialise and tick hooks. It also puts in place what
/// the manager stands on: the interface root by the id "UIRoot", the two full-screen masks above every tier,
/// and the interface's components for templates.
class UIInstaller final : public engine::Installer {
 public:
  static constexpr int kGlobalMaskOrder = 900;
  static constexpr int kLoadingMaskOrder = 950;

  void InstallBindings(engine::Container& container) override;

 private:
  static engine::GameObject* CreateMask(engine::Container& container, engine::GameObject& root, const char* name,
                                        int sortingOrder, float alpha);
};

}  // namespace stelvane
