#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "framework/engine_names.hpp"

namespace engine {
class Label;
class SignalBus;
}  // namespace engine

namespace stelvane {

class LocalizationSystem;
struct LocalizationChangedSignal;

/// Picks a label's font by language: the Chinese-and-Japanese font for those three languages, the default
/// font for every other one, Korean included.
class LocaleTextFont final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply();
  void OnLocalizationChanged(const LocalizationChangedSignal& signal);

  std::string _cnFont;
  std::string _defaultFont;
  Ref<engine::Label> _text;
  Injected<LocalizationSystem> _localizationSystem;
  Injected<engine::SignalBus> _signalBus;
};

}  // namespace stelvane
