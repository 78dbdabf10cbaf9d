/*
 * Turns the YAML text of a sound effect into a SoundRecipe, adding faults to one shared list so
 * that an author sees them together. Text that does not parse, or a root that is not a mapping,
 * ends the work at once; other faults let reading go on with stand-by values until the list is
 * thrown at the end. The effect's length is read before its layers, because it bounds their start
 * and length.
 */
#include "bake/sound_recipe.hpp"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <set>

#include "bake/bake_error.hpp"
#include "bake/yaml_file.hpp"

namespace bake {

namespace fs = std::filesystem;

namespace {

// Parse treats a name ending in "noise" as having no pitch, so a wave added here must follow that
// rule. The message for a bad wave repeats this list and has to change with it.
const std::set<std::string> kWaves{"sine",      "square",     "triangle",  "sawtooth",
                                   "trapezium", "whitenoise", "pinknoise", "brownnoise"};

// Reads the fields of one mapping, collecting every fault instead of stopping at the first.
class Fields {
 public:
  Fields(const YAML::Node& node, const fs::path& path, std::vector<std::string>& errors, std::set<std::string> known)
      : _node(node), _path(path), _errors(errors) {
    if (!node.IsMap()) {
      Fail(node, "must be a mapping of fields");
      return;
    }
    for (const auto& entry : node) {
      const auto key = entry.first.as<std::string>();
      if (!known.contains(key)) Fail(entry.first, fmt::format("unknown field '{}'", key));
    }
  }

  // Testing for a mapping first lets a node that was already reported read as having no fields, so
  // Number gives its fallbacks.
  bool Has(const char* key) const { return _node.IsMap() && _node[key]; }
  YAML::Node Get(const char* key) const { return _node[key]; }

  // A number within [low, high]; `fallback` when absent.
  double Number(const char* key, double low, double high, double fallback) {
    if (!Has(key)) return fallback;
    return Check(_node[key], key, low, high);
  }
  // Returns a number even after a fault: `low` for a value that does not parse, the value itself
  // when out of range. The caller can carry on, since the recorded fault stops the recipe from
  // being returned.
  double Check(const YAML::Node& value, const std::string& name, double low, double high) {
    double number = 0;
    try {
      number = value.as<double>();
    } catch (const YAML::Exception&) {
      Fail(value, fmt::format("{} must be a number", name));
      return low;
    }
    // The bounds of a layer come from sums of other fields, so they carry rounding error; a value written to
    // the millisecond must still fit.
    constexpr double kSlack = 1e-9;
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. As an
    // example of the slack, 0.3 - 0.1 comes out just under 0.2, and a layer of 0.2 seconds must
    // still fit there.
    if (!(number >= low - kSlack && number <= high + kSlack)) {
      Fail(value, fmt::format("{} must be from {:g} to {:g}", name, low, high));
    }
    return number;
  }
  void Fail(const YAML::Node& at, const std::string& message) {
    // The exception is built for its text alone, which carries the path and line, and is not
    // thrown.
    _errors.emplace_back(BakeError(_path, YamlLine(at), message).what());
  }

