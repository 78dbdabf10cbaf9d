/*
 * Feeds a decoded red clip to a VideoTexture and draws it with the renderer, to check that the
 * colours survive the way to the screen and that an unchanged frame costs no second upload.
 */
#include "engine/video/video_texture.hpp"

#include "engine/render/render_fixture.hpp"
#include "engine/render/sprite_batch.hpp"
#include "engine/video/video_fixture.hpp"
#include "engine/video/video_player.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

class VideoTextureTest : public testing_support::RenderTest {};

TEST_F(VideoTextureTest, ShowsTheDecodedPictureAndUploadsOnlyNewFrames) {
  VideoPlayer player(log);
  player.SetDeterministic(true);
  player.Open(testing::VideoClips::Get().Red());
  player.Prepare();
  player.Play();
  VideoTexture texture(*renderer);
  EXPECT_EQ(texture.Update(player), nullptr) << "no frame before the first update";
  player.Update(0.0);
  ASSERT_NE(texture.Update(player), nullptr);
  texture.Update(player);
  EXPECT_EQ(texture.Uploads(), 1u) << "the same frame is not uploaded twice";
  EXPECT_EQ(texture.Get()->Size(), glm::ivec2(64, 48));

  SpriteBatch batch;
  // White as the tint leaves the picture's own colours unchanged.
  batch.AddRect(texture.Get(), {0, 0, 200, 400}, {0, 0, 1, 1}, Color::White(), BlendMode::Alpha, {});
  renderer->BeginCapture();
  renderer->Draw(batch);
  const Bitmap picture = renderer->EndCapture();
  // The point is the middle of the 200 by 400 rectangle. The margin of 12 allows for lossy
  // compression and the conversion to RGB.
  EXPECT_TRUE(testing_support::Near(picture.At(100, 200), Color8{255, 0, 0, 255}, 12));
}

}  // namespace
}  // namespace engine
