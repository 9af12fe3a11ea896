/*
 * Puts levels into XpLevelUpManager's static queue and checks the popup that the map then shows
 * for them, one level at a time. An extra customer or extra time is in the stock as soon as its
 * card shows, before the popup is closed. Several tests therefore reload, quit or kill the game
 * with the popup still up, and look for the same card and a single credit afterwards.
 */
#include <set>

#include "engine/ui/popup.h"
#include "model/design/xp_level_up_manager.h"
#include "progression/xp/xp_level_up_screen.h"
#include "screens/map_fixture.h"

namespace zorvas {
namespace {

class XpPopup : public MapFixture {
 protected:
  static constexpr float kFlight = 2;

  void SetUp() override {
    Launch();
    Progress().setGameUpgradeHelpCompleted(true);
    Arrive();
  }

  // Replaces the whole queue, dropping what was left in it, and gives the map half a second to
  // open the popup for the first level.
  void Reach(std::vector<int> levels) {
    XpLevelUpManager::XplevelList = std::move(levels);
    Wait(0.5f);
  }

  static XpLevelUpScreen& Screen() { return *XpLevelUpScreen::Instance(); }
  static bool IsUp() { return Screen().PopupPanel->GetNode().Active(); }
};

TEST_F(XpPopup, LevelsShowInTurnAndEachPaysOnce) {
  const LevelDesigner& design = LevelDesigner::Instance();
  // Level 4 is queued but left out of the sums, because it is still on screen and uncollected when
  // the totals are compared.
  const double coins = Progress().COIN() + design.GetCoinsForXpLevel(2) + design.GetCoinsForXpLevel(3);
  const double gems = Progress().GEM() + design.GetGemsForXpLevel(2) + design.GetGemsForXpLevel(3);
  Progress().Records().GAME_ENERGY = 0;
  Reach({2, 3, 4});

  for (const int level : {2, 3}) {
    ASSERT_TRUE(IsUp());
    EXPECT_EQ(XpLevelUpManager::currentXpLevel, level);
    // Back follows 0.15 seconds after the tap, so one level is dismissed twice, yet the totals
    // leave room for one payment.
    Tap("XpCollect", 0.15f);
    Manager().OnBackPressed();
    EXPECT_FALSE(IsUp()) << "the next one waits for the flights";
    Wait(kFlight);
  }
  EXPECT_EQ(XpLevelUpManager::currentXpLevel, 4);
  EXPECT_EQ(Progress().COIN(), coins);
  EXPECT_EQ(Progress().GEM(), gems);
  EXPECT_EQ(Progress().ENERGY(), 5) << "level 2 gives five supplies and level 3 none";
}

TEST_F(XpPopup, LaterLevelsGiveTheOneExtraThatTheyShow) {
  GAME_DATA& record = Progress().Records();
  std::set<std::string> drawn;
  for (int round = 0; round < 30; ++round) {
    // Rounds 0 to 19 start with empty stocks and may draw any of the three cards. Rounds 20 to 29
    // start with 10 customers and 80 of extra time, and then supplies must be drawn.
    const bool stocksFull = round >= 20;
    record.GAME_ENERGY = 0;
    record.GAME_EXTRA_CUSTOMERS = stocksFull ? 10 : 0;
    record.GAME_EXTRA_TIME = stocksFull ? 80 : 0;
    Reach({5 + round});  // each level pays once
    const bool supplies = Screen().supplies.card->Active();
    const bool customer = Screen().customer.card->Active();
    const bool time = Screen().time.card->Active();
    ASSERT_EQ(supplies + customer + time, 1);
    drawn.insert(supplies ? "supplies" : customer ? "customer" : "time");
    if (stocksFull) {
      EXPECT_TRUE(supplies);
    } else {
      // The flags count as 0 or 1: a customer adds 1, time adds 10.
      EXPECT_EQ(Progress().EXTRA_CUTOMERS(), customer);
      EXPECT_EQ(Progress().EXTRA_TIME(), time * 10);
    }
    Manager().OnBackPressed();
    Wait(kFlight);
    EXPECT_EQ(Progress().ENERGY(), supplies);
  }
  EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(XpPopup, ReloadingTheMapNeitherLosesALevelNorBlocksTheQueue) {
  Reach({2, 3});
  Reload();
  Wait(1);
  ASSERT_TRUE(IsUp());
  EXPECT_EQ(XpLevelUpManager::currentXpLevel, 2);

  // This reload comes 0.05 seconds after Collect, before the flights can end; level 2 counts as
  // done all the same.
  Tap("XpCollect", 0.05f);
  Reload();
  Wait(1);
  ASSERT_TRUE(IsUp());
  EXPECT_EQ(XpLevelUpManager::currentXpLevel, 3);
}

TEST_F(XpPopup, AnExtraShownAgainAfterAReloadIsTheSameAndCreditedOnce) {
  GAME_DATA& record = Progress().Records();
  for (int round = 0; round < 20; ++round) {
    record.GAME_EXTRA_CUSTOMERS = record.GAME_EXTRA_TIME = 0;
    Reach({5 + round});
    if (Screen().supplies.card->Active()) {
      Manager().OnBackPressed();
      Wait(kFlight);
      continue;
    }
    const bool customer = Screen().customer.card->Active();
    for (int reload = 0; reload < 2; ++reload) {
      Reload();
      Wait(1);
      ASSERT_TRUE(IsUp());
      EXPECT_EQ(Screen().customer.card->Active(), customer);
      EXPECT_EQ(Screen().time.card->Active(), !customer);
      EXPECT_EQ(Progress().EXTRA_CUTOMERS(), customer ? 1 : 0);
      EXPECT_EQ(Progress().EXTRA_TIME(), customer ? 0 : 10);
    }
    return;
  }
  FAIL() << "no level drew a customer or time";
}

// Whether the save that followed the credit was written or not, the popup comes back with the same extra
// and the stock holds it once.
TEST_F(XpPopup, AnExtraShownBeforeAQuitOrACrashIsTheSameAfterTheRestartAndCreditedOnce) {
  Progress().Records().GAME_XP_LEVEL = 100;
  int round = 0;
  for (const bool orderly : {true, false}) {
    SCOPED_TRACE(orderly ? "quit" : "crash");
    // The round counter runs on through both passes, so the crash pass asks for levels that the
    // quit pass has not used.
    for (bool drawn = false; !drawn && round < 40; ++round) {
      Progress().Records().GAME_EXTRA_CUSTOMERS = Progress().Records().GAME_EXTRA_TIME = 0;
      Progress().saveData();
      Reach({5 + round});
      drawn = !Screen().supplies.card->Active();
      if (!drawn) {
        Manager().OnBackPressed();
        Wait(kFlight);
      }
    }
    const bool customer = Screen().customer.card->Active();
    if (orderly) {
      Restart();
    } else {
      Kill();
      Launch();
    }
    Arrive();
    Wait(1);
    ASSERT_TRUE(IsUp());
    // The loop adds one to round before it sees that a card was drawn: a draw in round 0 shows
    // level 5 and leaves round at 1, hence 4 + round.
    EXPECT_EQ(XpLevelUpManager::currentXpLevel, 4 + round);
    EXPECT_EQ(Screen().customer.card->Active(), customer);
    EXPECT_EQ(Screen().time.card->Active(), !customer);
    EXPECT_EQ(Progress().EXTRA_CUTOMERS(), customer ? 1 : 0);
    EXPECT_EQ(Progress().EXTRA_TIME(), customer ? 0 : 10);
    Manager().OnBackPressed();
    Wait(kFlight);
  }
}

TEST_F(XpPopup, ItWaitsForTheUpgradeTutorialWhichBuysTheStove) {
  Progress().setGameUpgradeHelpCompleted(false);
  Arrive(1);
  Reach({2});
  // The popup must stay away before each of the four taps and be up after the last, which buys the
  // upgrade.
  for (const char* control : {"Area0", "MachinesButton", "MachineRow1", "UpgradeButton"}) {
    EXPECT_FALSE(IsUp()) << "before " << control;
    Tap(control, 1);
  }
  EXPECT_TRUE(IsUp());
  EXPECT_TRUE(Progress().IsGameUpgradeHelpCompleted());
  EXPECT_EQ(Progress().GetMachineUpgradeLevel(MACHINE_IDS::STOVE), 1);
}

}  // namespace
}  // namespace zorvas