 private:
  YAML::Node _node;
  // The path and the error list are held by reference, so both must outlive this object.
  const fs::path& _path;
  std::vector<std::string>& _errors;
};

}  // namespace

SoundRecipe SoundRecipe::Parse(const std::string& text, const fs::path& path) {
  YAML::Node root;
  try {
    root = YAML::Load(text);
  } catch (const YAML::Exception& error) {
    throw YamlError(path, error);
  }
  std::vector<std::string> errors;
  SoundRecipe recipe;
  Fields top(root, path, errors, {"seconds", "level", "reverb", "echo", "layers"});
  // The constructor of `top` has already recorded the fault that is thrown here.
  if (!root.IsMap()) throw BakeErrors(errors);
  if (!top.Has("seconds")) top.Fail(root, "needs 'seconds', the length of the effect");
  recipe.seconds = top.Number("seconds", 0.01, 10, 1);
  recipe.level = top.Number("level", -12, 0, 0);
  if (top.Has("reverb")) recipe.reverb = top.Number("reverb", 0, 100, 0);
  if (top.Has("echo")) {
    Fields echo(top.Get("echo"), path, errors, {"delay", "decay"});
    recipe.echo = Echo{.delay = echo.Number("delay", 0.01, 2, 0.1), .decay = echo.Number("decay", 0.05, 0.9, 0.4)};
  }

  const auto layers = top.Get("layers");
  if (!layers || !layers.IsSequence() || layers.size() == 0 || layers.size() > 8) {
    // A missing list has no place in the text, so the fault is reported at the root.
    top.Fail(layers ? layers : YAML::Node(root), "needs 'layers', a list of 1 to 8 layers");
  } else {
    for (const YAML::Node node : layers) {
      Fields fields(node, path, errors,
                    {"wave", "pitch", "sweep", "start", "seconds", "attack", "release", "volume", "lowpass", "highpass",
                     "tremolo"});
      if (!node.IsMap()) continue;
      Layer layer;
      layer.wave = fields.Has("wave") ? fields.Get("wave").as<std::string>("") : "";
      if (!kWaves.contains(layer.wave)) {
        fields.Fail(fields.Has("wave") ? fields.Get("wave") : node,
                    "needs a 'wave': sine, square, triangle, sawtooth, trapezium, whitenoise, pinknoise or brownnoise");
      }
      const bool noise = layer.wave.ends_with("noise");
      if (fields.Has("pitch")) {
        const auto pitch = fields.Get("pitch");
        if (noise) fields.Fail(pitch, "noise has no pitch");
        if (pitch.IsSequence() && (pitch.size() == 1 || pitch.size() == 2)) {
          for (const auto& value : pitch) layer.pitch.push_back(fields.Check(value, "pitch", 20, 20000));
        } else if (pitch.IsScalar()) {
          layer.pitch.push_back(fields.Check(pitch, "pitch", 20, 20000));
        } else {
          fields.Fail(pitch, "pitch must be a frequency or a list of two");
        }
      } else if (!noise && kWaves.contains(layer.wave)) {
        fields.Fail(node, "a tone needs a 'pitch'");
      }
      if (fields.Has("sweep")) {
        const auto sweep = fields.Get("sweep").as<std::string>("");
        if (sweep != "linear" && sweep != "exponential")
          fields.Fail(fields.Get("sweep"), "sweep must be linear or exponential");
        if (layer.pitch.size() != 2) fields.Fail(fields.Get("sweep"), "a sweep needs two pitches");
        layer.linearSweep = sweep == "linear";
      }
      // The start comes before the length because it limits it: in an effect of 0.3 seconds, a
      // layer starting at 0.02 may last at most 0.28.
      layer.start = fields.Number("start", 0, recipe.seconds, 0);
      // Left empty when absent, which LayerSeconds takes as running to the end of the effect.
      if (fields.Has("seconds")) layer.seconds = fields.Number("seconds", 0.001, recipe.seconds - layer.start, 0.001);
      const double length = recipe.LayerSeconds(layer);
      // Catches a start that is in range but leaves no room: start 0.3 in an effect of 0.3 seconds
      // gives a length of 0.
      if (length < 0.001) fields.Fail(node, "starts too close to the end of the effect");
      layer.attack = fields.Number("attack", 0, length, 0);
      layer.release = fields.Number("release", 0, length, 0);
      // Each fade fits the layer by itself, but they must not overlap: in 0.2 seconds, 0.15 and
      // 0.1 each pass and together fail.
      if (layer.attack + layer.release > length + 1e-9) {
        fields.Fail(node, "attack and release together are longer than the layer");
      }
      layer.volume = fields.Number("volume", -40, 0, 0);
      if (fields.Has("lowpass")) layer.lowpass = fields.Number("lowpass", 20, 20000, 20000);
      if (fields.Has("highpass")) layer.highpass = fields.Number("highpass", 20, 20000, 20);
      if (fields.Has("tremolo")) {
        const auto tremolo = fields.Get("tremolo");
        if (tremolo.IsSequence() && tremolo.size() == 2) {
          layer.tremolo = std::pair{fields.Check(tremolo[0], "tremolo speed", 0.1, 100),
                                    fields.Check(tremolo[1], "tremolo depth", 0, 100)};
        } else {
          fields.Fail(tremolo, "tremolo must be [speed, depth]");
        }
      }
      recipe.layers.push_back(std::move(layer));
    }
  }
  if (!errors.empty()) throw BakeErrors(errors);
  return recipe;
}

}  // namespace bake
