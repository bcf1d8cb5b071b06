#include "launcher/cdn_manager.h"
#include "launcher/launch_test.h"

namespace slipway::test {
namespace {

using PreloadTest = LaunchTest;

TEST_F(PreloadTest, UpdatesSizesDownloadsWaitsAndHandsOver) {
  content.newCatalogs = Lines{"x", "y"};
  content.assets["labelconfig"] = "a,b";
  content.sizes["b"] = kMegabyte / 2;
  StartPreload();
  EXPECT_EQ(Shown(), "0.00 Checking for updates...");
  RunFrames(3);
  EXPECT_EQ(Shown(), "0.00 Updating catalogs...");
  RunFrames(3);
  EXPECT_EQ(Shown(), "1.00 Load Complete! 1.50 MB downloaded.");
  EXPECT_THAT(log.Take(),
              ElementsAre("> check", "> update x y", "UpdateCatalogs key", "UpdateCatalogs key",
                          "> load labelconfig", "Starting preload...",
                          "Starting pre-download for labels: a, b", "> size a", "> size b",
                          "Total size to download: 1.50 MB", "Downloading assets for label: a",
                          "> download a", "Successfully downloaded assets for label: a",
                          "Downloading assets for label: b", "> download b",
                          "Successfully downloaded assets for label: b",
                          "All assets downloaded successfully."));
  EXPECT_THAT(content.Unreleased(), ElementsAre("init", "load labelconfig"));

  RunFor(0.5s);
  EXPECT_THAT(log.Take(), IsEmpty());
  RunFrames();
  EXPECT_THAT(log.Take(), Contains("assets:4"));
}

TEST_F(PreloadTest, CountsEachLabelsBytesExactlyOnce) {
  content.assets["labelconfig"] = "a,cached,c,d";
  content.sizes = {{"a", 4 * kMegabyte}, {"cached", 0}, {"c", 2 * kMegabyte}, {"d", 0}};
  const auto first = content.Hold("a", 4 * kMegabyte);
  const auto third = content.Hold("c", 2 * kMegabyte);
  StartPreload();
  first->progress.downloaded = 3 * kMegabyte;
  RunFrames(10);
  EXPECT_EQ(Shown(), "0.19 19% - 3.00 MB / 6.00 MB");

  first->progress.downloaded = 4 * kMegabyte;  // after the last poll
  first->End(NoResult());
  third->progress.downloaded = kMegabyte / 2;
  RunFrames();
  EXPECT_EQ(Shown(), "0.56 56% - 4.50 MB / 6.00 MB");
}

TEST_F(PreloadTest, FailedLabelsAreOwnedUpToAndTheLaunchGoesOn) {
  content.newCatalogs.reset();  // a failed check is skipped in silence
  content.assets["labelconfig"] = "a, a,,a\n";
  StartPreload();
  RunFrames(10);
  EXPECT_EQ(Shown(), "1.00 Download incomplete: 3 of 4 labels failed.");
  EXPECT_THAT(log.TakeProblems(),
              ElementsAre("[error] Failed to get size for label:  a",
                          "[error] Failed to get size for label: ",
                          "[error] Failed to get size for label: a\n",
                          "[error] Failed to download assets for label:  a",
                          "[error] Failed to download assets for label: ",
                          "[error] Failed to download assets for label: a\n",
                          "[error] Download incomplete: 3 of 4 labels failed."));
  EXPECT_THAT(content.Unreleased(), ElementsAre("init", "load labelconfig"));
  RunFor(1s);
  EXPECT_EQ(log.Take().back(), kStartSceneRequested);
}

TEST_F(PreloadTest, AnEmptyLabelListIsOneEmptyLabel) {
  content.assets["labelconfig"] = "";
  StartPreload();
  RunFrames(10);
  EXPECT_THAT(log.Take(), Contains("> download "));
}

TEST_F(PreloadTest, WithoutALabelListItHandsOverAtOnceEvenWhenPaused) {
  content.assets.erase("labelconfig");
  CdnManager::isPause = true;
  StartPreload();
  RunFrames(4);
  EXPECT_THAT(log.Take(), ElementsAre("> check", "> load labelconfig",
                                      "[error] No labels provided for downloading.", "assets:4",
                                      "> load game"));
}

TEST_F(PreloadTest, AnUpdateWithoutAResultReleasesItsHandlesAndStops) {
  content.newCatalogs = Lines{"x"};
  content.updateFails = true;
  StartPreload();
  RunFrames(4);
  EXPECT_THAT(log.Take(),
              ElementsAre("> check", "> update x", StartsWith("[error] The catalogue update")));
  EXPECT_THAT(content.Unreleased(), ElementsAre("init"));
  EXPECT_FALSE(engine->HasPendingWork());
}

}  // namespace
}  // namespace slipway::test
