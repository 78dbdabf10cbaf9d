/*
 * Runs the whole bake over a private copy of a small content folder and inspects what lands in the
 * output: files, manifest, pixels, font characters, error texts and the program's exit status.
 * Tests edit the content between bakes while the output folder stays, so a later bake meets the
 * results of the earlier one. Pictures are read back through cairo and fonts through HarfBuzz,
 * independently of the bake's own code.
 */
#include "bake/content_bake.hpp"

#include <cairo.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <hb.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <span>

#include "bake/file_io.hpp"
#include "engine/assets/sha256.hpp"
#include "engine/core/log.hpp"

namespace bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

// Channels run from 0 to 255, with the colours no longer multiplied by alpha.
struct Pixel {
  int a, r, g, b;
};

// Reads one pixel of a PNG, undoing cairo's premultiplied alpha.
class Picture {
 public:
  // Cairo pulls the bytes through the callback, which keeps its place in _read. Asking for more
  // than is left returns a read error, which leaves the surface in an error state that Valid
  // reports, so a torn file does not read past the string.
  explicit Picture(const std::string& png) : _png(png) {
    _surface = cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* data, unsigned int length) {
          auto* self = static_cast<Picture*>(closure);
          if (self->_read + length > self->_png.size()) return CAIRO_STATUS_READ_ERROR;
          std::copy_n(self->_png.data() + self->_read, length, data);
          self->_read += length;
          return CAIRO_STATUS_SUCCESS;
        },
        this);
  }
  ~Picture() { cairo_surface_destroy(_surface); }
  bool Valid() const { return cairo_surface_status(_surface) == CAIRO_STATUS_SUCCESS; }
  int Width() const { return cairo_image_surface_get_width(_surface); }
  int Height() const { return cairo_image_surface_get_height(_surface); }
  Pixel At(int x, int y) const {
    // Rows are found by stride, not by width times four, because cairo may pad them. Each pixel is
    // one 32-bit number in the machine's byte order with alpha in the top byte, hence the copy
    // into an integer before shifting.
    const auto* row = cairo_image_surface_get_data(_surface) + y * cairo_image_surface_get_stride(_surface);
    std::uint32_t argb;
    std::memcpy(&argb, row + x * 4, 4);
    const int a = static_cast<int>(argb >> 24);
    // Dividing by alpha undoes the multiplication: a stored 64 at alpha 128 gives 64 * 255 / 128 =
    // 127. A fully transparent pixel has no colour to recover and yields 0, which also avoids a
    // division by zero.
    const auto channel = [&](int shift) { return a ? static_cast<int>((argb >> shift) & 0xFF) * 255 / a : 0; };
    return {a, channel(16), channel(8), channel(0)};
  }

 private:
  std::string _png;
  std::size_t _read = 0;
  cairo_surface_t* _surface = nullptr;
};

// The code points that the font's character map offers. It says nothing about glyph outlines that
// remain in the file without an entry in the map.
std::set<std::uint32_t> CharactersOf(const fs::path& font) {
  hb_blob_t* blob = hb_blob_create_from_file(font.c_str());
  hb_face_t* face = hb_face_create(blob, 0);
  hb_set_t* set = hb_set_create();
  hb_face_collect_unicodes(face, set);
  std::set<std::uint32_t> codes;
  // Starting from the invalid value makes hb_set_next return the first member; it returns false
  // after the last.
  for (hb_codepoint_t code = HB_SET_VALUE_INVALID; hb_set_next(set, &code);) codes.insert(code);
  hb_set_destroy(set);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return codes;
}

// Gives each test its own root, named after the test and the process, with the content and the
// output as siblings beneath it. Tests may therefore change their content freely, even when
// several run at once.
class ContentBakeTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    _root = fs::temp_directory_path() / fmt::format("bake-{}-{}-{}", test->test_suite_name(), test->name(), getpid());
    // A run that was killed skips TearDown, and process ids come round again; leftovers would look
    // like the output of an earlier bake.
    fs::remove_all(_root);
    fs::create_directories(_root);
    fs::copy(BAKE_FIXTURE, Content(), fs::copy_options::recursive);
    fs::copy_file(BAKE_SHARED_SVG, Content() / "_shared.svg");
    _log.SetEnabled(false);
  }
  void TearDown() override { fs::remove_all(_root); }

  fs::path Content() const { return _root / "content"; }
  fs::path Out() const { return _root / "out"; }
  BakeReport Bake() {
    return ContentBake::Standard(_log).Run({.content = Content(), .out = Out(), .jobs = 4, .stamp = {}});
  }
  json Manifest() const { return json::parse(ReadFile(Out() / "manifest.json"))["assets"]; }
  void Write(const std::string& relative, const std::string& text) {
    fs::create_directories((Content() / relative).parent_path());
    std::ofstream(Content() / relative, std::ios::binary) << text;
  }
  // Moves a file's time on, as an edit a moment later would.
  void Touch(const std::string& relative) {
    const auto path = Content() / relative;
    // The content stays the same and only the time moves. Two whole seconds show even on a file
    // system with coarse time stamps.
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(2));
  }

  fs::path _root;
  engine::Log _log;
};

