#pragma once

#include "engine/core/handle.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetCatalogue;
class Log;
class TemplateLibrary;
struct TemplateNode;

/// Loads templates from the asset catalogue together with every template they build on, into the library.
/// The answer always comes on a later frame; a template that fails to load or parse is not kept, so a later
/// request tries again.
class TemplateLoader {
 public:
  /// The resolved template, or null with the reason.
  using Callback = std::function<void(const TemplateNode* node, const std::string& error)>;

  TemplateLoader(AssetCatalogue& assets, TemplateLibrary& library, Log& log)
      : _assets(assets), _library(library), _log(log) {}

  void Load(std::string_view address, const Handle& owner, Callback callback);

 private:
  struct Job;
  void Fetch(const std::shared_ptr<Job>& job, const std::string& address);
  void Settle(const std::shared_ptr<Job>& job);

  AssetCatalogue& _assets;
  TemplateLibrary& _library;
  Log& _log;
};

}  // namespace engine
