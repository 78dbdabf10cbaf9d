/*
 * Turns one local file into a run of timed 4:2:0 frames with FFmpeg. Open picks the video stream
 * and sets up the codec; Next then asks the codec for a frame and feeds it packets until one comes
 * out, and Deliver checks and times that frame before handing it over. One packet and one frame
 * are reused between calls. _draining and _ended record how far the end of the file has been
 * handled, and Rewind clears both.
 */
#include "engine/video/video_decoder.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/pixdesc.h>
}

#include <fmt/format.h>

namespace engine {

namespace {
std::string ErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// Both formats have the same plane layout; the second marks samples that use the full 0 to 255
// range.
bool IsPlanar420(int format) { return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P; }
}  // namespace

void VideoDecoder::FormatCloser::operator()(AVFormatContext* context) const { avformat_close_input(&context); }
void VideoDecoder::CodecCloser::operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
void VideoDecoder::PacketFreer::operator()(AVPacket* packet) const { av_packet_free(&packet); }
void VideoDecoder::FrameFreer::operator()(AVFrame* frame) const { av_frame_free(&frame); }

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

// Always answers false, so a caller can record the reason and leave in one statement. A code of 0
// means there is no FFmpeg error text to append.
bool VideoDecoder::Fail(const std::string& what, int code) {
  _error = code == 0 ? what : fmt::format("{}: {}", what, ErrorText(code));
  return false;
}

bool VideoDecoder::Open(const std::string& path) {
  // The name is a file name and nothing else: the "file:" prefix stops a name such as "http://..." or
  // "concat:a|b" from picking a protocol, and the white list refuses any other protocol a container may
  // ask for while it is read.
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  const std::string url = "file:" + path;
  AVFormatContext* format = nullptr;
  // On failure FFmpeg frees the context itself, so _format takes ownership only after success. The
  // dictionary stays ours either way and is freed before the result is looked at.
  int code = avformat_open_input(&format, url.c_str(), nullptr, &options);
  av_dict_free(&options);
  if (code < 0) return Fail("cannot open the file", code);
  _format.reset(format);

  code = avformat_find_stream_info(format, nullptr);
  if (code < 0) return Fail("cannot read the file's streams", code);

  const AVCodec* decoder = nullptr;
  code = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (code == AVERROR_STREAM_NOT_FOUND) return Fail("the file has no video stream", 0);
  if (code == AVERROR_DECODER_NOT_FOUND) return Fail("no decoder for the file's video stream", 0);
  if (code < 0) return Fail("cannot choose a video stream", code);
  _stream = code;
  // The demuxer drops packets of discarded streams, so Next seldom has to read past sound or
  // subtitles.
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    if (static_cast<int>(i) != _stream) format->streams[i]->discard = AVDISCARD_ALL;
  }
  const AVStream* stream = format->streams[_stream];
  const AVCodecParameters* parameters = stream->codecpar;
  if (parameters->width <= 0 || parameters->height <= 0) return Fail("the video stream has no picture size", 0);
  // A container may leave the format unknown until a picture is decoded. That case passes here,
  // and Deliver checks the format of each frame.
  if (parameters->format != AV_PIX_FMT_NONE && !IsPlanar420(parameters->format)) {
    const char* name = av_get_pix_fmt_name(static_cast<AVPixelFormat>(parameters->format));
    return Fail(fmt::format("unsupported pixel format {} (4:2:0 planar is needed)", name ? name : "?"), 0);
  }

  _codec.reset(avcodec_alloc_context3(decoder));
  _packet.reset(av_packet_alloc());
  _frame.reset(av_frame_alloc());
  if (!_codec || !_packet || !_frame) return Fail("out of memory", AVERROR(ENOMEM));
  // The stream's parameters and the thread count must both be in the context before avcodec_open2,
  // which reads them.
  code = avcodec_parameters_to_context(_codec.get(), parameters);
  if (code < 0) return Fail("cannot set up the decoder", code);
  // The player already decodes on a thread of its own; one decoding thread keeps the output order and
  // the latency of the first frame simple.
  _codec->thread_count = 1;
  code = avcodec_open2(_codec.get(), decoder, nullptr);
  if (code < 0) return Fail("cannot open the decoder", code);

  _width = parameters->width;
  _height = parameters->height;
  // Timestamps are whole counts of this unit: with a time base of 1/90000, a count of 180000 is 2
  // seconds.
  _timeBase = av_q2d(stream->time_base);
  // The average rate may be unknown, and then the stream's base rate stands in. A rate of
  // 30000/1001 gives a frame length of about 0.0334 s; with no usable rate, 25 frames a second is
  // assumed.
  AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
  _frameLength = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 25;
  // The stream counts its duration in its own time base, the container in microseconds: 12500000
  // there is 12.5 s. With neither, _duration keeps its 0.
  if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
    _duration = static_cast<double>(stream->duration) * _timeBase;
  } else if (format->duration != AV_NOPTS_VALUE && format->duration > 0) {
    _duration = static_cast<double>(format->duration) / AV_TIME_BASE;
  }
  return true;
}

