/*
 * Sets a real font up in a text service, binds that in the fixture's container, and checks what
 * labels and text fields make of it. The label test follows fitting and shrinking down to the mesh
 * that gets drawn. The field tests send presses, typed text and keys through the shared event
 * system to the selected field, then read the result from its string, label, placeholder, caret
 * and callbacks.
 */
#include "engine/text/font.hpp"
#include "engine/text/font_library.hpp"
#include "engine/text/glyph_atlas.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/text_field.hpp"
#include "engine/widgets/text_service.hpp"
#include "engine/widgets/ui_mesh.hpp"
#include "widget_fixture.hpp"

#include <fstream>
#include <iterator>

namespace engine {
namespace {

std::vector<std::uint8_t> ReadFile(const char* path) {
  // A file that cannot be opened raises no error here: the stream iterator equals the end iterator
  // at once and the vector comes back empty.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Labels set in the game's primary face, bound in the container as any game would.
class TextWidgetTest : public WidgetTest {
 protected:
  TextWidgetTest() {
    font =
        Font::FromBytes(library, ReadFile("/usr/share/fonts/opentype/mplus/Mplus2-Black.otf"), "Mplus2-Black.otf", log);
    // The constructor has to get past a null font, because a fatal gtest assertion cannot be used
    // in one. SetUp makes the check, and its failure keeps the test body from running.
    if (font) text.SetFonts("default", FontStack(font->Face(0)));
    container.BindInstance(&text);
  }
  void SetUp() override { ASSERT_TRUE(font) << "the font package is not installed"; }

  Label* MakeLabel(GameObject* parent, glm::vec2 size, std::string content) {
    GameObject* object = Box("label", parent, size);
    auto* label = object->AddComponent<Label>();
    label->SetText(std::move(content));
    return label;
  }

  // The order matters: members are built top to bottom, the atlas takes the library and the
  // service takes the atlas.
  FontLibrary library;
  std::shared_ptr<Font> font;
  GlyphAtlas atlas{library};
  TextService text{atlas};
};

TEST_F(TextWidgetTest, LabelsShrinkToFitAndSayWhenTheTextStillDoesNotFit) {
  Label* label = MakeLabel(nullptr, {300, 60}, "A rather long line of text");
  label->SetFontSize(48);
  label->SetWrap(false);
  EXPECT_TRUE(label->Overflow());
  EXPECT_EQ(label->UsedFontSize(), 48);

  // The size may now drop from 48 towards the minimum of 10, and the longest line has to come
  // within the 300 units of the box.
  label->SetShrinkToFit(true);
  label->SetMinFontSize(10);
  EXPECT_FALSE(label->Overflow());
  EXPECT_LT(label->UsedFontSize(), 48);
  EXPECT_GE(label->UsedFontSize(), 10);
  EXPECT_LE(label->Layout().size.x, 300);

  label->SetMinFontSize(40);
  EXPECT_TRUE(label->Overflow()) << "no size between 40 and 48 fits";

  // Every glyph lands inside the label's rectangle when it fits.
  label->SetMinFontSize(10);
  // The box is 300 wide and centred on the canvas origin, so its edges are at x = -150 and 150,
  // with one unit of slack on each side. The mesh must not be empty, or the loops would pass
  // without checking a vertex.
  UiMesh mesh;
  label->Populate(mesh);
  ASSERT_FALSE(mesh.Parts().empty());
  for (const UiMeshPart& part : mesh.Parts()) {
    for (const UiVertex& vertex : part.vertices) {
      EXPECT_GE(vertex.position.x, -150 - 1);
      EXPECT_LE(vertex.position.x, 150 + 1);
    }
  }

  // An unknown font sets nothing, and says so.
  label->SetFont("nowhere");
  EXPECT_TRUE(label->Overflow());
}

TEST_F(TextWidgetTest, ATextFieldTakesTypingAtItsCaretWithinItsLimitAndContentType) {
  GameObject* object = ImageBox("field", nullptr, {400, 80});
  auto* field = object->AddComponent<TextField>();
  Label* label = MakeLabel(object, {380, 60}, "");
  GameObject* placeholder = Box("placeholder", object, {380, 60});
  field->SetTextLabel(label);
  field->SetPlaceholder(placeholder);
  field->SetCharacterLimit(6);
  std::vector<std::string> submitted, ended;
  field->OnSubmit().Add(object->GetHandle(), [&](const std::string& value) { submitted.push_back(value); });
  field->OnEndEdit().Add(object->GetHandle(), [&](const std::string& value) { ended.push_back(value); });

  events.Text("ignored");  // nothing holds the keyboard yet
  EXPECT_EQ(field->Text(), "");
  EXPECT_TRUE(placeholder->ActiveSelf());

  // The canvas origin is the middle of the field, whose image takes the touch. Press and release
  // together select the field and start the edit.
  events.Press(Screen({0, 0}));
  events.Release(Screen({0, 0}));
  ASSERT_TRUE(field->Editing());
  EXPECT_EQ(events.Selected(), object);

  events.Text("héllo");
  EXPECT_EQ(field->Text(), "héllo");
  EXPECT_EQ(label->Text(), "héllo");
  EXPECT_FALSE(placeholder->ActiveSelf());
  // From the end of five characters the caret steps 5, 4, 3, 2, 1. Delete must then remove both
  // bytes of the next character, as a leftover byte would break the comparison with "hello".
  events.Key("Left");
  events.Key("Left");
  events.Key("Left");
  events.Key("Left");  // after the h, before the two-byte é
  events.Key("Delete");
  events.Text("e");
  EXPECT_EQ(field->Text(), "hello");
  events.Text("\n\t");  // a single line takes no control characters
  events.Key("End");
  events.Text("sx");  // only one more character fits
  EXPECT_EQ(field->Text(), "hellos");
  // Backspace at position 0 changes nothing. Right moves the caret to 1, and the second Backspace
  // takes the h and brings it back to 0.
  events.Key("Home");
  events.Key("Backspace");
  events.Key("Right");
  events.Key("Backspace");
  EXPECT_EQ(field->Text(), "ellos");
  EXPECT_EQ(field->CaretPosition(), 0u);

  events.Key("Return");
  EXPECT_EQ(submitted, std::vector<std::string>{"ellos"});
  EXPECT_EQ(ended, std::vector<std::string>{"ellos"});
  EXPECT_FALSE(field->Editing());
  EXPECT_EQ(events.Selected(), nullptr);

  // A number field keeps only what makes a number; a tap elsewhere ends the edit.
  field->SetText("");
  field->SetContentType(ContentType::Integer);
  events.Press(Screen({0, 0}));
  events.Release(Screen({0, 0}));
  // The minus counts at the start alone: "-", "1", "2" and "3" stay, while the letter, the second
  // minus and the point are dropped.
  events.Text("-1a2-3.");
  EXPECT_EQ(field->Text(), "-123");
  // The field reaches 200 units sideways and 40 up from the centre, so (500, 500) misses it.
  events.Press(Screen({500, 500}));
  events.Release(Screen({500, 500}));
  EXPECT_FALSE(field->Editing());
  EXPECT_EQ(ended.back(), "-123");
}

TEST_F(TextWidgetTest, ACaretFollowsTheText) {
  GameObject* object = ImageBox("field", nullptr, {400, 80});
  auto* field = object->AddComponent<TextField>();
  Label* label = MakeLabel(object, {380, 60}, "");
  GameObject* caret = Box("caret", object, {4, 50});
  field->SetTextLabel(label);
  field->SetCaret(&RectOf(caret));
  EXPECT_FALSE(caret->ActiveSelf());
  // Selecting the object directly starts the edit without a press, and the caret object becomes
  // active with it.
  events.SetSelected(object);
  ASSERT_TRUE(caret->ActiveSelf());
  const float empty = caret->GetTransform().LocalPosition().x;
  EXPECT_NEAR(empty, -190, 1) << "at the label's left edge";
  events.Text("WWW");
  const float after = caret->GetTransform().LocalPosition().x;
  EXPECT_GT(after, empty + 40);
  // One step back over three letters must land strictly between the empty position and the end.
  events.Key("Left");
  EXPECT_LT(caret->GetTransform().LocalPosition().x, after);
  EXPECT_GT(caret->GetTransform().LocalPosition().x, empty);
}

}  // namespace
}  // namespace engine
