#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace engine {

/// A real write failure for tests: while it lives, this process cannot write past `bytes` into any file, much
/// as on a full disk. Unlike a read-only folder it holds for root too, and for files that are already open.
/// It covers the whole process, so it suits tests that run one to a process, as ours do.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &_saved);
    _savedSignal = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = _saved;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &_saved);
    ::signal(SIGXFSZ, _savedSignal);
  }

 private:
  rlimit _saved{};
  sighandler_t _savedSignal{};
};

}  // namespace engine
