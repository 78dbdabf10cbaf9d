/*
 * Serves asset loads in two halves: the main thread chooses a source and queues a request, and
 * worker threads fetch the bytes into a shared job. `Start` answers from memory, joins a running
 * job, or posts work to the reader or download pool; a bad cached copy moves from the first pool
 * to the second. `Update` advances the frame, picks the due requests, then stores, decodes and
 * calls back for each. The `finished` flag hands a job over between threads, while the maps and
 * the pending list belong to the main thread and take no lock.
 */
#include "engine/assets/asset_catalogue.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/assets/asset_address.hpp"
#include "engine/assets/asset_manifest.hpp"
#include "engine/assets/download_task.hpp"
#include "engine/assets/sha256.hpp"
#include "engine/assets/worker_pool.hpp"
#include "engine/core/type_id.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

// One fetch of one address, shared by every request made for it while it runs. A worker fills `bytes` or
// `error` and then raises `finished`; the main thread reads them only after seeing it raised.
struct Job {
  std::string address;
  AssetLocation location = AssetLocation::Missing;
  // Comes from the manifest; it stays 0 for local files, whose byte-based progress therefore reads
  // 0 until they finish.
  std::uint64_t total = 0;
  std::atomic<std::uint64_t> received{0};
  std::atomic<bool> finished{false};
  std::shared_ptr<const AssetBytes> bytes;
  std::string error;
};

// One caller's request. Several can share a job, yet each keeps its own type, owner and callback,
// so one fetch can end in different decoded forms.
struct Pending {
  std::shared_ptr<Job> job;
  TypeId type;
  Handle owner;
  std::function<void(std::shared_ptr<const void>, const std::string&)> callback;
  std::int64_t frame = 0;
  std::shared_ptr<detail::AssetRequestState> state;
};

// Entries are never removed and `Start` looks here before the disk, so an override file edited
// after its first load is not picked up.
struct Resident {
  std::shared_ptr<const AssetBytes> bytes;
  AssetLocation location;
};

bool IsRegularFile(const fs::path& path) {
  std::error_code code;
  return fs::is_regular_file(path, code);
}

std::string FileUrl(const fs::path& folder) {
  std::error_code code;
  fs::path absolute = fs::absolute(folder, code);
  if (code) absolute = folder;
  std::string path = absolute.lexically_normal().string();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return "file://" + EscapeAssetAddressForUrl(path);
}

// Leftovers of downloads that a crash interrupted; a fresh one is never this old.
void RemoveStalePartials(const fs::path& folder) {
  std::error_code code;
  const auto now = fs::file_time_type::clock::now();
  // A missing folder sets `code` and the loop never starts. The separate `timeCode` keeps one
  // unreadable entry from ending the walk.
  for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
    std::error_code timeCode;
    const auto written = it->last_write_time(timeCode);
    if (!timeCode && now - written > std::chrono::hours(1)) fs::remove(it->path(), timeCode);
  }
}

}  // namespace

struct AssetCatalogue::Impl {
  Impl(AssetCatalogueOptions options, Log& log) : options(std::move(options)), log(log) {}

  ~Impl() {
    {
      // Set under the lock so that a stalled download cannot check the flag, miss the wake-up and
      // then sleep out its whole timeout.
      std::lock_guard lock(stopMutex);
      stop = true;
    }
    stopWake.notify_all();
    // Stop the downloads first: a cache check on the reader thread may still hand work to them.
    if (downloads) downloads->Stop();
    if (reads) reads->Stop();
  }

  // Everything from here to `reads` is set before the workers start and only read by them afterwards.
  AssetCatalogueOptions options;
  Log& log;
  AssetManifest manifest;
  std::string baseUrl;
  std::atomic<bool> stop{false};
  std::mutex stopMutex;
  std::condition_variable stopWake;
  std::mutex doneMutex;
  std::condition_variable doneWake;

  // Main thread only.
  std::int64_t frame = 0;
  bool online = true;
  DownloadMode mode = DownloadMode::Ok;
  std::map<std::string, Resident, std::less<>> resident;
  // Keyed by address and type, so one address can hold several decoded forms.
  std::map<std::pair<std::string, const void*>, std::shared_ptr<const void>> decoded;
  std::map<const void*, ErasedDecoder> decoders;
  // Entries go at delivery, not when the work ends, so a request made in between still joins the
  // finished job.
  std::map<std::string, std::shared_ptr<Job>, std::less<>> inflight;
  std::vector<Pending> pending;

  // Declared last, so the pools are destroyed before the mutexes and settings their jobs use.
  std::unique_ptr<WorkerPool> reads;
  std::unique_ptr<WorkerPool> downloads;

