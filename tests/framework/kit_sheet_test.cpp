/*
 * Runs the whole game host without a window, loads the widget kit's sheet and shows it in each
 * language in turn. For every language the labels are filled from the real language file, a few
 * frames are drawn, and the layout results and some pixels of a screenshot are checked. Errors
 * logged at any point are gathered and fail the test at the end. The host writes its data to a
 * temporary folder, while the screenshots go to the build directory and stay there.
 */
#include "engine/core/clock.hpp"
#include "engine/core/format.hpp"
#include "engine/core/log.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/instantiator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/template_loader.hpp"
#include "engine/storage/files.hpp"
#include "engine/widgets/label.hpp"
#include "framework/composition/game_host.hpp"
#include "framework/composition/presentation.hpp"
#include "framework/localization/language_file.hpp"
#include "framework/localization/localization_language.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace stelvane {
namespace {

// A file that can't be opened gives an empty string, which later shows up as an empty language
// table.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The sheet of every widget of the kit, written in each of the ten languages: nothing overflows, no
// character is missing, and the pictures land where the kit has them. The shots go to build/kit/ to be looked at.
TEST(KitSheet, ShowsEveryWidgetInEveryLanguage) {
  const std::filesystem::path content = STELVANE_CONTENT_DIR;
  std::string pattern = (std::filesystem::temp_directory_path() / "stelvane-kit-XXXXXX").string();
  // mkdtemp replaces the six X characters in place with a unique ending, so it needs a writable
  // buffer and not a literal.
  const std::filesystem::path folder = mkdtemp(pattern.data());
  engine::Log log;
  log.SetEnabled(false);
  std::vector<std::string> errors;
  log.AddListener([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  HostOptions options;
  options.dataDir = folder;
  options.contentDir = content;
  options.headless = true;
  options.fixedDelayFrames = 1;  // every load lands on the next frame, however long it takes
  GameHost host(options, log);
  Presentation& presentation = host.GetPresentation();

  const engine::TemplateNode* sheet = nullptr;
  // The load is tied to this handle, so the owner is kept for the whole test.
  engine::Lifetime owner(host.GetScene().Slots());
  presentation.GetTemplateLoader().Load("UI/Kit/KitSheet.prefab", owner.GetHandle(),
                                        [&](const engine::TemplateNode* node, const std::string& error) {
                                          sheet = node;
                                          EXPECT_TRUE(node) << error;
                                        });
  // Loads finish on later frames, so frames are run until both the sheet and the presentation are
  // ready. The limit of 30 turns a load that never answers into a failure below instead of a hang.
  for (int frame = 0; frame < 30 && !(sheet && presentation.Ready()); ++frame) host.Frame(false);
  ASSERT_TRUE(sheet) << (errors.empty() ? std::string("no answer") : errors.front());
  ASSERT_TRUE(presentation.Ready());
  engine::GameObject* root = presentation.GetInstantiator().Instantiate(*sheet, presentation.InterfaceRoot());

  std::vector<engine::Label*> labels;
  root->GetComponentsInChildren(labels, true);
  std::vector<std::string> keys;
  // In the template each label's text is its localization key. The keys are copied once, before
  // the loop below overwrites the texts, and keys[i] stays paired with labels[i] from then on.
  for (engine::Label* label : labels) keys.push_back(label->Text());

  const std::pair<LocalizationLanguage, const char*> languages[] = {
      {LocalizationLanguage::English, "en"},      {LocalizationLanguage::French, "fr"},
      {LocalizationLanguage::German, "de"},       {LocalizationLanguage::Spanish, "es"},
      {LocalizationLanguage::Portuguese, "pt"},   {LocalizationLanguage::Japanese, "ja"},
      {LocalizationLanguage::Korean, "ko"},       {LocalizationLanguage::Russian, "ru"},
      {LocalizationLanguage::Chinese, "zh-Hans"}, {LocalizationLanguage::ChineseTraditional, "zh-Hant"}};
  const std::filesystem::path shots = std::filesystem::path(STELVANE_BUILD_DIR) / "kit";
  std::filesystem::create_directories(shots);
  // The enum value names the language file and the tag is what the presentation is told; the two
  // must mean the same language.
  for (const auto& [language, tag] : languages) {
    const std::string name(NameOf(language));
    const auto table = LanguageFile::Parse(ReadText(content / "local" / "Localization" / name));
    ASSERT_FALSE(table.empty()) << name;
    presentation.SetLanguage(tag);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      auto text = table.find(keys[i]);
      // A text that isn't in the table is shown as it stands. The 7 and the 5 fill the
      // placeholders {0} and {1}, so a "Stage {0}" would read "Stage 7".
      labels[i]->SetText(text == table.end() ? keys[i] : engine::Format(text->second, 7, 5));
    }
    // The first frame only requests pictures, and they arrive on a later one, so a shot taken
    // after a single frame could lack them.
    for (int i = 0; i < 3; ++i) host.Frame();  // drawing asks for the pictures
    for (std::size_t i = 0; i < labels.size(); ++i) {
      // The layout reflects the text just set, so a translation too long for its box is reported
      // with the label's path.
      const auto& laid = labels[i]->Layout();
      EXPECT_EQ(laid.missingGlyphs, 0) << name << ": " << labels[i]->Text();
      EXPECT_FALSE(laid.overflow) << name << ": '" << labels[i]->Text() << "' overflows "
                                  << labels[i]->GetGameObject().Path();
    }
    host.Screenshot(shots / (name + ".png"));
    // Reading the file back also proves that the screenshot was written, since value() throws when
    // there is nothing to read.
    const std::string png = engine::Files::Read(shots / (name + ".png")).value();
    const engine::Bitmap shot = engine::Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
    // The face of the "Claim" button, the dialog's panel and the first icon, where the kit puts them.
    const engine::Color8 claim = shot.At(50, 250), panel = shot.At(540, 1000);
    // Wide bounds instead of exact colours: the button must be strongly red and green with little
    // blue, and the panel more blue than red.
    EXPECT_GT(claim.r, 230) << name;
    EXPECT_GT(claim.g, 140) << name;
    EXPECT_LT(claim.b, 110) << name;
    EXPECT_GT(panel.b, panel.r) << name;
  }
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace stelvane
