/*
 * Plans one asset for each source that is still unclaimed, claiming it along the way. Reading and
 * the YAML check wait until `make` runs, and the bytes it returns are the ones it read, unchanged.
 */
#include "bake/copy_baker.hpp"

#include "bake/bake_error.hpp"
#include "bake/bake_plan.hpp"
#include "bake/file_io.hpp"
#include "bake/yaml_file.hpp"

namespace bake {

namespace {
bool IsYaml(const std::string& relative) { return relative.ends_with(".yaml") || relative.ends_with(".yml"); }

void CheckYaml(const std::filesystem::path& path, const std::string& text) {
  try {
    // Parsing is the whole check; the documents are thrown away.
    for (const auto& document : YAML::LoadAll(text)) (void)document;
  } catch (const YAML::Exception& error) {
    throw YamlError(path, error);
  }
}
}  // namespace

std::string CopyBaker::AddressOf(const std::string& relative) {
  for (const std::string suffix : {".yaml", ".yml", ".txt"}) {
    // At least one character of the file name must remain, so `Main/.txt` keeps its name. The size
    // test also keeps the index below from wrapping.
    if (relative.ends_with(suffix) && relative.size() > suffix.size() &&
        relative[relative.size() - suffix.size() - 1] != '/') {
      return relative.substr(0, relative.size() - suffix.size());
    }
  }
  return relative;
}

void CopyBaker::Plan(BakePlan& plan) {
  for (const auto* file : plan.Unclaimed()) {
    plan.Claim(*file);
    const auto path = file->path;
    const bool yaml = IsYaml(file->relative);
    plan.Add({.address = AddressOf(file->relative),
              .origin = path,
              .inputs = {path},
              .recipe = "copy 1",
              .make = [path, yaml] {
                auto bytes = ReadFile(path);
                if (yaml) CheckYaml(path, bytes);
                return bytes;
              }});
  }
}

}  // namespace bake
