#pragma once

#include <memory>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;

namespace engine {

/// Reads the video stream of one local file and decodes it frame by frame, in presentation order, into
/// 4:2:0 frames. It runs on whichever thread calls it, one thread at a time; the player keeps it on its
/// decoding thread. Other streams (sound, subtitles) are skipped unread.
class VideoDecoder {
 public:
  enum class Result { Frame, End, Error };

  VideoDecoder();
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  /// Opens `path` as a plain local file (never a network address or another protocol) and readies the
  /// decoder of its best video stream. On failure answers false and leaves the reason in Error().
  bool Open(const std::string& path);

  /// Decodes the next frame into `out` (a reference to the decoder's picture, so no pixels are copied).
  /// `seconds` is its presentation time from the start of the stream, `length` how long it stays on
  /// screen. At the end of the stream the decoder is drained, so the last frames still come out, and
  /// then End is answered until Rewind.
  Result Next(AVFrame* out, double& seconds, double& length);

  /// Goes back to the first frame.
  bool Rewind();

  const std::string& Error() const { return _error; }
  int Width() const { return _width; }
  int Height() const { return _height; }
  /// The length that the file declares, in seconds; 0 when it declares none.
  double Duration() const { return _duration; }

 private:
  bool Fail(const std::string& what, int code);
  bool Deliver(AVFrame* out, double& seconds, double& length);

  struct FormatCloser {
    void operator()(AVFormatContext* context) const;
  };
  struct CodecCloser {
    void operator()(AVCodecContext* context) const;
  };
  struct PacketFreer {
    void operator()(AVPacket* packet) const;
  };
  struct FrameFreer {
    void operator()(AVFrame* frame) const;
  };

  std::unique_ptr<AVFormatContext, FormatCloser> _format;
  std::unique_ptr<AVCodecContext, CodecCloser> _codec;
  std::unique_ptr<AVPacket, PacketFreer> _packet;
  std::unique_ptr<AVFrame, FrameFreer> _frame;
  int _stream = -1;
  double _timeBase = 0;
  double _frameLength = 0;
  long long _firstPts = 0;
  bool _haveFirstPts = false;
  double _lastSeconds = -1;
  bool _draining = false;
  bool _ended = false;
  int _width = 0;
  int _height = 0;
  double _duration = 0;
  std::string _error;
};

}  // namespace engine
