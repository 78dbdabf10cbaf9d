#pragma once

#include <filesystem>
#include <string>

#include "bake/baker.hpp"

namespace bake {

/// Turns ABC tunes into Ogg Vorbis music: `Audios/Home.abc` becomes the asset `Audios/Home`, the address
/// the game plays by name. The tune goes through abc2midi, is played by fluidsynth on a General MIDI
/// soundfont, and is brought to the loudness every piece shares.
///
/// A tune loops unless its file holds the line `%%loop no`. A looping tune must end on a bar line; the
/// asset is then exactly its bars long, and whatever rings on past the last bar line (reverb, the release of
/// held notes) is folded back onto the start, as it would sound when the music comes round again. So the
/// end flows into the start with nothing cut. A tune that does not loop keeps its ring-out and ends in a
/// short fade.
class MusicBaker : public Baker {
 public:
  /// Where the General MIDI instruments come from; a different file makes different music, so it is an
  /// input of every tune.
  static constexpr const char* kSoundfont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
  /// Every piece is set to this mean level, in decibels of full scale...
  static constexpr double kLoudness = -20;
  /// ...unless that would lift its loudest sample above this.
  static constexpr double kCeiling = -3;

  explicit MusicBaker(std::filesystem::path soundfont = kSoundfont) : _soundfont(std::move(soundfont)) {}

  std::string_view Name() const override { return "music"; }
  void Plan(BakePlan& plan) override;

  /// The Ogg bytes of the ABC tune at `path`.
  std::string Bake(const std::filesystem::path& path) const;

 private:
  std::filesystem::path _soundfont;
};

}  // namespace bake
