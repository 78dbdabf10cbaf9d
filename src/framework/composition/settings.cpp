/*
 * Reads YAML settings over a set of defaults. An unknown name costs a warning and the rest is
 * kept, while a YAML error drops everything read so far.
 */
#include "framework/composition/settings.hpp"

#include "engine/core/log.hpp"

#include <yaml-cpp/yaml.h>

#include <system_error>

namespace stelvane {

Settings Settings::Load(const std::filesystem::path& file, engine::Log& log) {
  Settings settings;
  std::error_code error;
  // With an error code the check returns false instead of throwing, so a path that cannot be
  // examined also gives the defaults.
  if (!std::filesystem::exists(file, error)) return settings;
  try {
    const YAML::Node root = YAML::LoadFile(file.string());
    if (!root || root.IsNull()) return settings;
    if (!root.IsMap()) throw YAML::Exception(root.Mark(), "the settings are a map of names to values");
    for (const auto& entry : root) {
      const std::string name = entry.first.as<std::string>();
      if (name == "content_url") {
        settings.contentUrl = entry.second.as<std::string>();
      } else if (name == "services" && entry.second.IsMap()) {
        for (const auto& service : entry.second) {
          // Only names are reported: the values are keys.
          const std::string key = service.first.as<std::string>();
          // The scalar test comes first, as converting a list or map to a string would throw and
          // lose the whole file's settings.
          if (!service.second.IsScalar() || !settings.services.Assign(key, service.second.as<std::string>())) {
            log.Warning("{}:{}: unknown or malformed service setting '{}' is ignored", file.string(),
                        service.first.Mark().line + 1, key);
          }
        }
      } else {
        // Marks count lines from 0, hence the added 1.
        log.Warning("{}:{}: unknown setting '{}' is ignored", file.string(), entry.first.Mark().line + 1, name);
      }
    }
  } catch (const YAML::Exception& exception) {
    log.Error("{}: {}; the defaults are used", file.string(), exception.what());
    // A fresh object, since `settings` may be half filled by now.
    return Settings{};
  }
  return settings;
}

}  // namespace stelvane
