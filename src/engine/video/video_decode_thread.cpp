/*
 * Runs a decoder on a worker thread and hands its output to a reader through a queue guarded by
 * one mutex. Run opens the file, then repeatedly waits for room, decodes one frame without holding
 * the lock, and queues the result. Peek and Pop consume the queue, and Pop wakes the worker again.
 * Rewind raises a generation number, by which the worker recognises that its current frame is out
 * of date. At the end of a pass or on an error the worker parks.
 */
#include "engine/video/video_decode_thread.hpp"

extern "C" {
#include <libavutil/frame.h>
}

#include <algorithm>
#include <exception>

#include "engine/video/video_decoder.hpp"

namespace engine {

void AVFrameFreer::operator()(AVFrame* frame) const { av_frame_free(&frame); }

// The capacity is at least 1, since with 0 the worker would never find room to decode. The thread
// starts in the body, once all members it uses are initialized.
VideoDecodeThread::VideoDecodeThread(std::string path, bool looping, std::size_t capacity)
    : _path(std::move(path)), _capacity(std::max<std::size_t>(capacity, 1)), _looping(looping) {
  _thread = std::thread([this] { Run(); });
}

VideoDecodeThread::~VideoDecodeThread() {
  {
    std::lock_guard lock(_mutex);
    // Set under the lock so the worker cannot miss it between testing its condition and going to
    // sleep.
    _quit = true;
  }
  _workerWake.notify_all();
  _thread.join();
}

VideoDecodeThread::OpenState VideoDecodeThread::State() const {
  std::lock_guard lock(_mutex);
  return _openState;
}

VideoDecodeThread::Info VideoDecodeThread::GetInfo() const {
  std::lock_guard lock(_mutex);
  return _info;
}

std::string VideoDecodeThread::OpenError() const {
  std::lock_guard lock(_mutex);
  return _openError;
}

bool VideoDecodeThread::Peek(bool wait, Kind& kind, double& time) {
  std::unique_lock lock(_mutex);
  if (wait) {
    _readerWake.wait(lock, [this] { return !_queue.empty() || Stopped(); });
  }
  if (_queue.empty()) return false;
  kind = _queue.front().kind;
  time = _queue.front().time;
  return true;
}

VideoDecodeThread::Item VideoDecodeThread::Pop() {
  Item item;
  {
    std::lock_guard lock(_mutex);
    if (_queue.empty()) return item;
    item = std::move(_queue.front());
    _queue.pop_front();
  }
  _workerWake.notify_all();
  return item;
}

void VideoDecodeThread::Rewind() {
  // Declared outside the locked scope so the dropped frames are freed after the mutex is released.
  std::deque<Item> dropped;
  {
    std::lock_guard lock(_mutex);
    ++_generation;
    dropped.swap(_queue);
    _parked = false;
    _parkedAtEnd = false;
  }
  _workerWake.notify_all();
}

void VideoDecodeThread::SetLooping(bool looping) {
  {
    std::lock_guard lock(_mutex);
    _looping = looping;
  }
  _workerWake.notify_all();
}

void VideoDecodeThread::Run() {
  // Nothing may escape a thread; a failure becomes an error item like any other.
  try {
    VideoDecoder decoder;
    const bool opened = decoder.Open(_path);
    unsigned generation = 0;
    {
      std::lock_guard lock(_mutex);
      if (opened) {
        _info = {decoder.Width(), decoder.Height(), decoder.Duration()};
        _openState = OpenState::Ready;
      } else {
        _openError = decoder.Error();
        _openState = OpenState::Failed;
      }
      // A rewind requested while the file was opening needs no action, as decoding starts at the
      // first frame anyway.
      generation = _generation;
    }
    _readerWake.notify_all();
    if (!opened) return;

    double offset = 0;   // where the current pass starts on the timeline
    double passEnd = 0;  // how long the current pass has run so far
    int passFrames = 0;
    AVFramePtr frame(av_frame_alloc());
    while (true) {
      if (!frame) {
        Push({Kind::Error, 0, 0, nullptr, "out of memory"});
        return;
      }
      bool rewind = false;
      bool nextPass = false;
      {
        std::unique_lock lock(_mutex);
        // A rewind gets through even when the queue is full or the worker is parked; ordinary
        // decoding needs room and an unparked worker.
        _workerWake.wait(lock, [&] {
          return _quit || _generation != generation || (!_parked && _queue.size() < _capacity) ||
                 (_parkedAtEnd && _looping);
        });
        if (_quit) return;
        if (_generation != generation) {
          generation = _generation;
          rewind = true;
        } else if (_parked) {
          nextPass = true;
          _parked = false;
          _parkedAtEnd = false;
        }
      }
      if (rewind || nextPass) {
        // If each pass lasts 10 seconds, successive passes start at 0, 10 and 20; a rewind returns
        // to 0.
        offset = rewind ? 0 : offset + passEnd;
        passEnd = 0;
        passFrames = 0;
        if (!decoder.Rewind()) {
          Push({Kind::Error, 0, 0, nullptr, decoder.Error()});
          continue;
        }
      }

      double seconds = 0;
      double length = 0;
      const VideoDecoder::Result result = decoder.Next(frame.get(), seconds, length);
      std::unique_lock lock(_mutex);
      if (_generation != generation) continue;  // decoded before a rewind: stale
      if (result == VideoDecoder::Result::Frame) {
        // Adds the frame's length so the next pass starts after the last frame has been shown: one
        // at 9.96 lasting 0.04 ends the pass at 10.
        passEnd = std::max(passEnd, seconds + length);
        ++passFrames;
        _queue.push_back({Kind::Frame, offset + seconds, seconds, std::move(frame), {}});
        // The old frame now belongs to the queue. A failed allocation is caught at the top of the
        // loop.
        frame.reset(av_frame_alloc());
      } else if (result == VideoDecoder::Result::End && passFrames > 0) {
        _queue.push_back({Kind::End, offset + passEnd, 0, nullptr, {}});
        // With looping the wait above lets the next pass through at once; without, it waits for a rewind
        // (or for looping to be switched on).
        _parked = true;
        _parkedAtEnd = true;
      } else {
        _queue.push_back({Kind::Error, 0, 0, nullptr,
                          result == VideoDecoder::Result::End ? "the video has no frames" : decoder.Error()});
        _parked = true;
      }
      lock.unlock();
      _readerWake.notify_all();
    }
  } catch (const std::exception& error) {
    Push({Kind::Error, 0, 0, nullptr, error.what()});
  }
}

// Without the looping exception, a waiting Peek could answer false between two passes.
bool VideoDecodeThread::Stopped() const {
  // A thread parked at the end of a looping video is only between two passes.
  return _openState == OpenState::Failed || (_parked && !(_parkedAtEnd && _looping));
}

// Used for errors only, which is why it also parks the worker, and it ignores the capacity so the
// message is never held back.
void VideoDecodeThread::Push(Item item) {
  {
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(item));
    _parked = true;
  }
  _readerWake.notify_all();
}

}  // namespace engine
