#pragma once

#include <filesystem>
#include <string>

#include "framework/constants/service_settings.hpp"

namespace engine {
class Log;
}

namespace stelvane {

/// The player's optional settings file. Every value has a default, so the file may be missing; a file that
/// cannot be read is reported and its defaults used.
struct Settings {
  /// Where downloadable content comes from: an http, https or file URL of a copy of the baked `remote/`
  /// folder. Empty: the baked folder itself, so nothing needs a server.
  std::string contentUrl;
  /// The `services:` section: hosts, ad units and the enciphered keys of the outside services.
  ServiceSettings services;

  static Settings Load(const std::filesystem::path& file, engine::Log& log);
};

}  // namespace stelvane
