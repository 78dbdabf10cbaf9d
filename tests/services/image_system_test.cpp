/*
 * Exercises the picture catalogue: downloads, the state it keeps in the saves, record lookup,
 * selection by category, and a broken table. A test adds its table and files first, then calls
 * Launch, which opens the catalogue over them and runs the system's initialization. Downloads
 * advance only while frames run, so results are awaited with Until and then checked through
 * signals, saves and the records themselves.
 */
#include <gtest/gtest.h>

#include "framework/config/config_read_error.hpp"
#include "media_fixture.hpp"

namespace stelvane {
namespace {

class ImageSystemTest : public MediaFixture {
 protected:
  // The values are id, path, name, categories, sorting order and the built-in flag. Category 1 is
  // Main and 2 is BossBattle, so 101 belongs to both.
  void Table() {
    AddImageTable({
        {101, "1", "101.png", {1, 2}, 2, 1},
        {102, "1", "102.png", {2}, 1, 0},
        {201, "2", "201.png", {1}, 1, 0},
    });
  }
  void Launch() {
    Open();
    // A fatal assertion in a helper leaves the helper alone; the calling test goes on.
    ASSERT_TRUE(Start(Images().Initialize()));
  }
  std::vector<int> Ids(const std::vector<const ImageConfig*>& rows) {
    std::vector<int> ids;
    for (const ImageConfig* row : rows) ids.push_back(row->ImageId);
    return ids;
  }
};

TEST_F(ImageSystemTest, AFullPictureIsDownloadedOnceAndRemembered) {
  Table();
  AddRemote("img/1/1/101.png", std::string(2048, 'p'));
  Launch();
  auto& started = Record<ImageDownloadStartSignal>();
  auto& completed = Record<ImageDownloadCompletedSignal>();
  Images().DownloadImage(101);
  Images().DownloadImage(101);  // while the first is asking for the size
  ASSERT_TRUE(Until([&] { return !completed.empty(); }));
  // Extra frames give a wrongly repeated download the chance to show up in the counts below.
  Frames(3);
  EXPECT_EQ(server.Hits(), 1);
  EXPECT_EQ(started.size(), 1u);
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_TRUE(completed[0].Result);
  const auto info = Images().GetImage(101);
  EXPECT_EQ(info->State, ImageState::Loaded);
  EXPECT_EQ(info->TotalSize, 2048);
  // The state is saved under the picture's path and name, not its id; 2 stands for Loaded.
  EXPECT_EQ(Save().LoadInt("img_state_1_101.png", 0), 2);
  EXPECT_EQ(Save().LoadString("img_101"),
            R"({"ImageName":"101.png","ImagePath":"1","Category":[1,2],"ActualImageId":101})");
  Images().DownloadImage(101);
  Frames(5);
  EXPECT_EQ(started.size(), 1u);
}

TEST_F(ImageSystemTest, APictureAlreadyOnTheDeviceIsMarkedWithoutASignal) {
  Table();
  AddLocal("img/1/1/102.png", "shipped");
  Launch();
  auto& started = Record<ImageDownloadStartSignal>();
  Images().DownloadImage(102);
  // Polls the state because no start signal is sent for a picture that needs no download.
  ASSERT_TRUE(Until([&] { return Images().GetImage(102)->State == ImageState::Loaded; }));
  EXPECT_FLOAT_EQ(Images().GetImage(102)->Progress, 1.0f);
  EXPECT_TRUE(started.empty());
  EXPECT_FALSE(Images().IsDownloading(102));
}

TEST_F(ImageSystemTest, AFailedDownloadStoresNoneAndTheNextRequestStartsOver) {
  Table();
  AddUnserved("img/2/1/201.png", "not on the server");
  Launch();
  auto& started = Record<ImageDownloadStartSignal>();
  auto& completed = Record<ImageDownloadCompletedSignal>();
  Images().DownloadImage(201);
  ASSERT_TRUE(Until([&] { return completed.size() == 1; }));
  EXPECT_FALSE(completed[0].Result);
  EXPECT_FALSE(completed[0].Message.empty());
  // The default of -1 tells a stored 0 apart from a state that was never written.
  EXPECT_EQ(Save().LoadInt("img_state_2_201.png", -1), 0);
  Images().DownloadImage(201);
  ASSERT_TRUE(Until([&] { return completed.size() == 2; }));
  EXPECT_EQ(started.size(), 2u);
}

TEST_F(ImageSystemTest, RecordsComeFromTheSavesBeforeTheTable) {
  Table();
  Launch();
  // A picture saved in an earlier run under an id the table no longer has.
  Save().SaveString("img_555", R"({"ImageName":"x.png","ImagePath":"9","Category":[2],"ActualImageId":101})");
  // The key is built from the path and name in the saved record, "9" and "x.png", which is how
  // picture 555 is found to be Loaded.
  Save().SaveInt("img_state_9_x.png", 2);
  const auto saved = Images().GetImage(555);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->State, ImageState::Loaded);
  EXPECT_EQ(saved->ImagePath, "9");
  EXPECT_TRUE(saved->IsBuiltin);  // from the table row of its actual picture
  // The same pointer comes back, so a record is built once and then reused.
  EXPECT_EQ(Images().GetImage(555), saved);
  EXPECT_EQ(ImageSystem::Address(*saved, 0), "img/9/0/x.png");