  fs::path LocalPath(std::string_view address) const { return options.contentDir / "local" / address; }
  fs::path CachePath(std::string_view address) const { return options.cacheDir / address; }
  std::optional<fs::path> OverridePath(std::string_view address) const {
    // An empty folder joined to an address would give a path relative to the working directory.
    if (options.overrideDir.empty()) return std::nullopt;
    fs::path path = options.overrideDir / address;
    if (!IsRegularFile(path)) return std::nullopt;
    return path;
  }
  const ManifestEntry* RemoteEntry(std::string_view address) const {
    const ManifestEntry* entry = manifest.Find(address);
    return entry && entry->remote ? entry : nullptr;
  }
  // A cached file of the wrong size is not worth hashing; it is fetched again.
  bool CachedCopyLooksWhole(std::string_view address, const ManifestEntry& entry) const {
    std::error_code code;
    const auto path = CachePath(address);
    return fs::is_regular_file(path, code) && fs::file_size(path, code) == entry.size && !code;
  }

  void Finish(Job& job) {
    {
      // The lock closes the gap between a waiter's check and its sleep, where the notification
      // would be lost. The store must be the last write to the job: its release order makes
      // `bytes` and `error` visible to whoever sees the flag.
      std::lock_guard lock(doneMutex);
      job.finished.store(true, std::memory_order_release);
    }
    doneWake.notify_all();
  }

  void WaitFor(const Job& job) {
    std::unique_lock lock(doneMutex);
    doneWake.wait(lock, [&] { return job.finished.load(std::memory_order_acquire); });
  }

  // Needs no lock or wake-up, because the job has not been shared with a worker or another request
  // yet.
  std::shared_ptr<Job> Failed(std::shared_ptr<Job> job, std::string error) {
    job->error = std::move(error);
    job->finished.store(true, std::memory_order_release);
    return job;
  }

  // Finds or makes the job for an address, trying memory, running jobs, the override folder,
  // shipped files and the manifest, in that order. The address is checked before any path is built
  // from it. Refusals return before the job enters `inflight`, so a load refused while the network
  // was off is decided afresh next time.
  std::shared_ptr<Job> Start(const std::string& address) {
    auto job = std::make_shared<Job>();
    job->address = address;
    if (auto reason = CheckAssetAddress(address); !reason.empty()) return Failed(job, std::move(reason));
    if (const auto it = resident.find(address); it != resident.end()) {
      job->bytes = it->second.bytes;
      job->location = it->second.location;
      job->finished.store(true, std::memory_order_release);
      return job;
    }
    // A joined job keeps the source and download settings chosen when it started, whatever the
    // network or mode is now.
    if (const auto it = inflight.find(address); it != inflight.end()) return it->second;

    if (auto path = OverridePath(address)) {
      job->location = AssetLocation::Local;
      // Copied, since touching a mapped page beyond the end of a file that was cut short raises
      // SIGBUS.
      reads->Post([this, job, path = std::move(*path)] { Guarded(*job, [&] { Read(*job, path, /*copy=*/true); }); });
    } else if (fs::path local = LocalPath(address); IsRegularFile(local)) {
      job->location = AssetLocation::Local;
      reads->Post([this, job, local = std::move(local)] { Guarded(*job, [&] { Read(*job, local, /*copy=*/false); }); });
    } else if (const ManifestEntry* entry = RemoteEntry(address)) {
      // `online` and `mode` may change on the main thread at any time, so workers get these values
      // by copy.
      const bool mayDownload = online && mode != DownloadMode::Fail;
      const bool stall = mode == DownloadMode::Stall;
      job->total = entry->size;
      if (CachedCopyLooksWhole(address, *entry)) {
        job->location = AssetLocation::Cached;
        reads->Post([this, job, entry = *entry, mayDownload, stall] {
          Guarded(*job, [&] { ReadCached(job, entry, mayDownload, stall); });
        });
      } else if (!online) {
        return Failed(job, "the network is off and the asset is not in the cache");
      } else if (!mayDownload) {
        return Failed(job, "the download failed: downloads are switched off");
      } else {
        job->location = AssetLocation::Remote;
        downloads->Post([this, job, entry = *entry, stall] { Guarded(*job, [&] { Download(*job, entry, stall); }); });
      }
    } else {
      return Failed(job, "no asset has this address");
    }
    // The worker may already be done by now, which does no harm because workers never touch this
    // map.
    inflight.emplace(address, job);
    return job;
  }

  // Worker side. These touch only the job, the settings fixed at construction and the wake-ups.

