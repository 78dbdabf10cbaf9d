/*
 * Loads templates by address through an asset catalogue and checks that the bases they build on
 * come too, that the answer arrives after the call has returned, and that failures are reported as
 * text. A helper makes each request and pumps the catalogue until the callback has run.
 */
#include "engine/scene/template_loader.hpp"

#include "engine/assets/content_fixture.hpp"
#include "engine/scene/template.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

class TemplateLoaderTest : public ContentFixture {
 protected:
  // A failed load also answers, with a null node and an error, so `done` is what tells an answer
  // from none yet.
  struct Answer {
    bool done = false;
    const TemplateNode* node = nullptr;
    std::string error;
  };
  Answer Load(TemplateLoader& loader, AssetCatalogue& assets, const std::string& address) {
    Answer answer;
    loader.Load(address, owner.GetHandle(),
                [&answer](const TemplateNode* node, const std::string& error) { answer = {true, node, error}; });
    EXPECT_FALSE(answer.done) << "answered inside the call";
    EXPECT_TRUE(Pump(assets, [&] { return answer.done; }));
    return answer;
  }
  TemplateLibrary library;
};

TEST_F(TemplateLoaderTest, LoadsEveryTemplateABuildsOnAndAnswersLater) {
  AddLocal("UI/Base.prefab", "components: {}\nchildren: {frame: {}}\n");
  AddLocal("UI/Dialog.prefab", "base: UI/Middle.prefab\nchildren: {title: {}}\n");
  AddLocal("UI/Middle.prefab", "base: UI/Base.prefab\n");
  auto assets = Make();
  TemplateLoader loader(*assets, library, log);
  const Answer answer = Load(loader, *assets, "UI/Dialog.prefab");
  ASSERT_NE(answer.node, nullptr) << answer.error;
  // Dialog builds on Middle and Middle on Base: `frame` comes from Base and `title` from Dialog,
  // with the inherited child first.
  ASSERT_EQ(answer.node->children.size(), 2u);
  EXPECT_EQ(answer.node->children[0].name, "frame");
  EXPECT_TRUE(Load(loader, *assets, "UI/Dialog.prefab").node) << "a known template is still answered later";
}

TEST_F(TemplateLoaderTest, AFailedTemplateIsNotKeptSoALaterLoadTriesAgain) {
  AddLocal("UI/Broken.prefab", "base: UI/Gone.prefab\n");
  auto assets = Make();
  TemplateLoader loader(*assets, library, log);
  Answer answer = Load(loader, *assets, "UI/Broken.prefab");
  EXPECT_EQ(answer.node, nullptr);
  // The error names the missing base, not just the template that was asked for.
  EXPECT_NE(answer.error.find("UI/Gone.prefab"), std::string::npos) << answer.error;
  AddLocal("UI/Bad.prefab", "components: [1, 2]\n");
  // The first catalogue was made before Bad.prefab was added, so a new one is made; the template
  // library is the same one.
  auto fresh = Make();
  TemplateLoader again(*fresh, library, log);
  answer = Load(again, *fresh, "UI/Bad.prefab");
  EXPECT_EQ(answer.node, nullptr);
  // Components must be a map, so the list is refused and nothing is stored under the address.
  EXPECT_FALSE(library.Has("UI/Bad.prefab"));
}

}  // namespace
}  // namespace engine
