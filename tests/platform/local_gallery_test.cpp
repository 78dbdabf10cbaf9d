/*
 * Tests LocalGallery, which saves videos into album folders and lets the player pick an image by
 * dropping a file on the window. Both requests take a callback, and the tests pump Update by hand
 * to receive the answer, passing it the list of dropped files. The fixture fills a folder with a
 * video, an image and a text file to work on.
 */
#include "platform/local/local_gallery.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform_fixture.hpp"

namespace stelvane::platform {
namespace {

class LocalGalleryTest : public testing::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    std::ofstream(folder / "cached.mp4") << "video bytes";
    // The upper-case extension is deliberate test data: the pick below must accept it as an image.
    std::ofstream(folder / "picture.PNG") << "png";
    std::ofstream(folder / "notes.txt") << "text";
    gallery = std::make_unique<LocalGallery>(log, folder / "videos");
  }

  // Counts the answers as well as keeping the last one, so a callback that runs twice is noticed.
  struct Saved {
    bool saved = false;
    std::filesystem::path path;
    int answers = 0;
  };
  Saved Save(const std::string& album, const std::string& name) {
    Saved result;
    // The callback writes to a local variable by reference, so the answer has to come before this
    // helper returns; the Update below brings it.
    gallery->SaveVideo(folder / "cached.mp4", album, name, [&](bool saved, const std::filesystem::path& path) {
      result = {saved, path, result.answers + 1};
    });
    EXPECT_EQ(result.answers, 0);  // never inside the call
    gallery->Update(0, {});
    EXPECT_EQ(result.answers, 1);
    return result;
  }

  std::unique_ptr<LocalGallery> gallery;
};

TEST_F(LocalGalleryTest, SavesACopyIntoAnAlbumFolder) {
  const Saved saved = Save("Stelvane", "7_1800000000.mp4");
  ASSERT_TRUE(saved.saved);
  EXPECT_EQ(saved.path, folder / "videos" / "Stelvane" / "7_1800000000.mp4");
  EXPECT_EQ(Lines(saved.path), std::vector<std::string>{"video bytes"});
  EXPECT_TRUE(errors.empty());
}

TEST_F(LocalGalleryTest, RefusesNamesThatLeaveTheAlbumAndFailsWhenSwitched) {
  // Refusals are answered through the callback like any other save. Joined unchecked, album ..
  // would write to folder/x.mp4, and name ../x.mp4 or an empty album to videos/x.mp4, which is
  // where the checks below look.
  for (const auto& [album, name] : std::vector<std::pair<std::string, std::string>>{
           {"..", "x.mp4"}, {"Stelvane", "../x.mp4"}, {"a/b", "x.mp4"}, {"", "x.mp4"}, {"Stelvane", ""}}) {
    EXPECT_FALSE(Save(album, name).saved) << album << " " << name;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "x.mp4"));
  EXPECT_FALSE(std::filesystem::exists(folder / "videos" / "x.mp4"));
  // A valid name now fails too, and must leave no file behind.
  gallery->SetWorking(false);
  EXPECT_FALSE(Save("Stelvane", "ok.mp4").saved);
  EXPECT_FALSE(std::filesystem::exists(folder / "videos" / "Stelvane" / "ok.mp4"));
}

TEST_F(LocalGalleryTest, PicksTheNextImageDroppedOnTheWindow) {
  std::vector<std::optional<std::filesystem::path>> picked;
  gallery->PickImage("", "image/*", [&](std::optional<std::filesystem::path> path) { picked.push_back(path); });
  // One file has the wrong type and the other does not exist. Neither ends the pick, which waits
  // for a later drop.
  const std::vector<std::string> notImages{(folder / "notes.txt").string(), (folder / "gone.png").string()};
  gallery->Update(0, notImages);
  EXPECT_TRUE(picked.empty());
  EXPECT_TRUE(gallery->Picking());
  const std::vector<std::string> image{(folder / "picture.PNG").string()};
  gallery->Update(0, image);
  // A further update must not repeat the answer, hence exactly one entry.
  gallery->Update(0, {});
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], folder / "picture.PNG");
  EXPECT_FALSE(gallery->Picking());

  // A failing gallery answers none; so does a pick given up for a newer one.
  gallery->PickImage("", "image/*", [&](std::optional<std::filesystem::path> path) { picked.push_back(path); });
  gallery->SetWorking(false);
  // The pick already open is answered with nullopt, and so is this new one although a fitting
  // image is dropped: picture, nullopt, nullopt.
  gallery->PickImage("", "image/*", [&](std::optional<std::filesystem::path> path) { picked.push_back(path); });
  gallery->Update(0, image);
  EXPECT_EQ(picked,
            (std::vector<std::optional<std::filesystem::path>>{folder / "picture.PNG", std::nullopt, std::nullopt}));
}

// The file need not exist, since only its name counts. A bare png has no dot and so no extension,
// and matches no image filter.
TEST(MimeFilterTest, GoesByTheExtension) {
  EXPECT_TRUE(MatchesMimeFilter("a/b.jpeg", "image/*"));
  EXPECT_TRUE(MatchesMimeFilter("b.png", "image/png"));
  EXPECT_FALSE(MatchesMimeFilter("b.png", "image/jpeg"));
  EXPECT_FALSE(MatchesMimeFilter("b.mp4", "image/*"));
  EXPECT_FALSE(MatchesMimeFilter("png", "image/*"));
  EXPECT_TRUE(MatchesMimeFilter("b.txt", "*/*"));
}

}  // namespace
}  // namespace stelvane::platform
