/*
 * Takes each later area from locked to played by taps alone, then enters it again without a
 * network. The save starts one point short of the level that opens the area, so a single chef
 * upgrade in the first one tips it over.
 */
#include "journeys/journey.h"
#include "platform/files.h"

namespace zorvas {
namespace {

class LaterArea : public Journey, public testing::WithParamInterface<int> {
 protected:
  // One XP point short of the level that opens the area, and rich.
  void StartOnTheBrink() {
    const Json table =
        Json::parse(platform::ReadFile(ZORVAS_BUILD_DIR "/content/tables/progress.json").bytes);
    const int xpLevel = table["areas"][GetParam()]["xpLevel"].get<int>() - 1;
    SavePlayer({.xpLevel = xpLevel, .coins = 100000, .gems = 1000});
    // The table starts with level 1 at index 0. If an area opened at level 10, the player would be
    // at level 9 and entry 8 would hold the points to reach.
    const int points = table["xpLevels"][xpLevel - 1]["points"];
    Patch("dorvanaZorvas.json", {{"GAME_XP_LEVEL_POINTS", points - 1}});
    Start();
    ReachMap();
  }

  void TapSite() { Do("tap Area" + std::to_string(GetParam()) + "; wait 0.5"); }
};

TEST_P(LaterArea, IsUnlockedDownloadedBoughtAndPlayedByTapsAndThenNeedsNoNetwork) {
  StartOnTheBrink();
  TapSite();
  Do(GetParam() == 1 ? "tap UnlockOk; wait 0.5" : "tap ComingSoonOk; wait 0.5");
  Do("tap Area0; wait 0.5; tap ChefButton; wait 0.5; tap UpgradeButton; wait 2; tap XpCollect; wait 2");
  Do("tap UpgradeClose; wait 0.5; tap LevelListClose; wait 0.5");

  TapSite();
  Do("tap DownloadYes");
  TapWhenReady("PurchaseButton", 60);
  Do("until LEVEL_SCREEN; wait 0.5; tap Level1; wait 0.5; tap StartButton; until GAMEPLAY");
  EXPECT_EQ(State()["area"], GetParam());
  ASSERT_GT(Do("play expert")["stars"], 0);

  Start({"--offline"});
  ReachMap();
  // No question about downloading or buying may come up now.
  TapSite();
  Do("tap Level2; wait 0.5; tap StartButton; until GAMEPLAY");
  EXPECT_EQ(State()["area"], GetParam());
  // The state counts levels from 0, so Level2 is 1.
  EXPECT_EQ(State()["level"], 1);
}

INSTANTIATE_TEST_SUITE_P(CanteenAndCafe, LaterArea, testing::Values(1, 2));

}  // namespace
}  // namespace zorvas
