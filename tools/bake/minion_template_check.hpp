#pragma once

#include <string_view>

#include "bake/baker.hpp"

namespace bake {

/// Refuses minion templates that the battle could not play with. A template is a minion's when it, or a
/// template it builds on (`base:`), carries the `Minion` component. Every minion but a swallower can be
/// swallowed, so it needs a `MinionAbsorbedHandler` and the swallow it plays, a child `swallowAnimation`
/// (or the object that the handler's `swallowAnimation` field names). It makes no assets; the templates are
/// copied as they are.
class MinionTemplateCheck : public Baker {
 public:
  std::string_view Name() const override { return "minion templates"; }
  void Plan(BakePlan&) override {}
  void Check(BakePlan& plan) override;

  static constexpr std::string_view kSuffix = ".prefab.yaml";
};

}  // namespace bake
