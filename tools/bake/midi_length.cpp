/*
 * Measures a MIDI file in seconds and in bars. One pass over the tracks gathers the tempo changes
 * of all of them by tick, the time signature at tick 0 and the latest end. Only then are ticks
 * turned into seconds, because a tempo set in one track holds for the others too. Reader checks
 * the bounds, and input that ends too early raises a BakeError.
 */
#include "bake/midi_length.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "bake/bake_error.hpp"

namespace bake {

namespace {

class Reader {
 public:
  Reader(std::string_view bytes, const std::filesystem::path& origin) : _bytes(bytes), _origin(origin) {}

  bool AtEnd() const { return _at >= _bytes.size(); }
  std::size_t At() const { return _at; }
  std::uint8_t Byte() {
    Need(1);
    return static_cast<std::uint8_t>(_bytes[_at++]);
  }
  std::uint32_t Big(int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | Byte();
    return value;
  }
  std::uint32_t Variable() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      // Seven bits a byte, highest first, with the top bit set while more follow: 0x81 0x48 is 1 *
      // 128 + 72 = 200.
      const auto byte = Byte();
      value = value << 7 | (byte & 0x7F);
      if (!(byte & 0x80)) return value;
    }
    Fail("has a variable-length number longer than four bytes");
  }
  std::string_view Take(std::size_t count) {
    Need(count);
    const auto part = _bytes.substr(_at, count);
    _at += count;
    return part;
  }
  [[noreturn]] void Fail(const std::string& message) const { throw BakeError(_origin, 0, "MIDI " + message); }

 private:
  void Need(std::size_t count) const {
    // `_at` never passes the size, so this subtraction cannot wrap, whereas `_at + count` could.
    if (_bytes.size() - _at < count) Fail("ends in the middle of an event");
  }
  std::string_view _bytes;
  const std::filesystem::path& _origin;
  std::size_t _at = 0;
};

// Bytes of data after a channel status byte, by its high nibble.
int DataBytes(std::uint8_t status) {
  const auto kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

}  // namespace

MidiLength MidiLength::Of(std::string_view bytes, const std::filesystem::path& origin) {
  Reader file(bytes, origin);
  if (file.Take(4) != "MThd" || file.Big(4) != 6) file.Fail("has no header");
  file.Big(2);  // format
  const auto tracks = file.Big(2);
  const auto division = file.Big(2);
  if (division == 0 || (division & 0x8000)) file.Fail("counts time in frames, not beats");

  std::map<std::uint64_t, std::uint32_t> tempos{{0, 500000}};  // microseconds a quarter note, by tick
  int numerator = 4;
  int denominator = 4;
  std::uint64_t end = 0;
  for (std::uint32_t track = 0; track < tracks; ++track) {
    if (file.Take(4) != "MTrk") file.Fail("has a track without its marker");
    // A Reader of its own keeps events from running into the next chunk. `file` already stands
    // behind this track, so leaving the loop early does no harm.
    Reader events(file.Take(file.Big(4)), origin);
    std::uint64_t tick = 0;
    std::uint8_t running = 0;
    while (!events.AtEnd()) {
      tick += events.Variable();
      std::uint8_t status = events.Byte();
      if (status == 0xFF) {
        const auto type = events.Byte();
        const auto data = events.Take(events.Variable());
        if (type == 0x51 && data.size() == 3) {
          tempos[tick] = static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[0])) << 16 |
                         static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[1])) << 8 |
                         static_cast<std::uint8_t>(data[2]);
        } else if (type == 0x58 && data.size() >= 2 && tick == 0) {
          numerator = static_cast<std::uint8_t>(data[0]);
          // The file stores the denominator as a power of two, so 3 means eighths; the cap stops
          // at 64ths.
          denominator = 1 << std::min(static_cast<std::uint8_t>(data[1]), std::uint8_t{6});
        } else if (type == 0x2F) {
          break;
        }
      } else if (status == 0xF0 || status == 0xF7) {
        events.Take(events.Variable());
      } else {
        if (status < 0x80) {
          // Running status: the byte just read was the first data byte of an event like the last.
          if (!running) events.Fail("has data before any status");
          // After status 0x90 one data byte is left to skip, after 0xC0 none.
          events.Take(static_cast<std::size_t>(DataBytes(running) - 1));
        } else {
          running = status;
          events.Take(static_cast<std::size_t>(DataBytes(status)));
        }
      }
    }
    end = std::max(end, tick);
  }
  if (numerator <= 0) file.Fail("has a time signature of no beats");

  const auto secondsAt = [&](std::uint64_t tick) {
    double seconds = 0;
    for (auto it = tempos.begin(); it != tempos.end() && it->first < tick; ++it) {
      const auto next = std::next(it);
      // Each tempo counts up to the next change or to `tick`. At 480 ticks a quarter, 960 ticks at
      // 500000 and 960 more at 250000 give 1.0 + 0.5 = 1.5 seconds.
      const auto until = next == tempos.end() ? tick : std::min(tick, next->first);
      seconds += static_cast<double>(until - it->first) * it->second / 1e6 / division;
    }
    return seconds;
  };
  // A 6/8 bar at 480 ticks a quarter is 480 * 4 * 6 / 8 = 1440 ticks.
  const auto barTicks = static_cast<std::uint64_t>(division) * 4 * static_cast<std::uint64_t>(numerator) /
                        static_cast<std::uint64_t>(denominator);
  MidiLength length;
  length.seconds = secondsAt(end);
  length.bars = static_cast<int>(std::llround(static_cast<double>(end) / static_cast<double>(barTicks)));
  const auto barEnd = static_cast<std::uint64_t>(length.bars) * barTicks;
  // The bar line may lie past the last event; the last tempo then carries on to it.
  length.barSeconds = secondsAt(barEnd);
  const auto off = end > barEnd ? end - barEnd : barEnd - end;
  // The end may miss the bar line by an eighth of a quarter note. With 480 ticks and 4/4, an end
  // at 7700 rounds to 4 bars or 7680, and 20 * 8 is within 480. Under half a bar rounds to zero
  // bars and never counts.
  length.onBarLine = length.bars > 0 && off * 8 <= division;
  return length;
}

}  // namespace bake
