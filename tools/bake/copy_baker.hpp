#pragma once

#include <string>

#include "bake/baker.hpp"

namespace bake {

/// Ships every source that no other baker claimed as it is. Text sources lose their suffix, so
/// `Localization/English.txt` is the asset `Localization/English` and `Main/Hud.prefab.yaml` is
/// `Main/Hud.prefab`; YAML is parsed first, so a syntax error stops the bake at its line.
class CopyBaker : public Baker {
 public:
  std::string_view Name() const override { return "copy"; }
  void Plan(BakePlan& plan) override;

  /// The address of a copied source at `relative`.
  static std::string AddressOf(const std::string& relative);
};

}  // namespace bake
