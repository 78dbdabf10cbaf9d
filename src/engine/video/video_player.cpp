/*
 * Plays a video by comparing a clock with the times of items queued by a VideoDecodeThread. Calls
 * such as Play and Stop mostly set flags, and Update acts on them: it finishes preparing, takes
 * the first frame after a rewind, advances the clock and sends the notices last. _time runs on
 * across loops while _passStart marks where the current pass began. Callbacks run from Dispatch
 * alone; the other methods queue notices for it.
 */
#include "engine/video/video_player.hpp"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

#include <cmath>
#include <exception>

#include "engine/core/log.hpp"
#include "engine/video/video_decode_thread.hpp"

namespace engine {

namespace {
// Enough to ride out a slow frame without holding many pictures in memory.
constexpr std::size_t DecodeAhead = 4;
constexpr std::string_view FileScheme = "file://";
// Frame times and the sum of many frame steps meet at the same instants (a 30 a second video at 60 updates
// a second); a frame due within this much of now is shown now, whatever the rounding of the sum.
constexpr double DueTolerance = 1e-6;
}  // namespace

// Keeps alive the frame whose planes _view points into.
struct VideoPlayer::Picture {
  AVFramePtr frame;
};

VideoPlayer::VideoPlayer(Log& log) : _log(log) {}

// Dispatch holds its own reference to this flag, so it can still read it after a callback has
// destroyed the player.
VideoPlayer::~VideoPlayer() { *_alive = false; }

void VideoPlayer::Open(const std::string& path) {
  Close();
  _path = path.starts_with(FileScheme) ? path.substr(FileScheme.size()) : path;
}

void VideoPlayer::Close() {
  _decoder.reset();
  _current.reset();
  // The serial carries on across files, so a texture that remembers the old number sees the next
  // file's first picture as new.
  _view = VideoFrame{.serial = _view.serial};
  _path.clear();
  _status = Status::Closed;
  _playing = _playRequested = _startPending = _ended = _awaitingFirstFrame = false;
  _time = _passStart = 0;
  _width = _height = 0;
  _duration = 0;
  _error.clear();
  _notices.clear();
  ++_opening;
}

void VideoPlayer::Prepare() {
  // A failed player passes this test, so Prepare can be tried again after an error.
  if (_status == Status::Preparing || _status == Status::Prepared) return;
  _decoder.reset();
  _error.clear();
  if (_path.empty()) {
    Fail("no file was chosen");
    return;
  }
  _decoder = std::make_unique<VideoDecodeThread>(_path, _looping, DecodeAhead);
  _status = Status::Preparing;
}

void VideoPlayer::Play() {
  switch (_status) {
    case Status::Closed:
    case Status::Failed:
      // Set before Prepare, because Prepare can fail at once on an empty path and Fail then clears
      // the request.
      _playRequested = true;
      Prepare();
      break;
    case Status::Preparing:
      _playRequested = true;
      break;
    case Status::Prepared:
      if (_ended) Rewind();
      // Play during playback changes nothing, so no second Started notice goes out.
      if (!_playing) {
        _playing = true;
        _startPending = true;
      }
      break;
  }
}

void VideoPlayer::Pause() { _playing = _playRequested = _startPending = false; }

void VideoPlayer::Stop() {
  Pause();
  // At time 0 nothing past the first frame has been shown, so there is nothing to go back to.
  if (_status == Status::Prepared && (_time > 0 || _ended)) Rewind();
}

void VideoPlayer::SetLooping(bool looping) {
  _looping = looping;
  if (_decoder) _decoder->SetLooping(looping);
}

void VideoPlayer::Update(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  // The order lets one Update go all the way: a finished preparation with a pending Play starts
  // playback in the same call.
  if (_status == Status::Preparing) FinishPreparing();
  if (_status == Status::Prepared && _awaitingFirstFrame) TakeFirstFrame();
  if (_status == Status::Prepared && _playing && !_awaitingFirstFrame) Advance(seconds);
  Dispatch();
}

void VideoPlayer::FinishPreparing() {
  VideoDecodeThread::Kind kind{};
  double time = 0;
  const bool ready = _decoder->Peek(_deterministic, kind, time);
  if (_decoder->State() == VideoDecodeThread::OpenState::Failed) {
    Fail(_decoder->OpenError());
    return;
  }
  if (!ready) return;
  // Anything but a frame as the first item fails the preparation, so a prepared player has a
  // picture to show.
  if (kind != VideoDecodeThread::Kind::Frame) {
    Fail(_decoder->Pop().message);
    return;
  }
  const VideoDecodeThread::Info info = _decoder->GetInfo();
  _width = info.width;
  _height = info.height;
  _duration = info.duration;
  VideoDecodeThread::Item first = _decoder->Pop();
  Show({std::move(first.frame)}, first.passTime);
  _status = Status::Prepared;
  _notices.push_back({NoticeKind::Prepared, {}});
  if (_playRequested) {
    _playRequested = false;
    _playing = true;
    _startPending = true;
  }
}

// Until this succeeds Update skips Advance, so the clock stands still and the old picture stays up
// while the decoder goes back.
void VideoPlayer::TakeFirstFrame() {
  VideoDecodeThread::Kind kind{};
  double time = 0;
  if (!_decoder->Peek(_deterministic, kind, time)) return;
  if (kind != VideoDecodeThread::Kind::Frame) {
    Fail(_decoder->Pop().message);
    return;
  }
  VideoDecodeThread::Item first = _decoder->Pop();
  Show({std::move(first.frame)}, first.passTime);
  _awaitingFirstFrame = false;
}

void VideoPlayer::Advance(double seconds) {
  // The update that starts playback shows the first frame; time runs from the next one on.
  if (_startPending) {
    _startPending = false;
    _notices.push_back({NoticeKind::Started, {}});
  } else {
    _time += seconds;
  }
  VideoDecodeThread::Kind kind{};
  double time = 0;
  // Takes every item that is due, so a long step passes over pictures. With frames at 0.04, 0.08
  // and 0.12 s and the clock at 0.1, the first two are shown in turn and the third waits.
  while (_decoder->Peek(_deterministic, kind, time)) {
    if (kind == VideoDecodeThread::Kind::Error) {
      Fail(_decoder->Pop().message);
      return;
    }
    if (time > _time + DueTolerance) return;
    VideoDecodeThread::Item item = _decoder->Pop();
    if (kind == VideoDecodeThread::Kind::Frame) {
      Show({std::move(item.frame)}, item.passTime);
      continue;
    }
    _notices.push_back({NoticeKind::Finished, {}});
    // The end of one pass is the start of the next on the running clock: if a pass ends at 10 s
    // and _time is 10.02, Time() gives 0.02.
    _passStart = item.time;
    if (!_looping) {
      _playing = false;
      _ended = true;
      _time = item.time;
      return;
    }
  }
}

void VideoPlayer::Show(Picture picture, double passTime) {
  const AVFrame* frame = picture.frame.get();
  _view.y = frame->data[0];
  _view.u = frame->data[1];
  _view.v = frame->data[2];
  _view.yStride = frame->linesize[0];
  _view.uStride = frame->linesize[1];
  _view.vStride = frame->linesize[2];
  _view.width = frame->width;
  _view.height = frame->height;
  // Full range can be told by the colour range or by the pixel format alone, so either is enough.
  _view.fullRange = frame->color_range == AVCOL_RANGE_JPEG || frame->format == AV_PIX_FMT_YUVJ420P;
  _view.pts = passTime;
  ++_view.serial;
  // The picture shown until now is released here, inside Update, as its holders were promised.
  _current = std::make_unique<Picture>(std::move(picture));
}

// The current picture is kept, so the last frame can still be drawn after a failure. The notice
// carries its own copy of the text, since _error is cleared by the next Prepare.
void VideoPlayer::Fail(const std::string& message) {
  _error = fmt::format("video '{}': {}", _path, message);
  _log.Error("{}", _error);
  _status = Status::Failed;
  _playing = _playRequested = _startPending = false;
  _notices.push_back({NoticeKind::Error, _error});
}

// Needs _decoder, so Play and Stop call it only when the status is Prepared.
void VideoPlayer::Rewind() {
  _decoder->Rewind();
  _time = _passStart = 0;
  _ended = false;
  _awaitingFirstFrame = true;
}

void VideoPlayer::Dispatch() {
  if (_notices.empty()) return;
  // The list is moved out first, so notices queued by a callback wait for the next Update.
  std::vector<Notice> notices = std::move(_notices);
  _notices.clear();
  // A callback may destroy, close or reopen the player; what is left then belongs to nobody.
  const std::shared_ptr<bool> alive = _alive;
  const std::shared_ptr<Notifications> notifications = _notifications;
  const unsigned opening = _opening;
  Log& log = _log;
  for (const Notice& notice : notices) {
    // *alive is tested first, since _opening is a member and cannot be read once the player is
    // gone.
    if (!*alive || _opening != opening) return;
    // A callback that throws is logged and the remaining notices still go out.
    try {
      switch (notice.kind) {
        case NoticeKind::Prepared:
          notifications->prepared.Invoke();
          break;
        case NoticeKind::Started:
          notifications->started.Invoke();
          break;
        case NoticeKind::Finished:
          notifications->finished.Invoke();
          break;
        case NoticeKind::Error:
          notifications->error.Invoke(notice.message);
          break;
      }
    } catch (const std::exception& error) {
      log.Error("a video callback failed: {}", error.what());
    } catch (...) {
      log.Error("a video callback failed");
    }
  }
}

}  // namespace engine
