#pragma once

#include <filesystem>
#include <string_view>

namespace bake {

/// How long a standard MIDI file plays and where its bars fall, read from its tempo, time signature and the
/// ends of its tracks. The music baker needs it to cut a loop exactly on its last bar line: the rendered
/// sound itself rings on past the end and cannot tell.
struct MidiLength {
  /// The end of the last track, in seconds, following every tempo change.
  double seconds = 0;
  /// The end as a count of bars of the opening time signature, rounded to the nearest bar line.
  int bars = 0;
  /// The length of `bars` whole bars in seconds.
  double barSeconds = 0;
  /// True when the end lies within a thirty-second note of that bar line.
  bool onBarLine = false;

  /// Reads `bytes`; throws BakeError naming `origin` for a file that is not a well-formed MIDI file.
  static MidiLength Of(std::string_view bytes, const std::filesystem::path& origin);
};

}  // namespace bake
