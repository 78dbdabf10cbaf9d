/*
 * Plans one cut-down font asset for each face named in a `_fonts.yaml`. While planning, PlanConfig
 * reads the configuration, collects the language files and lets Locate tie each face to an
 * installed file. The faces of one configuration share a FontSet, whose Prepare reads the language
 * files and checks coverage when the first face is made. Subset then has HarfBuzz reduce each font
 * to the characters collected.
 */
#include "bake/font_baker.hpp"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <hb-subset.h>
#include <hb.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "bake/bake_error.hpp"
#include "bake/bake_plan.hpp"
#include "bake/file_io.hpp"
#include "bake/language_file.hpp"
#include "bake/yaml_file.hpp"

namespace bake {

namespace fs = std::filesystem;

namespace {

// PlanConfig fills the text fields from the YAML and Locate fills `file` and `index` afterwards,
// so OpenFace can use a Face only after both. `line` is kept so that a font that is not installed
// can be reported at its entry.
struct Face {
  std::string address;
  std::string family;
  std::string style;
  std::set<std::string> languages;  // empty: every language
  int line = 0;
  fs::path file;
  int index = 0;

  bool Serves(const std::string& language) const { return languages.empty() || languages.contains(language); }
};

struct Language {
  std::string name;
  fs::path path;
};

// Characters that are never drawn, so no font needs them.
bool NeedsGlyph(char32_t code) {
  // Language texts hold line breaks once they are unescaped, and such control codes must not be
  // reported as missing from the fonts.
  if (code < 0x20 || (code >= 0x7F && code < 0xA0)) return false;
  return !(code == 0xAD || code == 0x34F || (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2060 && code <= 0x206F) || (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF);
}

struct BlobFree {
  void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
};
struct FaceFree {
  void operator()(hb_face_t* face) const { hb_face_destroy(face); }
};
using FacePtr = std::unique_ptr<hb_face_t, FaceFree>;

FacePtr OpenFace(const Face& face) {
  std::unique_ptr<hb_blob_t, BlobFree> blob(hb_blob_create_from_file_or_fail(face.file.c_str()));
  if (!blob) throw BakeError(face.file, 0, "cannot be read");
  // hb_face_create takes its own reference to the blob, so ours may be released on return.
  return FacePtr(hb_face_create(blob.get(), static_cast<unsigned>(face.index)));
}

// The work that all faces of one `_fonts.yaml` share: reading the language files and checking that every
// character has a face. It runs once, on the first face that needs rebuilding.
class FontSet {
 public:
  FontSet(fs::path config, std::vector<Face> faces, std::vector<Language> languages, std::u32string extra)
      : _config(std::move(config)),
        _faces(std::move(faces)),
        _languages(std::move(languages)),
        _extra(std::move(extra)) {}

  const std::vector<Face>& Faces() const { return _faces; }

  std::string Subset(std::size_t faceIndex) {
    // Threads making different faces wait here for the first one. Afterwards `_used` and `_errors`
    // no longer change, so they are read without a lock.
    std::call_once(_once, [this] { Prepare(); });
    // The errors belong to the whole configuration: one missing character fails each of its faces,
    // and each call throws the same list.
    if (!_errors.empty()) throw BakeErrors(_errors);
    const Face& face = _faces[faceIndex];
    FacePtr source = OpenFace(face);
    std::unique_ptr<hb_subset_input_t, decltype(&hb_subset_input_destroy)> input(hb_subset_input_create_or_fail(),
                                                                                 hb_subset_input_destroy);
    if (!input) throw std::bad_alloc();
    // The set belongs to the input: adding to it changes what is kept, and it must not be freed
    // here.
    hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
    // Printable ASCII goes in whether or not a language uses it. Neither it nor `_extra` takes
    // part in the coverage check of Prepare.
    for (char32_t code = 0x20; code < 0x7F; ++code) hb_set_add(unicodes, code);
    for (char32_t code : _extra) hb_set_add(unicodes, code);
    for (const auto& [language, codes] : _used) {
      if (!face.Serves(language)) continue;
      for (char32_t code : codes) hb_set_add(unicodes, code);
    }
    FacePtr subset(hb_subset_or_fail(source.get(), input.get()));
    if (!subset) throw BakeError(face.file, 0, "cannot be cut down to the characters in use");
    std::unique_ptr<hb_blob_t, BlobFree> blob(hb_face_reference_blob(subset.get()));
    unsigned int length = 0;
    const char* data = hb_blob_get_data(blob.get(), &length);
    return std::string(data, length);
  }

 private:
  void Prepare() {
    // Runs parallel to `_faces`: coverage[i] holds the characters of _faces[i].
    std::vector<std::set<char32_t>> coverage;
    for (const auto& face : _faces) {
      try {
        FacePtr handle = OpenFace(face);
        std::unique_ptr<hb_set_t, decltype(&hb_set_destroy)> set(hb_set_create(), hb_set_destroy);
        hb_face_collect_unicodes(handle.get(), set.get());
        std::set<char32_t> codes;
        // Starting from HB_SET_VALUE_INVALID makes hb_set_next return the smallest member first.
        for (hb_codepoint_t code = HB_SET_VALUE_INVALID; hb_set_next(set.get(), &code);) codes.insert(code);
        coverage.push_back(std::move(codes));
      } catch (const BakeError& error) {
        _errors.emplace_back(error.what());
        // Going on would leave `coverage` shorter than `_faces` and the lookups below out of step,
        // so an unreadable font ends the check.
        return;
      }
    }
    for (const auto& language : _languages) {
      try {
        const auto lines = ParseLanguageFile(ReadFile(language.path));
        auto& used = _used[language.name];
        std::set<char32_t> reported;
        for (const auto& line : lines) {
          for (char32_t code : DecodeUtf8(line.text, language.path, line.number)) {
            // A character already seen in this language is skipped, so it is looked up once and
            // reported at the first line that has it.
            if (!NeedsGlyph(code) || used.contains(code)) continue;
            used.insert(code);
            bool found = false;
            for (std::size_t i = 0; i < _faces.size() && !found; ++i) {
              // Only faces serving this language count. If just a face limited to Korean has a
              // character, its use in the English file is still an error.
              found = _faces[i].Serves(language.name) && coverage[i].contains(code);
            }
            if (!found && reported.insert(code).second) {
              _errors.emplace_back(BakeError(language.path, line.number,
                                             fmt::format("no font of {} has the character U+{:04X}", _config.string(),
                                                         static_cast<std::uint32_t>(code)))
                                       .what());
            }
          }
        }
      } catch (const BakeError& error) {
        // A faulty language file is noted and the loop goes on, so one run gathers the problems of
        // the other languages too.
        _errors.emplace_back(error.what());
      }
    }
  }

  fs::path _config;
  std::vector<Face> _faces;
  std::vector<Language> _languages;
  std::u32string _extra;
  std::once_flag _once;
  std::map<std::string, std::set<char32_t>> _used;
  std::vector<std::string> _errors;
};

// The installed file of a face, by exact family and style, so that a missing font is an error and not a
// silent fallback to some other face.
void Locate(Face& face, const fs::path& config, FcConfig* installed) {
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(face.family.c_str()));
  FcPatternAddString(pattern.get(), FC_STYLE, reinterpret_cast<const FcChar8*>(face.style.c_str()));
  std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr),
                                                                      FcObjectSetDestroy);
  std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(FcFontList(installed, pattern.get(), objects.get()),
                                                                FcFontSetDestroy);
  std::vector<std::pair<std::string, int>> found;
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
    found.emplace_back(reinterpret_cast<const char*>(file), index);
  }
  if (found.empty()) {
    throw BakeError(config, face.line, fmt::format("no installed font is {} {}", face.family, face.style));
  }
  // Several installed files can match. Sorting by path and then by index makes the choice
  // independent of the order in which fontconfig lists them.
  std::ranges::sort(found);
  face.file = found.front().first;
  face.index = found.front().second;
}

