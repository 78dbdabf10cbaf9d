/*
 * Sends each load to the asset catalogue, the template loader or the sprite provider, with one
 * lifetime handle as the owner of them all. The answer of an asset, sprite or template load goes
 * through a report function, which writes the log, before the caller gets it. Progress reports and
 * deferred answers run as routines on the routine host. Sprite and template loads with a callback
 * share a `done` flag with their progress routine; the answer must set it on success and failure
 * alike, or that routine would never end.
 */
#include "framework/resources/res_system.hpp"

#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/template_loader.hpp"
#include "framework/resources/sprite_provider.hpp"
#include "framework/routine_host.hpp"

namespace stelvane {

namespace {

constexpr const char* kLoadFailed = "Load failed";

// Needs a non-empty `progress`, which the callers check. The closing 1 says only that `done`
// holds, not that the load succeeded; a load that is done before the first pass reports nothing
// but that 1.
Routine ReportEachFrame(std::function<bool()> done, std::function<float()> fraction, ResSystem::Progress progress) {
  while (!done()) {
    progress(fraction());
    co_await NextFrame();
  }
  progress(1.0f);
}

// Takes `call` by value so that the coroutine frame keeps it alive across the wait; a reference
// could dangle by the next frame.
Routine CallNextFrame(std::function<void()> call) {
  co_await NextFrame();
  call();
}

}  // namespace

// The constructor and destructor are defined here because the header only forward-declares the
// types behind its unique pointers, and deleting them needs the complete types.
ResSystem::ResSystem() = default;
ResSystem::~ResSystem() = default;

// Made at the first load and then shared by every later one. The load callbacks capture `this`, so
// the handle must not outlive the system. `_lifetime` is the last member declared and is therefore
// destroyed first, before the template loader.
const engine::Handle& ResSystem::Owner() {
  if (!_lifetime) _lifetime = std::make_unique<engine::Lifetime>(*_slots);
  return _lifetime->GetHandle();
}

engine::TemplateLoader& ResSystem::Templates() {
  if (!_templateLoader) _templateLoader = std::make_unique<engine::TemplateLoader>(*_assets, *_templateLibrary, *_log);
  return *_templateLoader;
}

// Answers the empty text on success without looking at `error`. A failure never answers an empty
// text: a remote address with no error text logs a warning and gives "Load failed", while a local
// one with the error "bad data" logs an error and gives "bad data".
std::string ResSystem::ReportCallbackLoad(const std::string& address, bool hasAsset, const std::string& error) {
  if (hasAsset) return {};
  // Content that lives on the server and did not arrive is the network's doing: the asker offers a retry.
  const bool remote = _assets->GetLocation(address) == engine::AssetLocation::Remote;
  const engine::LogLevel level = remote ? engine::LogLevel::Warning : engine::LogLevel::Error;
  if (error.empty()) {
    _log->Write(level, fmt::format("Failed to load resource at address: {}", address));
    return kLoadFailed;
  }
  _log->Write(level, fmt::format("Failed to load resource at address: {}, Error: {}", address, error));
  return error;
}

// An error text outranks an asset: a load that brings both is logged as failed. The last branch is
// the load that reports no error and yet brings nothing.
void ResSystem::ReportAwaitedLoad(const std::string& address, bool hasAsset, const std::string& error) {
  if (!error.empty()) {
    _log->Error("Load operation finished with status Failed at address: {}", address);
  } else if (hasAsset) {
    _log->Info("Successfully loaded resource at address: {}", address);
  } else {
    _log->Error("Load operation succeeded but resource is null at address: {}", address);
  }
}

// Both lambdas hold their own copy of the request, since the routine runs on after this call has
// returned.
void ResSystem::TrackProgress(engine::AssetRequest request, Progress progress) {
  _routineHost->Run(ReportEachFrame([request] { return request.Done(); }, [request] { return request.Progress(); },
                                    std::move(progress)),
                    "LoadProgress");
}

// The caller sees 0 on each frame until `done` holds, then 1.
void ResSystem::TrackProgress(std::function<bool()> done, Progress progress) {
  // Template and sprite loads tell only when they are done.
  _routineHost->Run(ReportEachFrame(std::move(done), [] { return 0.0f; }, std::move(progress)), "LoadProgress");
}

void ResSystem::Later(std::function<void()> call) { _routineHost->Run(CallNextFrame(std::move(call)), "LoadAnswer"); }

void ResSystem::LoadSpriteAsync(std::string_view address, Completion<engine::Sprite> completion, Progress progress) {
  // Held by shared pointer because the progress routine and the answer both use it after this call
  // has returned, and either may finish last.
  auto done = std::make_shared<bool>(false);
  if (progress) TrackProgress([done] { return *done; }, std::move(progress));
  // The provider is an optional injection. Without one the failure is still logged and answered a
  // frame later, so the caller needs no special case.
  if (!_sprites) {
    Later([this, address = std::string(address), completion = std::move(completion), done] {
      ReportCallbackLoad(address, false, "there is no sprite library to load pictures with");
      *done = true;
      if (completion) completion(nullptr);
    });
    return;
  }
  _sprites->Load(address, Owner(),
                 [this, address = std::string(address), completion = std::move(completion),
                  done](std::shared_ptr<const engine::Sprite> sprite) {
                   // The report must come before the completion, which moves `sprite` away.
                   ReportCallbackLoad(address, sprite != nullptr, sprite ? "" : "the picture did not load");
                   *done = true;
                   if (completion) completion(std::move(sprite));
                 });
}

void ResSystem::LoadTemplateAsync(std::string_view address, TemplateCompletion completion, Progress progress) {
  auto done = std::make_shared<bool>(false);
  if (progress) TrackProgress([done] { return *done; }, std::move(progress));
  Templates().Load(address, Owner(),
                   [this, address = std::string(address), completion = std::move(completion), done](
                       const engine::TemplateNode* node, const std::string& error) {
                     ReportCallbackLoad(address, node != nullptr, error);
                     *done = true;
                     if (completion) completion(node);
                   });
}

Routine ResSystem::LoadTemplateAsync(std::string address, const engine::TemplateNode*& result) {
  struct Answer {
    const engine::TemplateNode* node = nullptr;
    std::string error;
    bool arrived = false;
  };
  // The callback writes to shared state rather than to `result` or the coroutine frame, so a
  // routine dropped during the wait leaves it no dangling target. `result` stays untouched until
  // the answer has arrived.
  auto answer = std::make_shared<Answer>();
  Templates().Load(address, Owner(), [answer](const engine::TemplateNode* node, const std::string& error) {
    answer->node = node;
    answer->error = error;
    answer->arrived = true;
  });
  co_await Until([answer] { return answer->arrived; });
  ReportAwaitedLoad(address, answer->node != nullptr, answer->error);
  result = answer->node;
}

void ResSystem::CheckAssetExist(std::string_view address, std::function<void(bool exists)> completion) {
  // The lookup is made now and only the answer waits, so `exists` describes the moment of the
  // call.
  const bool exists = _assets->GetLocation(address) != engine::AssetLocation::Missing;
  Later([completion = std::move(completion), exists] {
    if (completion) completion(exists);
  });
}

void ResSystem::CheckIsDownloaded(std::string_view address,
                                  std::function<void(bool isLocal, std::int64_t size)> completion) {
  // An unknown size is kept apart from a size of 0, which means that nothing is left to download:
  // 2048 answers (false, 2048), 0 answers (true, 0), and no size answers (false, 0).
  const auto size = _assets->GetDownloadSize(address);
  if (!size) _log->Error("Failed to check download size for {}: {}", address, "the catalogue does not know it");
  Later([completion = std::move(completion), size] {
    if (!completion) return;
    if (!size) {
      completion(false, 0);
    } else {
      completion(*size == 0, static_cast<std::int64_t>(*size));
    }
  });
}

void ResSystem::DownloadAsync(std::string_view address,
                              std::function<void(bool success, const std::string& message)> completion,
                              Progress progress) {
  const engine::AssetRequest request =
      _assets->LoadBytes(address, Owner(),
                         [this, address = std::string(address),
                          completion = std::move(completion)](const engine::Loaded<engine::AssetBytes>& loaded) {
                           // Never empty on failure: a load that gives no reason is answered with
                           // "Failed".
                           const std::string message = loaded ? "" : (loaded.error.empty() ? "Failed" : loaded.error);
                           if (completion) completion(static_cast<bool>(loaded), message);
                           // A download that fails is the network's doing, not a fault of the game: the
                           // asker tells the player and offers to try again.
                           if (!loaded) _log->Warning("Failed to download asset {}: {}", address, message);
                         });
  if (progress) TrackProgress(request, std::move(progress));
}

}  // namespace stelvane
