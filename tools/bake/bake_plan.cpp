/*
 * Keeps the books of one bake: which sources are claimed, which outputs are planned and which
 * faults were found. `Find` reads an index that only `CheckAddresses` builds, so before that call
 * it returns null for every address.
 */
#include "bake/bake_plan.hpp"

#include <algorithm>
#include <map>

#include "bake/bake_error.hpp"
#include "engine/assets/asset_address.hpp"

namespace bake {

std::vector<const SourceFile*> BakePlan::Unclaimed() const {
  std::vector<const SourceFile*> files;
  for (const auto& file : _tree.Files()) {
    if (file.IsAsset() && !_claimed.contains(file.relative)) files.push_back(&file);
  }
  return files;
}

void BakePlan::Fail(const BakeError& error) { _errors.emplace_back(error.what()); }

void BakePlan::Fail(const BakeErrors& errors) {
  _errors.insert(_errors.end(), errors.Messages().begin(), errors.Messages().end());
}

void BakePlan::CheckAddresses() {
  _index.clear();
  for (std::size_t i = 0; i < _outputs.size(); ++i) {
    const auto& output = _outputs[i];
    if (const auto reason = engine::CheckAssetAddress(output.address); !reason.empty()) {
      Fail(BakeError(output.origin, 0, "'" + output.address + "' is not an asset address: " + reason));
      continue;
    }
    // The first output planned at an address keeps the index entry, and each later one is reported
    // against it.
    const auto [it, added] = _index.emplace(output.address, i);
    if (!added) {
      Fail(BakeError(output.origin, 0,
                     "address '" + output.address + "' is also made from " + _outputs[it->second].origin.string()));
    }
  }
}

// The pointer leads into the output list, so a later `Add` may leave it dangling.
const Output* BakePlan::Find(const std::string& address) const {
  const auto it = _index.find(address);
  return it == _index.end() ? nullptr : &_outputs[it->second];
}

}  // namespace bake