  // A job must finish whatever happens, or a frame waiting for it in fixed-delay mode waits for good.
  template <typename Work>
  void Guarded(Job& job, Work&& work) {
    try {
      work();
    } catch (const std::exception& exception) {
      // Once the job is finished the main thread may be reading `error`, so a late exception must
      // not write to it.
      if (job.finished.load()) return;
      job.error = exception.what();
      Finish(job);
    }
  }

  void Read(Job& job, const fs::path& path, bool copy) {
    std::string error;
    job.bytes = copy ? AssetBytes::Read(path, error) : AssetBytes::Map(path, error);
    if (!job.bytes) job.error = std::move(error);
    Finish(job);
  }

  // Checks the cached file's hash on the reader thread before handing it out. On a mismatch the
  // same job moves on to the download pool still unfinished, so everyone sharing it simply waits
  // longer. Its location stays Cached, which is true again once the download succeeds.
  void ReadCached(const std::shared_ptr<Job>& job, const ManifestEntry& entry, bool mayDownload, bool stall) {
    const fs::path path = CachePath(job->address);
    std::string error;
    auto bytes = AssetBytes::Map(path, error);
    if (bytes && bytes->Size() == entry.size && Sha256::OfHex(bytes->Data()) == entry.sha256) {
      job->bytes = std::move(bytes);
      Finish(*job);
      return;
    }
    // Damaged, or left from older content: it goes, and the asset is fetched again if that is allowed.
    bytes.reset();
    std::error_code code;
    fs::remove(path, code);
    if (!mayDownload) {
      job->error = "the cached copy does not match the manifest, and it cannot be downloaded again now";
      Finish(*job);
      return;
    }
    downloads->Post([this, job, entry, stall] { Guarded(*job, [&] { Download(*job, entry, stall); }); });
  }

  void Download(Job& job, const ManifestEntry& entry, bool stall) {
    job.error = Fetch(job, entry, stall);
    Finish(job);
  }