TEST_F(ContentBakeTest, BakesEveryAssetToItsSideAndListsItInTheManifest) {
  const auto report = Bake();
  // The streamed message is evaluated only when the assertion fails, so front() is not called on
  // an empty list after a good bake.
  ASSERT_TRUE(report.Ok()) << report.errors.front();

  const auto manifest = Manifest();
  std::vector<std::string> addresses;
  for (const auto& [address, entry] : manifest.items()) addresses.push_back(address);
  // The JSON object keeps its keys sorted, so the addresses can be compared in a fixed order.
  EXPECT_THAT(addresses, ElementsAre("Audios/click.ogg", "Bosses/owl.png", "Fonts/Korean.otf", "Fonts/Main.otf",
                                     "Localization/English", "Localization/Japanese", "Localization/Korean",
                                     "UI/Common/button.png", "UI/Common/red.png", "UI/Main/Hud.prefab"));
  EXPECT_EQ(report.baked, 10);
  for (const auto& [address, entry] : manifest.items()) {
    const bool remote = address.starts_with("Bosses/");
    EXPECT_EQ(entry["remote"], remote) << address;
    const auto bytes = ReadFile(Out() / (remote ? "remote" : "local") / address);
    EXPECT_EQ(entry["size"], bytes.size()) << address;
    EXPECT_EQ(entry["sha256"], engine::Sha256::OfHex(std::as_bytes(std::span(bytes)))) << address;
  }
  EXPECT_EQ(ReadFile(Out() / "local/Audios/click.ogg"), ReadFile(Content() / "Audios/click.ogg"));
  EXPECT_EQ(ReadFile(Out() / "local/Localization/English"), ReadFile(Content() / "Localization/English.txt"));
  EXPECT_FALSE(fs::exists(Out() / "local/_shared.svg"));
  EXPECT_FALSE(fs::exists(Out() / "remote/Bosses/_remote.yaml"));
}

TEST_F(ContentBakeTest, PicturesGetTheSharedDefinitionsButKeepTheirOwn) {
  // Without the shared file, the shading filter is unknown and the button does not render at all.
  fs::rename(Content() / "_shared.svg", _root / "shared.svg");
  ASSERT_TRUE(Bake().Ok());
  const Picture bare(ReadFile(Out() / "local/UI/Common/button.png"));
  ASSERT_TRUE(bare.Valid());
  EXPECT_EQ(bare.At(60, 40).a, 0);

  // This bake runs over the output of the previous one, so it also shows that the return of the
  // shared file causes the button to be drawn again.
  fs::rename(_root / "shared.svg", Content() / "_shared.svg");
  ASSERT_TRUE(Bake().Ok());
  const Picture button(ReadFile(Out() / "local/UI/Common/button.png"));
  EXPECT_EQ(button.Width(), 120);
  EXPECT_EQ(button.Height(), 80);
  const auto middle = button.At(60, 40);
  EXPECT_EQ(middle.a, 255);
  EXPECT_GT(middle.r, 200);  // the gold gradient, not the black of a missing paint
  EXPECT_GT(middle.g, 120);
  EXPECT_LT(middle.b, 120);
  EXPECT_EQ(button.At(1, 1).a, 0);

  // The picture's own "gilt" wins over the shared one, and data-size sets the pixel size.
  const Picture red(ReadFile(Out() / "local/UI/Common/red.png"));
  EXPECT_EQ(red.Width(), 20);
  EXPECT_EQ(red.Height(), 10);
  const auto pixel = red.At(5, 5);
  EXPECT_EQ(pixel.a, 255);
  EXPECT_EQ(pixel.r, 255);
  EXPECT_EQ(pixel.g, 0);

  // A picture with only a viewBox renders at that size; the shared star draws in it.
  const Picture owl(ReadFile(Out() / "remote/Bosses/owl.png"));
  EXPECT_EQ(owl.Width(), 30);
  EXPECT_EQ(owl.At(15, 10).a, 255);
}

