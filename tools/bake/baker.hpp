#pragma once

#include <string_view>

namespace bake {

class BakePlan;

/// Turns one kind of content into assets. Bakers plan in turn: each takes the sources it understands from
/// those that earlier bakers left, and adds the outputs it will make. Planning is cheap; the real work
/// happens in each output's `make`, in parallel, and only for what changed.
class Baker {
 public:
  virtual ~Baker() = default;
  virtual std::string_view Name() const = 0;
  /// Claims sources and adds outputs; throws BakeError, or reports several with `BakePlan::Fail`.
  virtual void Plan(BakePlan& plan) = 0;
  /// Runs once every baker has planned and every side is known: the place to check what one asset says of
  /// others, such as an address that a template names (`BakePlan::Find`). Reports with `BakePlan::Fail`.
  virtual void Check(BakePlan& plan) { (void)plan; }
};

}  // namespace bake
