#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A fixed number of threads taking tasks in the order they were queued. The thread count is also the
/// limit on how many tasks run at once, which is how downloads are kept to a few at a time.
class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  ~WorkerPool() { Stop(); }
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void Post(std::function<void()> task);
  /// Drops the tasks not yet started and waits for the running ones; they must watch their own stop signal.
  void Stop();

 private:
  void Run();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::function<void()>> _tasks;
  bool _stopping = false;
  std::vector<std::thread> _threads;
};

}  // namespace engine
