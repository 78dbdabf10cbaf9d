/*
 * Downloads one URL into an already open file descriptor with curl, blocking until it ends. Run
 * sets up the handle, curl calls OnData for arriving bytes and OnProgress at intervals, and both
 * share one Transfer that records the count, the hash and why a callback gave up. Run then turns
 * that record into a Result; the descriptor stays open for the caller.
 */
#include "engine/assets/download_task.hpp"

#include <curl/curl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/assets/sha256.hpp"

namespace engine {

namespace {
using Clock = std::chrono::steady_clock;

struct Transfer {
  const DownloadTask* task;
  Sha256 hash;
  std::uint64_t size = 0;
  Clock::time_point lastData = Clock::now();
  bool tooLarge = false;
  bool stalled = false;
  std::string writeError;
};

// Curl takes any return value other than `count` as a write error and ends the transfer.
std::size_t OnData(char* data, std::size_t, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  // The limit is tested before writing, so the file never grows past it: with 100 expected and 90
  // received, a block of 20 is refused whole and the size stays 90.
  if (transfer.size + count > transfer.task->expectedSize) {
    transfer.tooLarge = true;
    return 0;  // makes curl abort
  }
  std::size_t written = 0;
  while (written < count) {
    // A write may take only part of the block, so the loop goes on from where it stopped.
    const ssize_t n = write(transfer.task->fd, data + written, count - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      transfer.writeError = std::strerror(errno);
      return 0;
    }
    written += static_cast<std::size_t>(n);
  }
  transfer.hash.Add(data, count);
  transfer.size += count;
  transfer.lastData = Clock::now();
  if (transfer.task->received) transfer.task->received->store(transfer.size, std::memory_order_relaxed);
  return count;
}

// Curl calls this even while no data flows, which is what lets a stall or a stop be noticed; a
// nonzero answer aborts the transfer.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto& transfer = *static_cast<Transfer*>(user);
  if (transfer.task->stop && transfer.task->stop->load()) return 1;
  if (Clock::now() - transfer.lastData > transfer.task->stallTimeout) {
    transfer.stalled = true;
    return 1;
  }
  return 0;
}
}  // namespace

DownloadTask::Result DownloadTask::Run() const {
  Result result;
  CURL* curl = curl_easy_init();
  if (!curl) {
    result.error = "cannot start a transfer";
    return result;
  }
  // The stall clock starts here, so waiting for the first byte counts too.
  Transfer transfer{this, {}, 0, Clock::now(), false, false, {}};
  char curlError[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // Content comes over the web or from a folder; a server may redirect to another web address only.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  // Without this, the body of an HTTP error page such as a 404 would be written as content.
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  // Keeps curl from using signals for timeouts, which does not suit transfers on several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(stallTimeout.count()));
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, curlError);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnData);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_cleanup(curl);

  result.size = transfer.size;
  result.sha256 = transfer.hash.FinishHex();
  if (code == CURLE_OK) return result;
  // Curl reports an abort by a callback only in general terms, so the recorded reasons are looked
  // at before its own message.
  if (transfer.stalled) {
    result.error = fmt::format("the download stalled: no data for {} ms", stallTimeout.count());
  } else if (transfer.tooLarge) {
    result.error = fmt::format("the source holds more than the expected {} bytes", expectedSize);
  } else if (!transfer.writeError.empty()) {
    result.error = "cannot write the download: " + transfer.writeError;
  } else if (stop && stop->load()) {
    result.error = "the download was cancelled";
  } else {
    result.error = curlError[0] ? curlError : curl_easy_strerror(code);
  }
  return result;
}

}  // namespace engine