std::string RequiredText(const YAML::Node& map, const char* field, const fs::path& config) {
  const auto node = map[field];
  if (!node || !node.IsScalar() || node.Scalar().empty()) {
    throw BakeError(config, YamlLine(map), fmt::format("a face needs the text field '{}'", field));
  }
  return node.Scalar();
}

void CheckFields(const YAML::Node& map, const std::set<std::string>& known, const fs::path& config) {
  for (const auto& field : map) {
    const auto key = field.first.Scalar();
    if (!known.contains(key)) throw BakeError(config, YamlLine(field.first), "unknown field '" + key + "'");
  }
}

void PlanConfig(BakePlan& plan, const SourceFile& config, FcConfig* fonts) {
  const fs::path& path = config.path;
  const YAML::Node root = LoadYamlFile(path);
  if (!root.IsMap()) throw BakeError(path, YamlLine(root), "expected a map with 'faces'");
  CheckFields(root, {"text", "extra", "faces"}, path);

  const std::string textFolder = root["text"] ? root["text"].Scalar() : "Localization";
  std::vector<Language> languages;
  for (const auto& file : plan.Tree().Files()) {
    // Only files directly in the folder count: `Localization/English.txt` gives the language
    // `English`, while `Localization/Old/English.txt` gives none.
    if (file.IsAsset() && file.Folder() == textFolder + "/" && file.relative.ends_with(".txt")) {
      languages.push_back({file.path.stem().string(), file.path});
    }
  }
  const std::u32string extra = root["extra"] ? DecodeUtf8(root["extra"].Scalar(), path, YamlLine(root["extra"])) : U"";

  const auto list = root["faces"];
  if (!list || !list.IsSequence() || list.size() == 0) throw BakeError(path, YamlLine(root), "'faces' must list faces");
  std::vector<Face> faces;
  for (const auto& node : list) {
    if (!node.IsMap()) throw BakeError(path, YamlLine(node), "a face is a map");
    CheckFields(node, {"address", "family", "style", "languages"}, path);
    Face face{.address = config.Folder() + RequiredText(node, "address", path),
              .family = RequiredText(node, "family", path),
              .style = RequiredText(node, "style", path),
              .languages = {},
              .line = YamlLine(node),
              .file = {},
              .index = 0};
    if (const auto served = node["languages"]) {
      if (!served.IsSequence()) throw BakeError(path, YamlLine(served), "'languages' must list language names");
      for (const auto& language : served) {
        const auto name = language.Scalar();
        // A misspelt name would otherwise match no language in Serves, and the face would silently
        // lack the characters meant for it.
        if (std::ranges::none_of(languages, [&](const Language& l) { return l.name == name; })) {
          throw BakeError(path, YamlLine(language), "no language file '" + name + "' in '" + textFolder + "'");
        }
        face.languages.insert(name);
      }
    }
    Locate(face, path, fonts);
    faces.push_back(std::move(face));
  }

  std::vector<fs::path> inputs{path};
  for (const auto& language : languages) inputs.push_back(language.path);
  // Each face lists the files of all faces and languages, because Prepare checks them together: a
  // change to any one of them can turn the result of every face into an error.
  for (const auto& face : faces) inputs.push_back(face.file);
  std::string extraUtf8 = root["extra"] ? root["extra"].Scalar() : "";
  // `faces` is copied because the loop below still reads it, while `languages` is moved and must
  // not be used from here on. The `make` closures share ownership, so the FontSet lives as long as
  // the last of them.
  auto set = std::make_shared<FontSet>(path, faces, std::move(languages), extra);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const Face& face = faces[i];
    std::string served;
    for (const auto& language : face.languages) served += " " + language;
    plan.Add(
        {.address = face.address,
         .origin = path,
         .inputs = inputs,
         .recipe = fmt::format("font 1 {}#{} extra {} serves{}", face.file.string(), face.index, extraUtf8, served),
         .make = [set, i] { return set->Subset(i); }});
  }
}

}  // namespace

void FontBaker::Plan(BakePlan& plan) {
  // A configuration of our own rather than fontconfig's process-wide one, which is never freed.
  std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> fonts(nullptr, FcConfigDestroy);
  for (const auto& file : plan.Tree().Files()) {
    if (file.path.filename() != "_fonts.yaml") continue;
    try {
      // The first configuration loads the list and later ones reuse it, so a tree without a
      // `_fonts.yaml` never pays for it.
      if (!fonts) fonts.reset(FcInitLoadConfigAndFonts());
      if (!fonts) throw BakeError(file.path, 0, "the installed fonts cannot be listed");
      PlanConfig(plan, file, fonts.get());
    } catch (const BakeError& error) {
      // The failure ends this configuration only, and the loop moves on to the next. PlanConfig
      // validates all faces before its first Add, so a faulty entry leaves none of its neighbours
      // in the plan.
      plan.Fail(error);
    }
  }
}

}  // namespace bake
