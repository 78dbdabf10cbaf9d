#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/content_tree.hpp"
#include "bake/output.hpp"

namespace bake {

class BakeError;
class BakeErrors;

/// What one bake will produce, gathered from the bakers before anything is built.
class BakePlan {
 public:
  explicit BakePlan(const ContentTree& tree) : _tree(tree) {}

  const ContentTree& Tree() const { return _tree; }
  /// The assets among the sources that no baker has claimed yet, in path order.
  std::vector<const SourceFile*> Unclaimed() const;
  void Claim(const SourceFile& file) { _claimed.insert(file.relative); }
  void Add(Output output) { _outputs.push_back(std::move(output)); }
  /// Records a fault and lets planning go on, so that one bake reports as many faults as it can.
  void Fail(const BakeError& error);
  void Fail(const BakeErrors& errors);

  std::vector<Output>& Outputs() { return _outputs; }
  const std::vector<std::string>& Errors() const { return _errors; }
  /// Reports two outputs with the same address, or an address that would leave the output folder, and
  /// indexes the addresses for `Find`. Runs once all bakers have planned.
  void CheckAddresses();
  /// The planned output at `address`, or null.
  const Output* Find(const std::string& address) const;

 private:
  const ContentTree& _tree;
  std::set<std::string> _claimed;
  std::vector<Output> _outputs;
  std::map<std::string, std::size_t> _index;
  std::vector<std::string> _errors;
};

}  // namespace bake