VideoDecoder::Result VideoDecoder::Next(AVFrame* out, double& seconds, double& length) {
  if (!_codec) {
    Fail("no file is open", 0);
    return Result::Error;
  }
  // Frames are taken out before more data goes in. A packet is sent only after the codec has
  // answered EAGAIN, so its input has room, and one packet that yields several frames loses none.
  while (!_ended) {
    int code = avcodec_receive_frame(_codec.get(), _frame.get());
    if (code == 0) return Deliver(out, seconds, length) ? Result::Frame : Result::Error;
    if (code == AVERROR_EOF) break;
    if (code != AVERROR(EAGAIN)) {
      Fail("cannot decode the video", code);
      return Result::Error;
    }
    if (_draining) {
      // A drained decoder answers EOF; anything else would loop for ever.
      Fail("the decoder did not finish", 0);
      return Result::Error;
    }
    code = av_read_frame(_format.get(), _packet.get());
    if (code == AVERROR_EOF) {
      // Flush: a decoder holds frames back for reordering, and only an empty packet lets them out.
      _draining = true;
      code = avcodec_send_packet(_codec.get(), nullptr);
      if (code < 0 && code != AVERROR_EOF) {
        Fail("cannot flush the decoder", code);
        return Result::Error;
      }
      continue;
    }
    if (code < 0) {
      Fail("cannot read the video", code);
      return Result::Error;
    }
    // For a packet of another stream, code keeps the success of av_read_frame and the check below
    // passes. The packet is released before that check, so an error does not leave its data held.
    if (_packet->stream_index == _stream) code = avcodec_send_packet(_codec.get(), _packet.get());
    av_packet_unref(_packet.get());
    if (code < 0) {
      Fail("cannot decode the video", code);
      return Result::Error;
    }
  }
  // From here on each call answers End without touching the codec, until Rewind.
  _ended = true;
  return Result::End;
}

bool VideoDecoder::Deliver(AVFrame* out, double& seconds, double& length) {
  AVFrame* frame = _frame.get();
  if (!IsPlanar420(frame->format)) {
    const char* name = av_get_pix_fmt_name(static_cast<AVPixelFormat>(frame->format));
    av_frame_unref(frame);
    return Fail(fmt::format("unsupported pixel format {} (4:2:0 planar is needed)", name ? name : "?"), 0);
  }
  if (frame->width != _width || frame->height != _height) {
    av_frame_unref(frame);
    return Fail(fmt::format("the picture size changed to {}x{}", frame->width, frame->height), 0);
  }
  const int64_t pts = frame->best_effort_timestamp;
  if (pts == AV_NOPTS_VALUE) {
    // A frame without a timestamp follows the last one by a frame length: after 0.96 s at 25
    // frames a second it gets 1.0 s. A negative _lastSeconds means that this pass has had no frame
    // yet.
    seconds = _lastSeconds < 0 ? 0 : _lastSeconds + _frameLength;
  } else {
    // Times count from the first frame of the first pass, so every pass of a loop has the same times.
    if (!_haveFirstPts) {
      _firstPts = pts;
      _haveFirstPts = true;
    }
    seconds = static_cast<double>(pts - _firstPts) * _timeBase;
  }
  // A frame stamped before the first one would come out negative, and _lastSeconds needs negative
  // values for "no frame yet".
  if (seconds < 0) seconds = 0;
  length = frame->pkt_duration > 0 ? static_cast<double>(frame->pkt_duration) * _timeBase : _frameLength;
  _lastSeconds = seconds;
  // av_frame_move_ref overwrites its target without releasing it, so the old picture must go
  // first. The move leaves _frame blank for the next receive.
  av_frame_unref(out);
  av_frame_move_ref(out, frame);
  return true;
}

bool VideoDecoder::Rewind() {
  if (!_codec) return Fail("no file is open", 0);
  const int64_t start = _haveFirstPts ? _firstPts : 0;
  // Seeking backward lands on a key frame at or before the start, where decoding can begin.
  const int code = av_seek_frame(_format.get(), _stream, start, AVSEEK_FLAG_BACKWARD);
  if (code < 0) return Fail("cannot go back to the start", code);
  // Drops what is left of the old position and ends draining; without it a drained codec would go
  // on answering EOF.
  avcodec_flush_buffers(_codec.get());
  _draining = false;
  _ended = false;
  _lastSeconds = -1;
  return true;
}

}  // namespace engine
