#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/video/video_frame.hpp"

namespace engine {

class Log;
class VideoDecodeThread;

/// Plays the video stream of one local file into 4:2:0 frames for a renderer to upload. Decoding runs
/// ahead on a thread of the player's own; everything else, the notifications included, happens on the
/// thread that calls Update, and never inside the call that caused it. A notification's callback may
/// destroy, close or reopen the player; the notifications still pending for the old file are dropped.
///
/// Playback follows the time handed to Update, not the wall clock, so the frame shown after a given run
/// of updates is always the same one, as long as the decoder keeps up. In deterministic mode the player
/// waits for the decoder instead of showing a late frame, so the run repeats exactly on any machine.
class VideoPlayer {
 public:
  explicit VideoPlayer(Log& log);
  ~VideoPlayer();
  VideoPlayer(const VideoPlayer&) = delete;
  VideoPlayer& operator=(const VideoPlayer&) = delete;

  /// Chooses the file to play (a path, or a "file://" address); the file is not touched before Prepare.
  /// Whatever was open before is closed.
  void Open(const std::string& path);
  /// Stops decoding and forgets the file and its frames.
  void Close();
  const std::string& Path() const { return _path; }

  /// Opens the file and decodes its first frame off the main thread. A later Update reports the outcome
  /// through OnPrepared or OnError; in deterministic mode that is always the next Update.
  void Prepare();
  /// Starts or resumes playback, preparing first when that has not been asked for. After the end of a
  /// video that does not loop it starts again from the beginning.
  void Play();
  /// Holds the current frame; Play carries on from it.
  void Pause();
  /// Ends playback and goes back to the first frame; the video stays prepared.
  void Stop();

  /// Advances playback by `seconds` of the caller's clock and delivers the notifications.
  void Update(double seconds);

  /// A looping video goes back to its first frame at the end of each pass, and reports each pass's end.
  void SetLooping(bool looping);
  bool Looping() const { return _looping; }
  /// Waits for the decoder rather than skip or hold back anything; for runs that must repeat exactly.
  void SetDeterministic(bool deterministic) { _deterministic = deterministic; }
  bool Deterministic() const { return _deterministic; }

  bool IsPreparing() const { return _status == Status::Preparing; }
  bool IsPrepared() const { return _status == Status::Prepared; }
  bool IsPlaying() const { return _playing; }
  bool HasFailed() const { return _status == Status::Failed; }
  /// Why the last failure happened, naming the file.
  const std::string& Error() const { return _error; }

  /// Known once prepared.
  int Width() const { return _width; }
  int Height() const { return _height; }
  /// The length that the file declares, in seconds.
  double Duration() const { return _duration; }
  /// The playback position within the current pass, in seconds.
  double Time() const { return _time - _passStart; }

  /// The picture to show, or null before the first one.
  const VideoFrame* Frame() const { return _current ? &_view : nullptr; }
  /// The serial of the picture to show; it goes up whenever the picture changes.
  std::uint64_t FrameCounter() const { return _view.serial; }

  // Subscriptions stay across Open and Close.

  /// The first frame is ready after Prepare (or a Play that had to prepare).
  Event<>& OnPrepared() { return _notifications->prepared; }
  /// Playback has begun, after Play; also after a resume.
  Event<>& OnStarted() { return _notifications->started; }
  /// The end of the video was reached; with looping, at the end of each pass.
  Event<>& OnFinished() { return _notifications->finished; }
  /// Preparing or playing failed; the message names the file and the reason.
  Event<const std::string&>& OnError() { return _notifications->error; }

 private:
  enum class Status { Closed, Preparing, Prepared, Failed };
  enum class NoticeKind { Prepared, Started, Finished, Error };
  struct Notice {
    NoticeKind kind;
    std::string message;
  };
  struct Picture;
  struct Notifications {
    Event<> prepared;
    Event<> started;
    Event<> finished;
    Event<const std::string&> error;
  };

  void FinishPreparing();
  void TakeFirstFrame();
  void Advance(double seconds);
  void Show(Picture picture, double passTime);
  void Fail(const std::string& message);
  void Rewind();
  void Dispatch();

  Log& _log;
  std::string _path;
  bool _looping = false;
  bool _deterministic = false;

  std::unique_ptr<VideoDecodeThread> _decoder;
  Status _status = Status::Closed;
  bool _playing = false;
  bool _playRequested = false;
  bool _startPending = false;
  bool _ended = false;
  bool _awaitingFirstFrame = false;
  double _time = 0;
  double _passStart = 0;
  int _width = 0;
  int _height = 0;
  double _duration = 0;
  std::string _error;

  std::unique_ptr<Picture> _current;
  VideoFrame _view;

  std::vector<Notice> _notices;
  /// Shared so that the list being walked outlives a player destroyed by one of its callbacks.
  std::shared_ptr<Notifications> _notifications = std::make_shared<Notifications>();
  /// Lets Dispatch notice that a callback destroyed or reopened the player.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  unsigned _opening = 0;
};

}  // namespace engine
