/*
 * Runs queued tasks on threads that sleep until Post or Stop wakes them.
 */
#include "engine/assets/worker_pool.hpp"

namespace engine {

WorkerPool::WorkerPool(int threads) {
  for (int i = 0; i < threads; ++i) _threads.emplace_back([this] { Run(); });
}

void WorkerPool::Post(std::function<void()> task) {
  {
    std::lock_guard lock(_mutex);
    // A task posted after stopping is dropped without a word.
    if (_stopping) return;
    _tasks.push_back(std::move(task));
  }
  _wake.notify_one();
}

void WorkerPool::Stop() {
  {
    std::lock_guard lock(_mutex);
    if (_stopping && _threads.empty()) return;
    _stopping = true;
    _tasks.clear();
  }
  _wake.notify_all();
  // Joining happens outside the lock, because the workers need it to see the flag and leave.
  for (auto& thread : _threads) thread.join();
  _threads.clear();
}

void WorkerPool::Run() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [this] { return _stopping || !_tasks.empty(); });
      if (_stopping) return;
      task = std::move(_tasks.front());
      _tasks.pop_front();
    }
    // The lock is released by now, so tasks run side by side and may call Post.
    task();
  }
}

}  // namespace engine
