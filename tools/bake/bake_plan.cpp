#include "bake/bake_plan.hpp"

#include <algorithm>
#include <map>

#include "bake/bake_error.hpp"

namespace bake {

std::vector<const SourceFile*> BakePlan::Unclaimed() const {
  std::vector<const SourceFile*> files;
  for (const auto& file : _tree.Files()) {
    if (file.IsAsset() && !_claimed.contains(file.relative)) files.push_back(&file);
  }
  return files;
}

void BakePlan::Fail(const BakeError& error) { _errors.emplace_back(error.what()); }

void BakePlan::CheckAddresses() {
  _index.clear();
  for (std::size_t i = 0; i < _outputs.size(); ++i) {
    const auto& output = _outputs[i];
    if (!IsValidAddress(output.address)) {
      Fail(BakeError(output.origin, 0, "'" + output.address + "' is not a valid asset address"));
      continue;
    }
    const auto [it, added] = _index.emplace(output.address, i);
    if (!added) {
      Fail(BakeError(output.origin, 0,
                     "address '" + output.address + "' is also made from " + _outputs[it->second].origin.string()));
    }
  }
}

const Output* BakePlan::Find(const std::string& address) const {
  const auto it = _index.find(address);
  return it == _index.end() ? nullptr : &_outputs[it->second];
}

bool IsValidAddress(const std::string& address) {
  if (address.empty() || address.find('\\') != std::string::npos || address.find('\0') != std::string::npos) {
    return false;
  }
  std::size_t start = 0;
  while (true) {
    const auto end = address.find('/', start);
    const auto segment = address.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

}  // namespace bake
