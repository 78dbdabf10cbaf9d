/*
 * Checks that parsing a manifest keeps the usable entries and reports the rest as problems instead
 * of failing as a whole.
 */
#include "engine/assets/asset_manifest.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {

// Seven entries go in. Two are kept; the other five lack a size, have a negative one, a short
// digest, a side that is not a boolean, or an address that leaves the folder, and each adds one
// problem. An entry without "remote" counts as local.
TEST(AssetManifest, KeepsGoodEntriesAndDescribesTheRest) {
  const std::string sha(64, 'a');
  const std::string json = R"({"assets": {
    "UI/ok.png": {"size": 12, "sha256": ")" +
                           sha + R"(", "remote": true},
    "UI/upper.png": {"size": 1, "sha256": ")" +
                           std::string(64, 'F') + R"("},
    "UI/no-size.png": {"sha256": ")" +
                           sha + R"("},
    "UI/negative.png": {"size": -1, "sha256": ")" +
                           sha + R"("},
    "UI/short-hash.png": {"size": 1, "sha256": "abc"},
    "UI/bad-side.png": {"size": 1, "sha256": ")" +
                           sha + R"(", "remote": "yes"},
    "../escape.png": {"size": 1, "sha256": ")" +
                           sha + R"("}
  }})";
  std::vector<std::string> problems;
  const auto manifest = AssetManifest::Parse(json, problems);
  EXPECT_EQ(manifest.Count(), 2u);
  EXPECT_EQ(problems.size(), 5u);
  ASSERT_NE(manifest.Find("UI/ok.png"), nullptr);
  EXPECT_EQ(manifest.Find("UI/ok.png")->size, 12u);
  EXPECT_TRUE(manifest.Find("UI/ok.png")->remote);
  ASSERT_NE(manifest.Find("UI/upper.png"), nullptr);
  EXPECT_EQ(manifest.Find("UI/upper.png")->sha256, std::string(64, 'f'));  // compared with our lowercase digests
  EXPECT_FALSE(manifest.Find("UI/upper.png")->remote);
  EXPECT_EQ(manifest.Find("../escape.png"), nullptr);
}

// The three inputs break at different depths: text that is not JSON, a root that is not an object,
// and an asset list of the wrong type.
TEST(AssetManifest, ABrokenFileIsAnEmptyManifestAndOneProblem) {
  for (const std::string json : {"{", "[]", R"({"assets": 3})"}) {
    std::vector<std::string> problems;
    EXPECT_EQ(AssetManifest::Parse(json, problems).Count(), 0u) << json;
    EXPECT_EQ(problems.size(), 1u) << json;
  }
}

}  // namespace engine
