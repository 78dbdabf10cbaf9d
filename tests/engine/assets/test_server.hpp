/*
 * Serves byte strings held in memory over HTTP from a background thread. Put and Remove change the
 * files from the test's thread while Serve answers on the server's, so _mutex guards the map and
 * atomics carry the flags and the hit count. Serve sends a held-back body through a callback that
 * waits between its halves.
 */
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

/// A static file server on the loopback interface, with the faults a real one has: a body can be held back
/// halfway until the test lets it go, or stop halfway for good.
class TestServer {
 public:
  enum class Pace { Whole, HoldHalf, StallHalf };

  TestServer() {
    _server.Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
      Serve(request.matches[1], response);
    });
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~TestServer() {
    // Set before stop and join: a callback waiting on a StallHalf body has no other way out of its
    // loop, and join would wait for it forever.
    _closing = true;
    _server.stop();
    _thread.join();
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
  void Put(const std::string& path, std::string body, Pace pace = Pace::Whole) {
    std::lock_guard lock(_mutex);
    _files[path] = {std::move(body), pace};
  }
  void Remove(const std::string& path) {
    std::lock_guard lock(_mutex);
    _files.erase(path);
  }
  /// Lets every held-back body finish.
  void Release() { _released = true; }
  int Hits() const { return _hits; }

 private:
  struct File {
    std::string body;
    Pace pace;
  };

  void Serve(const std::string& path, httplib::Response& response) {
    ++_hits;
    File file;
    {
      std::lock_guard lock(_mutex);
      const auto it = _files.find(path);
      if (it == _files.end()) {
        response.status = 404;
        return;
      }
      // Copied, so the lock is free during a slow transfer and a later Put or Remove leaves that
      // transfer alone.
      file = it->second;
    }
    if (file.pace == Pace::Whole) {
      response.set_content(file.body, "application/octet-stream");
      return;
    }
    const std::size_t half = file.body.size() / 2;
    response.set_content_provider(file.body.size(), "application/octet-stream",
                                  [this, file, half](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                    // 5 bytes go out as 2, then, after the wait, 3. A 1-byte body
                                    // has a half of 0 and waits before it sends anything.
                                    if (offset < half) return sink.write(file.body.data(), half);
                                    while (!_closing && (file.pace == Pace::StallHalf || !_released)) {
                                      std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                    }
                                    if (_closing) return false;
                                    return sink.write(file.body.data() + half, file.body.size() - half);
                                  });
  }

  httplib::Server _server;
  int _port = 0;
  std::thread _thread;
  std::mutex _mutex;
  std::map<std::string, File> _files;
  // Never reset, so a HoldHalf body requested after Release goes out without a wait.
  std::atomic<bool> _released{false};
  std::atomic<bool> _closing{false};
  std::atomic<int> _hits{0};
};

}  // namespace engine
