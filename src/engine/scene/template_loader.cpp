/*
 * Fetches a template's text and then the texts of its bases, round by round, until the library can
 * resolve it. Each arrival adds its text, asks for bases still missing and then calls Settle,
 * which answers once no request is outstanding. The outstanding requests share the job and keep it
 * alive.
 */
#include "engine/scene/template_loader.hpp"

#include "engine/assets/asset_catalogue.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/template.hpp"

#include <algorithm>

namespace engine {

// `pending` counts requests not yet answered, `asked` stops an address being fetched twice, and
// `error` keeps the first failure.
struct TemplateLoader::Job {
  std::string address;
  Handle owner;
  Callback callback;
  int pending = 0;
  std::vector<std::string> asked;
  std::string error;
  bool finished = false;
};

void TemplateLoader::Load(std::string_view address, const Handle& owner, Callback callback) {
  auto job = std::make_shared<Job>();
  job->address = std::string(address);
  job->owner = owner;
  job->callback = std::move(callback);
  if (_library.Has(address) && _library.MissingBases(address).empty()) {
    // Known already: still answered on a later frame, through the catalogue's own delivery.
    ++job->pending;
    _assets.LoadText(address, owner, [this, job](const Loaded<std::string>&) {
      --job->pending;
      Settle(job);
    });
    return;
  }
  Fetch(job, job->address);
}

void TemplateLoader::Fetch(const std::shared_ptr<Job>& job, const std::string& address) {
  job->asked.push_back(address);
  ++job->pending;
  _assets.LoadText(address, job->owner, [this, job, address](const Loaded<std::string>& loaded) {
    --job->pending;
    if (!loaded) {
      if (job->error.empty()) job->error = address + ": " + loaded.error;
    } else if (!_library.Has(address)) {
      try {
        _library.Add(address, *loaded.asset);
      } catch (const TemplateError& error) {
        if (job->error.empty()) job->error = error.what();
      }
    }
    if (job->error.empty() && _library.Has(address)) {
      // New requests raise `pending` before Settle looks at it, so the job cannot finish while a
      // base is outstanding.
      for (const std::string& base : _library.MissingBases(address)) {
        if (std::find(job->asked.begin(), job->asked.end(), base) == job->asked.end()) Fetch(job, base);
      }
    }
    Settle(job);
  });
}

void TemplateLoader::Settle(const std::shared_ptr<Job>& job) {
  if (job->pending > 0 || job->finished) return;
  job->finished = true;
  Callback callback = std::move(job->callback);
  if (!job->error.empty()) {
    callback(nullptr, job->error);
    return;
  }
  const TemplateNode* node = nullptr;
  std::string error;
  try {
    node = &_library.Resolve(job->address);
  } catch (const TemplateError& failure) {
    error = failure.what();
  }
  callback(node, error);
}

}  // namespace engine
