#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct AVFrame;

namespace engine {

struct AVFrameFreer {
  void operator()(AVFrame* frame) const;
};
using AVFramePtr = std::unique_ptr<AVFrame, AVFrameFreer>;

/// Opens one video file and decodes it ahead on a thread of its own into a small bounded queue, which the
/// player drains on the main thread. Frames are placed on one unbroken timeline: when the video loops, the
/// next pass carries on from where the last one ended, and an end mark separates the passes.
class VideoDecodeThread {
 public:
  enum class Kind { Frame, End, Error };
  struct Item {
    Kind kind = Kind::Frame;
    /// A frame: when it appears on the timeline. An end mark: when the pass ends.
    double time = 0;
    /// A frame: when it appears within its pass.
    double passTime = 0;
    AVFramePtr frame;
    std::string message;
  };
  enum class OpenState { Pending, Ready, Failed };
  struct Info {
    int width = 0;
    int height = 0;
    double duration = 0;
  };

  VideoDecodeThread(std::string path, bool looping, std::size_t capacity);
  /// Stops the thread and waits for it; frames already taken stay valid.
  ~VideoDecodeThread();
  VideoDecodeThread(const VideoDecodeThread&) = delete;
  VideoDecodeThread& operator=(const VideoDecodeThread&) = delete;

  OpenState State() const;
  /// Valid once State() is Ready.
  Info GetInfo() const;
  /// Why opening failed, once State() is Failed.
  std::string OpenError() const;

  /// Looks at the oldest item. With `wait`, blocks until there is one or the thread has stopped for good
  /// (a failure, or the end of a video that does not loop). Answers false when there is none.
  bool Peek(bool wait, Kind& kind, double& time);
  /// Takes the oldest item; only after Peek answered true.
  Item Pop();

  /// Drops everything queued and starts again from the first frame.
  void Rewind();
  void SetLooping(bool looping);

 private:
  void Run();
  void Push(Item item);
  /// Whether the thread will add nothing more until it is told to; called with the lock held.
  bool Stopped() const;

  const std::string _path;
  const std::size_t _capacity;

  mutable std::mutex _mutex;
  std::condition_variable _workerWake;
  std::condition_variable _readerWake;
  std::deque<Item> _queue;
  OpenState _openState = OpenState::Pending;
  Info _info;
  std::string _openError;
  bool _looping;
  bool _quit = false;
  /// The thread waits for a rewind, or for looping to be switched on at the end of a pass.
  bool _parked = false;
  bool _parkedAtEnd = false;
  unsigned _generation = 0;

  std::thread _thread;
};

}  // namespace engine