  // Returns the reason for failure, or the empty text. The order matters: write to a temporary
  // file, check size and hash, flush, and only then rename, so the final name never appears on
  // unchecked content. A crash before the rename leaves just a partial file for a later start to
  // remove.
  std::string Fetch(Job& job, const ManifestEntry& entry, bool stall) {
    if (stall) {
      // Rehearses a server that accepts the request and then sends nothing.
      std::unique_lock lock(stopMutex);
      // Ends early when the catalogue is destroyed, so shutdown does not sit through the timeout.
      stopWake.wait_for(lock, options.stallTimeout, [this] { return stop.load(); });
      return fmt::format("the download stalled: no data for {} ms", options.stallTimeout.count());
    }
    // Kept inside the cache folder because a rename cannot cross file systems.
    const fs::path partials = options.cacheDir / ".partial";
    std::error_code code;
    fs::create_directories(partials, code);
    std::string temp = (partials / "XXXXXX").string();
    // `mkostemp` replaces the X characters in `temp` with the name it picked, so parallel
    // downloads get separate files.
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return fmt::format("cannot create a file in {}: {}", partials.string(), std::strerror(errno));

    DownloadTask task;
    task.url = baseUrl + "/" + EscapeAssetAddressForUrl(job.address);
    task.fd = fd;
    task.expectedSize = entry.size;
    task.stallTimeout = options.stallTimeout;
    task.stop = &stop;
    task.received = &job.received;
    const auto result = task.Run();

    std::string error = result.error;
    // Each check runs only if the earlier ones passed. Size comes before the hash, so 10 of 25
    // bytes is reported as truncated rather than as a mismatch.
    if (error.empty() && result.size != entry.size) {
      error = fmt::format("the download is truncated: {} of {} bytes", result.size, entry.size);
    }
    if (error.empty() && result.sha256 != entry.sha256) error = "the download does not match its SHA-256";
    // Flushed before the rename; otherwise a power loss could leave the final name on incomplete
    // data.
    if (error.empty() && fsync(fd) != 0) error = fmt::format("cannot flush the download: {}", std::strerror(errno));
    close(fd);
    const fs::path final = CachePath(job.address);
    if (error.empty()) {
      // If the folder cannot be made, the rename fails and sets `code` afresh, so the error is
      // reported there.
      fs::create_directories(final.parent_path(), code);
      fs::rename(temp, final, code);
      if (code) error = fmt::format("cannot move the download into the cache: {}", code.message());
    }
    if (!error.empty()) {
      fs::remove(temp, code);
      return error;
    }
    // The rename is durable only once the folder that holds the new name is flushed too.
    if (const int dir = open(final.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
      fsync(dir);
      close(dir);
    }
    // If only this mapping fails, the load fails but the file stays in the cache for the next
    // attempt.
    job.bytes = AssetBytes::Map(final, error);
    return job.bytes ? std::string() : error;
  }

  // Main thread again.

  bool Due(const Pending& request) const {
    if (options.fixedDelayFrames > 0) return request.frame + options.fixedDelayFrames <= frame;
    return request.frame < frame && request.job->finished.load(std::memory_order_acquire);
  }

  float ProgressOf(const Pending& request) const {
    if (options.fixedDelayFrames > 0) {
      // Counted in frames rather than bytes, so a repeated run reports the same numbers.
      return static_cast<float>(frame - request.frame) / static_cast<float>(options.fixedDelayFrames);
    }
    const Job& job = *request.job;
    if (job.finished.load(std::memory_order_acquire)) return 1.0f;
    if (job.total == 0) return 0.0f;
    // Capped, so receiving more bytes than the manifest lists cannot push progress above 1.
    const auto received = std::min(job.received.load(std::memory_order_relaxed), job.total);
    return static_cast<float>(static_cast<double>(received) / static_cast<double>(job.total));
  }

  // Runs once per request, even when several share a job: the first to arrive stores the bytes,
  // and the others find them there. Bytes are stored and decoded before the owner is checked, so a
  // dropped request still fills the caches.
  void Deliver(Pending& request) {
    Job& job = *request.job;
    if (job.bytes && !resident.contains(job.address)) {
      // A finished download is in the cache now.
      const auto location = job.location == AssetLocation::Remote ? AssetLocation::Cached : job.location;
      resident.emplace(job.address, Resident{job.bytes, location});
    }
    // Only this job's own entry may go. If two requests share a failed job and the first callback
    // loads the address again, `inflight` holds a new job by the time the second is delivered.
    if (const auto it = inflight.find(job.address); it != inflight.end() && it->second == request.job) {
      inflight.erase(it);
    }
    // Set before the callback, which may look at its own request and should see it done.
    request.state->done = true;
    request.state->progress = 1.0f;

    std::shared_ptr<const void> asset;
    std::string error = job.error;
    if (error.empty()) asset = Decode(job, request.type, error);
    if (!error.empty()) log.Warning("cannot load asset {}: {}", job.address, error);

    // Checked right before the call, since an earlier callback in the same frame may have ended
    // this owner.
    if (!request.callback || !request.owner.Alive()) return;
    auto callback = std::move(request.callback);
    // An exception that escaped would end `Update` and lose the other due requests, which by then
    // exist only in its local list.
    try {
      callback(asset, error);
    } catch (const std::exception& exception) {
      log.Error("a load callback of asset {} threw: {}", job.address, exception.what());
    } catch (...) {
      log.Error("a load callback of asset {} threw", job.address);
    }
  }

  // Returns the stored form if there is one, otherwise runs the decoder and stores its result.
  // Failures are not stored, so each later request for a broken asset decodes it again. Needs
  // non-null `job.bytes`, which `Deliver` ensures by calling it only when the job has no error.
  std::shared_ptr<const void> Decode(const Job& job, TypeId type, std::string& error) {
    if (type == TypeOf<AssetBytes>()) return job.bytes;
    const auto key = std::make_pair(job.address, type.key);
    if (const auto it = decoded.find(key); it != decoded.end()) return it->second;
    const auto decoder = decoders.find(type.key);
    if (decoder == decoders.end()) {
      error = fmt::format("no decoder is registered for {}", type.name);
      return nullptr;
    }
    std::shared_ptr<const void> asset;
    try {
      asset = decoder->second(*job.bytes, error);
    } catch (const std::exception& exception) {
      error = exception.what();
    } catch (...) {
      error = "the decoder threw";
    }
    if (!asset) {
      error = fmt::format("cannot decode as {}: {}", type.name, error.empty() ? "no result" : error);
      return nullptr;
    }
    // An asset counts as success even if the decoder also wrote a message; left in place, that
    // message would be logged and passed on as a failure.
    error.clear();
    decoded.emplace(key, asset);
    return asset;
  }
};

AssetCatalogue::AssetCatalogue(AssetCatalogueOptions options, Log& log)
    : _impl(std::make_unique<Impl>(std::move(options), log)) {
  Impl& impl = *_impl;
  std::vector<std::string> problems;
  impl.manifest = AssetManifest::Load(impl.options.contentDir / "manifest.json", problems);
  // Manifest problems are only logged, and construction carries on with whatever was loaded.
  for (const auto& problem : problems) log.Warning("{}", problem);
  // Trailing slashes are stripped below because `Fetch` adds its own before the address.
  impl.baseUrl =
      impl.options.remoteBaseUrl.empty() ? FileUrl(impl.options.contentDir / "remote") : impl.options.remoteBaseUrl;
  while (!impl.baseUrl.empty() && impl.baseUrl.back() == '/') impl.baseUrl.pop_back();
  RemoveStalePartials(impl.options.cacheDir / ".partial");
  RegisterDecoder<std::string>(
      [](const AssetBytes& bytes, std::string&) { return std::make_shared<const std::string>(bytes.Text()); });
  impl.reads = std::make_unique<WorkerPool>(1);
  // A limit of 0 or less still gives one download thread, so posted downloads can run.
  impl.downloads = std::make_unique<WorkerPool>(std::max(1, impl.options.maxDownloads));
}

// Defined here because destroying the `unique_ptr` needs the complete `Impl`.
AssetCatalogue::~AssetCatalogue() = default;

void AssetCatalogue::Update() {
  Impl& impl = *_impl;
  ++impl.frame;
  std::vector<Pending> due;
  std::vector<Pending> waiting;
  // Requests are sorted out before any callback runs, as a callback that loads something appends
  // to `pending` and would invalidate this loop. Both lists keep the order of the requests.
  for (auto& request : impl.pending) {
    if (impl.Due(request)) {
      due.push_back(std::move(request));
    } else {
      request.state->progress = impl.ProgressOf(request);
      waiting.push_back(std::move(request));
    }
  }
  // Callbacks may ask for more; those join the waiting list and are due on a later frame at the earliest.
  impl.pending = std::move(waiting);
  for (auto& request : due) {
    // Blocks only with a fixed delay; otherwise `Due` has already seen the job finished.
    impl.WaitFor(*request.job);
    impl.Deliver(request);
  }
}

void AssetCatalogue::RegisterErased(TypeId type, ErasedDecoder decoder) {
  // Replacing a decoder affects later decoding only; forms already in `decoded` stay as they are.
  _impl->decoders.insert_or_assign(type.key, std::move(decoder));
}

// Refusals are not reported here: a bad address yields a finished job whose error reaches the
// callback through `Update`. The returned handle only shares the progress state, so dropping it
// does not cancel the load.
AssetRequest AssetCatalogue::LoadErased(std::string_view address, TypeId type, const Handle& owner,
                                        ErasedCallback callback) {
  Impl& impl = *_impl;
  Pending request;
  request.job = impl.Start(std::string(address));
  request.type = type;
  request.owner = owner;
  request.callback = std::move(callback);
  request.frame = impl.frame;
  request.state = std::make_shared<detail::AssetRequestState>();
  AssetRequest handle(request.state);
  impl.pending.push_back(std::move(request));
  return handle;
}

// Follows the same order as `Start`, and the two must be changed together. Cached rests on the
// file size alone, so a damaged copy of the right size is still reported as Cached until a load
// checks its hash.
AssetLocation AssetCatalogue::GetLocation(std::string_view address) const {
  const Impl& impl = *_impl;
  if (!CheckAssetAddress(address).empty()) return AssetLocation::Missing;
  if (const auto it = impl.resident.find(address); it != impl.resident.end()) return it->second.location;
  if (impl.OverridePath(address) || IsRegularFile(impl.LocalPath(address))) return AssetLocation::Local;
  const ManifestEntry* entry = impl.RemoteEntry(address);
  if (!entry) return AssetLocation::Missing;
  return impl.CachedCopyLooksWhole(address, *entry) ? AssetLocation::Cached : AssetLocation::Remote;
}

std::optional<std::uint64_t> AssetCatalogue::GetDownloadSize(std::string_view address) const {
  switch (GetLocation(address)) {
    case AssetLocation::Missing:
      return std::nullopt;
    case AssetLocation::Remote:
      // The entry cannot be null, since Remote is returned only after it was found. This is the
      // full size, even while a download is partly done.
      return _impl->RemoteEntry(address)->size;
    case AssetLocation::Local:
    case AssetLocation::Cached:
      break;
  }
  return 0;
}

void AssetCatalogue::SetNetwork(bool online) { _impl->online = online; }
void AssetCatalogue::SetDownloadMode(DownloadMode mode) { _impl->mode = mode; }
// Requests that `Update` has taken as due no longer count, even if their callbacks are still to
// run.
std::size_t AssetCatalogue::PendingCount() const { return _impl->pending.size(); }

}  // namespace engine