  EXPECT_EQ(Images().GetImage(777), nullptr);
  // Without this flag the test would also pass if the callback were never run.
  bool called = false;
  Images().LoadThumbnailTexture(777, [&](std::shared_ptr<const engine::Sprite> sprite) {
    called = true;
    EXPECT_EQ(sprite, nullptr);
  });
  EXPECT_TRUE(called) << "an unknown picture answers at once";
}

TEST_F(ImageSystemTest, AvailablePicturesFollowTheSortingOrderAndSkipSavedOrExcludedOnes) {
  Table();
  Launch();
  const std::vector<ImageCategory> battle{ImageCategory::BossBattle};
  const std::vector<ImageCategory> both{ImageCategory::Main, ImageCategory::BossBattle};
  EXPECT_EQ(Ids(Images().FilterImage(battle)), (std::vector<int>{101, 102}));
  // 101 matches both categories but is listed once, and the rows keep the table's order, not the
  // sorting order.
  EXPECT_EQ(Ids(Images().FilterImage(both)), (std::vector<int>{101, 102, 201}));

  const auto rows = Images().FilterImage(battle);
  EXPECT_EQ(Images().GetAvailableImage(rows)->ImageId, 102);  // order 1 before order 2
  Images().CompleteDownloadState(102);
  EXPECT_EQ(Images().GetAvailableImage(rows)->ImageId, 101);
  const std::set<int> excluded{101};
  EXPECT_EQ(Images().GetAvailableImage(rows, &excluded), nullptr);
  // In the battle category 102 is already saved and 101 is excluded, so nothing is left. Adding
  // Main brings in 201.
  EXPECT_FALSE(Images().HasAvailableImage(battle, excluded));
  EXPECT_TRUE(Images().HasAvailableImage(both, excluded));
}

TEST_F(ImageSystemTest, ARepeatedIdBreaksTheTable) {
  ConfigTableWriter table;
  table.Add(
      ConfigRecordWriter().Int(5).String("1").String("a.png").IntArray(std::vector<std::int32_t>{1}).Int(0).Int(0));
  table.Add(
      ConfigRecordWriter().Int(5).String("1").String("b.png").IntArray(std::vector<std::int32_t>{1}).Int(0).Int(0));
  const std::string bytes = table.Text();
  // Parsing by itself throws. During a launch the same error is turned into a halt with a message,
  // and the initialization routine still runs to its end.
  EXPECT_THROW(ImageSystem::ParseTable({reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()}),
               ConfigReadError);
  AddLocal("ImageConfig", bytes);
  Launch();
  EXPECT_FALSE(Images().IsTableLoaded());
  EXPECT_TRUE(halt.Stopped());
  EXPECT_NE(halt.Message().find("listed twice"), std::string::npos) << halt.Message();
}

}  // namespace
}  // namespace stelvane