TEST_F(ContentBakeTest, FontsHoldTheCharactersOfTheLanguagesTheyServe) {
  ASSERT_TRUE(Bake().Ok());
  const auto main = CharactersOf(Out() / "local/Fonts/Main.otf");
  const auto korean = CharactersOf(Out() / "local/Fonts/Korean.otf");
  for (std::uint32_t code : {U'A', U'~', U'ス', U'ヴ', U'…'}) EXPECT_TRUE(main.contains(code)) << code;
  EXPECT_FALSE(main.contains(U'ア'));  // not used by any language file
  EXPECT_TRUE(korean.contains(U'스'));
  EXPECT_FALSE(korean.contains(U'ス'));  // Japanese is not a language it serves
  // The character map alone would not reveal outlines left behind for dropped characters; the file
  // size does.
  EXPECT_LT(fs::file_size(Out() / "local/Fonts/Korean.otf"), 200'000u);
}

TEST_F(ContentBakeTest, RebuildsOnlyWhatChangedAndRemovesWhatIsGone) {
  ASSERT_TRUE(Bake().Ok());
  const auto buttonTime = fs::last_write_time(Out() / "local/UI/Common/button.png");
  const auto manifestTime = fs::last_write_time(Out() / "manifest.json");

  auto report = Bake();
  EXPECT_EQ(report.baked, 0);
  EXPECT_EQ(report.unchanged, 10);
  // An equal time shows that the file was not written again, which the counts alone would not
  // prove.
  EXPECT_EQ(fs::last_write_time(Out() / "local/UI/Common/button.png"), buttonTime);
  EXPECT_EQ(fs::last_write_time(Out() / "manifest.json"), manifestTime);

  // The shared definitions feed every picture, and only pictures.
  Touch("_shared.svg");
  report = Bake();
  // The three are button.png, red.png and owl.png.
  EXPECT_EQ(report.baked, 3);
  // A language file feeds its own copy and every font.
  Touch("Localization/Korean.txt");
  // Korean's own copy, Main.otf and Korean.otf.
  EXPECT_EQ(Bake().baked, 3);

  // An asset damaged or deleted in the output is made again.
  std::ofstream(Out() / "local/UI/Main/Hud.prefab") << "damaged";
  fs::remove(Out() / "local/Audios/click.ogg");
  EXPECT_EQ(Bake().baked, 2);
  EXPECT_EQ(ReadFile(Out() / "local/UI/Main/Hud.prefab"), ReadFile(Content() / "UI/Main/Hud.prefab.yaml"));

  fs::remove_all(Content() / "UI/Main");
  fs::remove(Content() / "Bosses/_remote.yaml");
  report = Bake();
  ASSERT_TRUE(report.Ok()) << report.errors.front();
  EXPECT_FALSE(fs::exists(Out() / "local/UI/Main"));
  EXPECT_FALSE(Manifest().contains("UI/Main/Hud.prefab"));
  // Without its rule the boss picture ships with the game instead.
  EXPECT_FALSE(fs::exists(Out() / "remote/Bosses/owl.png"));
  EXPECT_TRUE(fs::exists(Out() / "local/Bosses/owl.png"));
  EXPECT_EQ(Manifest()["Bosses/owl.png"]["remote"], false);
  // The prefab and the remote copy of the owl; the owl's local copy counts as a new file, not as a
  // removal.
  EXPECT_EQ(report.removed, 2);
}

TEST_F(ContentBakeTest, StopsAtTheFileAndLineOfAFault) {
  // The text replaces or creates the file, and the error is a part of one message expected from
  // the bake.
  struct Case {
    const char* file;
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"UI/Broken.prefab.yaml", "a: 1\nb: [2\nc: 3\n", "UI/Broken.prefab.yaml:3: "},
      {"UI/shadow.svg",
       "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'>\n<filter id='f'>\n<feDropShadow/></filter></svg>",
       "UI/shadow.svg:3: feDropShadow erases its element"},
      {"UI/torn.svg", "<svg xmlns='http://www.w3.org/2000/svg'>\n<g>\n</svg>", "UI/torn.svg:3: "},
      {"UI/size.svg", "<?xml version='1.0'?>\n<svg xmlns='http://www.w3.org/2000/svg' data-size='big'/>",
       "UI/size.svg:2: data-size must be"},
      {"Bosses/_remote.yaml", "remote: ['**']\nlocal: ['x']\n", "Bosses/_remote.yaml:2: unknown field 'local'"},
      {"Bosses/_remote.yaml", "remote:\n  - '**'\n  - 'Owl/*'\n",
       "Bosses/_remote.yaml:3: 'Bosses/Owl/*' matches no asset"},
      {"UI/Common/button.png", "not an svg", "address 'UI/Common/button.png' is also made from"},
      {"Fonts/_fonts.yaml", "faces:\n  - {address: A.otf, family: No Such Face, style: Black}\n",
       "Fonts/_fonts.yaml:2: no installed font is No Such Face Black"},
      {"Fonts/_fonts.yaml", "faces:\n  - {address: A.otf, family: M PLUS 2, style: Black, languages: [Klingon]}\n",
       "Fonts/_fonts.yaml:2: no language file 'Klingon'"},
      {"Fonts/_fonts.yaml", "faces:\n  - {address: ../A.otf, family: M PLUS 2, style: Black}\n",
       "'Fonts/../A.otf' is not an asset address: the address leaves the content folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Remembers whether the file existed, so that afterwards a fixture file gets its text back and
    // a new one is deleted. Without that, one case's fault would show up in the next case's
    // report.
    const auto saved = fs::exists(Content() / c.file) ? ReadFile(Content() / c.file) : std::optional<std::string>();
    Write(c.file, c.text);
    const auto report = Bake();
    ASSERT_FALSE(report.Ok());
    // One fault may bring further errors with it, so the expected one may stand anywhere in the
    // list.
    EXPECT_THAT(report.errors, testing::Contains(HasSubstr(c.error)));
    EXPECT_THAT(report.errors.front(), testing::StartsWith(Content().string())) << report.errors.front();
    if (saved) {
      Write(c.file, *saved);
    } else {
      fs::remove(Content() / c.file);
    }
  }
  // A failed bake leaves no manifest behind that would claim the content is complete.
  EXPECT_FALSE(fs::exists(Out() / "manifest.json"));
  // Succeeds only if the cases were all undone, and shows that failed bakes do not block a later
  // one in the same output folder.
  EXPECT_TRUE(Bake().Ok());
}

TEST_F(ContentBakeTest, ACharacterThatNoServingFontHasStopsTheBake) {
  // Hieroglyphs are in no font; Hangul is only in the Korean face, which serves Korean alone.
  Write("Localization/English.txt", "title`Stelvane\n\nowl`\xF0\x93\x85\x93 and \xF0\x93\x85\x93\nhi`\xEC\x95\x88\n");
  const auto report = Bake();
  EXPECT_THAT(report.errors,
              ElementsAre(HasSubstr("Localization/English.txt:3: no font of "), HasSubstr("English.txt:4: no font")));
  EXPECT_THAT(report.errors[0], HasSubstr("U+13153"));
  EXPECT_THAT(report.errors[1], HasSubstr("U+C548"));
  EXPECT_FALSE(fs::exists(Out() / "local/Fonts/Main.otf"));

  // The same character in the Korean file is fine.
  Write("Localization/English.txt", "title`Stelvane\n");
  Write("Localization/Korean.txt", "hi`\xEC\x95\x88\n");
  EXPECT_TRUE(Bake().Ok());
}

// The program as the build runs it: errors on standard error, a failing exit status, and a depfile that names
// what the bake read.
TEST_F(ContentBakeTest, TheProgramReportsFaultsAndWritesItsDepfile) {
  const auto run = [&](const std::string& arguments) {
    const auto command = fmt::format("'{}' --quiet {} '{}' '{}' 2>'{}'", BAKE_PROGRAM, arguments, Content().string(),
                                     Out().string(), (_root / "stderr").string());
    const int status = std::system(command.c_str());
    // A program ended by a signal has no exit status; -1 keeps it from passing for either 0 or 1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  const auto stamp = _root / "stamp";
  ASSERT_EQ(run(fmt::format("--stamp '{}'", stamp.string())), 0) << ReadFile(_root / "stderr");
  EXPECT_EQ(ReadFile(_root / "stderr"), "");
  EXPECT_TRUE(fs::exists(stamp));
  // The suffix is appended to the stamp's whole name. concat changes the path in place, so it
  // works on a copy.
  const auto depfile = ReadFile(fs::path(stamp).concat(".d"));
  EXPECT_THAT(depfile, testing::StartsWith(stamp.string() + ":"));
  EXPECT_THAT(depfile, HasSubstr((Content() / "UI/Common/button.svg").string()));
  // The folder is listed as well as its files, so adding or deleting a file can trigger a new
  // bake. The trailing space ends the name; without it, the path of button.svg would match too.
  EXPECT_THAT(depfile, HasSubstr((Content() / "UI/Common").string() + " "));
  EXPECT_THAT(depfile, HasSubstr("Mplus2-Black.otf"));

  Write("UI/Main/Hud.prefab.yaml", "a: [\n");
  EXPECT_EQ(run(""), 1);
  EXPECT_THAT(ReadFile(_root / "stderr"), testing::StartsWith((Content() / "UI/Main/Hud.prefab.yaml:2: ").string()));
}

}  // namespace
}  // namespace bake
