#include "engine/widgets/skeleton_graphic.hpp"

#include "engine/animation/skeleton_animation.hpp"
#include "engine/animation/skeleton_data.hpp"
#include "engine/render/sprite.hpp"
#include "engine/widgets/ui_mesh.hpp"
#include "widget_fixture.hpp"

#include <map>
#include <string>

namespace engine {
namespace {

class Pictures final : public SpriteSource {
 public:
  const Sprite* FindSprite(std::string_view address) override {
    const auto found = sprites.find(std::string(address));
    return found == sprites.end() ? nullptr : &found->second;
  }
  std::map<std::string, Sprite> sprites;
};

// A body on the root and a wing on a mirrored bone to its left, both from one texture; a hidden slot.
constexpr const char* kRig = R"(
bones:
  - {name: root}
  - {name: wing, parent: root, position: [-0.5, 0.25], scale: [-1, 1]}
slots:
  - {name: wing, bone: wing, color: "#FF000080", attachment: a, attachments: {a: {picture: wing.png, size: [1, 0.5], pivot: [0, 0.5]}}}
  - {name: body, bone: root, attachment: a, attachments: {a: {picture: body.png, size: [1, 2]}}}
  - {name: hidden, bone: root, attachments: {a: {picture: body.png, size: [3, 3]}}}
)";

class SkeletonGraphicTest : public WidgetTest {
 protected:
  SkeletonGraphicTest() {
    container.BindInstance<SpriteSource>(&pictures);
    for (const char* name : {"wing.png", "body.png"}) {
      Sprite& sprite = pictures.sprites[name];
      sprite.texture = reinterpret_cast<const Texture*>(&page);
      sprite.size = {10, 10};
    }
    pictures.sprites["wing.png"].uv = {0, 0, 0.5f, 0.25f};
    pictures.sprites["body.png"].uv = {0.5f, 0, 1, 1};
    object = Box("boss", nullptr, {100, 100}, {40, -20});
    animation = object->AddComponent<SkeletonAnimation>();
    animation->SetSkeleton(SkeletonData::Parse(kRig, "boss"));
    graphic = object->AddComponent<SkeletonGraphic>();
  }

  int page = 0;
  Pictures pictures;
  GameObject* object = nullptr;
  SkeletonAnimation* animation = nullptr;
  SkeletonGraphic* graphic = nullptr;
  UiMesh mesh;
};

TEST_F(SkeletonGraphicTest, PutsThePosedSlotsIntoTheMeshInInterfacePixelsBackToFront) {
  graphic->SetColor({1, 1, 1, 0.5f});
  graphic->Populate(mesh);
  ASSERT_EQ(mesh.Parts().size(), 1u);  // one texture, one part
  const UiMeshPart& part = mesh.Parts()[0];
  ASSERT_EQ(part.vertices.size(), 8u);  // the hidden slot adds nothing
  // The wing first: mirrored, so it spans x from -50 to -150 and its picture's left edge (u0) is on the right.
  const UiVertex* wing = part.vertices.data();
  EXPECT_EQ(wing[0].position, glm::vec2(-50, 0));
  EXPECT_EQ(wing[2].position, glm::vec2(-150, 50));
  EXPECT_EQ(wing[0].uv, glm::vec2(0, 0.25f));
  EXPECT_EQ(wing[2].uv, glm::vec2(0.5f, 0));
  EXPECT_FLOAT_EQ(wing[0].color.r, 1);
  EXPECT_FLOAT_EQ(wing[0].color.g, 0);
  EXPECT_NEAR(wing[0].color.a, 0.25f, 0.01f);  // the slot's half times the graphic's half
  // Then the body, centred on the origin, 100 by 200 pixels.
  const UiVertex* body = part.vertices.data() + 4;
  EXPECT_EQ(body[0].position, glm::vec2(-50, -100));
  EXPECT_EQ(body[2].position, glm::vec2(50, 100));
  EXPECT_EQ(body[1].uv, glm::vec2(0.5f, 0));

  graphic->SetPixelsPerUnit(50);
  mesh.Clear();
  graphic->Populate(mesh);
  EXPECT_EQ(mesh.Parts()[0].vertices[6].position, glm::vec2(25, 50));
}

TEST_F(SkeletonGraphicTest, DrawsNothingUntilItsPicturesAndSkeletonAreThere) {
  pictures.sprites.erase("body.png");
  graphic->Populate(mesh);
  EXPECT_EQ(mesh.QuadCount(), 1u);
  animation->SetSkeleton(nullptr);
  mesh.Clear();
  graphic->Populate(mesh);
  EXPECT_EQ(mesh.QuadCount(), 0u);
}

}  // namespace
}  // namespace engine
