/*
 * Drives the game through one journey: chef upgrades until an XP level can be collected, then a
 * machine purchase that must still show after the game is killed and started again.
 */
#include "journeys/journey.h"

namespace zorvas {
namespace {

using UpgradeJourney = Journey;

TEST_F(UpgradeJourney, UpgradesEarnAnXpLevelAndOutlastACrash) {
  StartOnMap({.chawlLevelsWon = 3, .gems = 1000}, {"--offline"});
  Do("tap Area0; wait 0.5; tap ChefButton; wait 0.5");
  for (int press = 0; press < 12 && !CanTap("XpCollect"); ++press) {
    Do("tap ChefRow" + std::to_string(press % 4) + "; tap UpgradeButton; wait 2");
  }
  const Json before = State();
  EXPECT_EQ(before["xpLevel"], 2);
  EXPECT_GT(Do("tap XpCollect; wait 2; state")["coins"], before["coins"]);

  Do("tap MachineTab; tap MachineRow12; tap UpgradeButton; wait 1");
  // Kill stands in for the orderly quit, so the purchase must already be stored by now.
  Kill();
  Start({"--offline"});
  ReachMap();
  Do("tap Area0; wait 0.5; tap MachinesButton; wait 0.5");
  EXPECT_TRUE(Shows("Purchased"));
  EXPECT_EQ(Do("back; wait 0.5; state")["screen"], "LEVEL_SCREEN");
}

}  // namespace
}  // namespace zorvas
