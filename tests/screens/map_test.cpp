/*
 * Plays the map screen as a player would, with taps, level starts and scene reloads, and then
 * reads what progress, the current state, the pop-ups and the help have become. Arrive takes the
 * number of levels won and brings up the map, so a test calls it before it taps. Several tests
 * then set static fields in Constant or a singleton by hand, because those outlive a scene and
 * decide what the next arrival does. Tests that loop over cases reset such values at the top of
 * the loop, so that one case does not feed the next.
 */
#include <tuple>

#include "model/constant.h"
#include "model/design/upgrade_deseigner.h"
#include "model/tarvo_constant.h"
#include "platform/files.h"
#include "progression/map/area_pop_ups.h"
#include "screens/map_fixture.h"
#include "services/backend/http_request_handler.h"
#include "services/packages/load_asset_bundle.h"
#include "services/packages/package_store.h"
#include "standin/stand_ins.h"

namespace zorvas {
namespace {

using enum LEVEL_STATUS;
using enum MAP_HELP_ID;
using enum MAP_HELP_POSTION_ID;

using MapRules = MapFixture;

// Level 3 is already won, so starting it is a replay. The flag is static and still true after the
// reload, so starting level 4 has to clear it.
TEST_F(MapRules, WhetherALevelIsAReplayIsDecidedForTheLevelThatStarts) {
  Arrive(3);
  Play(3);
  EXPECT_TRUE(Constant::CurrentLevelPlayed);
  Reload();
  Play(4);
  EXPECT_FALSE(Constant::CurrentLevelPlayed);
  // The status list counts from zero: index 3 is level 4, which counts as played once it starts,
  // without a win.
  EXPECT_EQ(Progress().GetLevelStatus(3), UNLOCKED_PLAYED);
}

TEST_F(MapRules, TheLastSupplyIsRefilledOnlyInTheFirstLevelsAndNoneStartsNothing) {
  // In level 7 the last supply is paid, leaving 0, and the stock is refilled to 5; from 2 it just
  // drops to 1. Level 8 gets no refill and stays at 0. With none to pay, nothing is refilled and
  // the scene stays "1".
  for (const auto& [levelNumber, before, after] : {std::tuple{7, 1, 5}, {7, 2, 1}, {8, 1, 0}, {7, 0, 0}}) {
    Arrive(levelNumber - 1);
    Progress().Records().GAME_ENERGY = before;
    Play(levelNumber);
    EXPECT_EQ(Progress().ENERGY(), after) << "level " << levelNumber << " with " << before;
    EXPECT_EQ(World::Current().SceneName(), before > 0 ? "2" : "1");
  }
}

TEST_F(MapRules, TheLevelThatAWinEarnedUnlocksInTheList) {
  Arrive(30);
  EXPECT_EQ(Progress().GetLevelStatus(30), GOING_TO_UNLOCKED);
  // Opening the area's list is what moves the status on; until then the earned level stays in the
  // in-between state.
  Tap("Area0");
  EXPECT_EQ(Progress().GetLevelStatus(30), UNLOCKED_NOT_PLAYED);
  EXPECT_NO_THROW(Tap("Level31")) << "the list scrolls to it";
}

TEST_F(MapRules, TheReturnFromAResultFollowsItsButton) {
  // Close depends on progress: with no level won it stays on the map, with one it opens the level
  // list.
  const std::tuple<bool*, int, ScreenState> kCases[] = {
      {&Constant::ResultNextPressed, 4, Constant::LEVEL_SCREEN},
      {&Constant::ResultRetryPressed, 4, Constant::START_SCREEN},
      {&Constant::ResultClosePressed, 0, Constant::MAP_SCREEN},
      {&Constant::ResultClosePressed, 1, Constant::LEVEL_SCREEN},
  };
  for (const auto& [flag, levelsWon, screen] : kCases) {
    Constant::SetCurrentState(Constant::RESULT_SCREEN);
    // The two calls in this order make the result screen the state before the map, as on a real
    // return.
    Constant::SetCurrentState(Constant::MAP_SCREEN);
    *flag = true;
    Arrive(levelsWon);
    EXPECT_EQ(NameOf(Constant::CurrentState()), NameOf(screen));
    // The arrival has to use up the flag, or the same button would steer the next arrival as well.
    EXPECT_FALSE(*flag);
  }
}

TEST_F(MapRules, AKitchenThatCannotOpenIsNoticedUnlessTheAccountIsGone) {
  for (const bool deletedOnServer : {false, true}) {
    Arrive(4);
    ASSERT_TRUE(InstallBuiltPackage(1));
    // Installed first and spoilt afterwards, so that the load gets as far as reading the file and
    // fails there.
    platform::ReplaceFile(package_store::scenePath(0), "not a package");
    HttpRequestHandler::Instance().isDataDeletedFromServer = deletedOnServer;
    LoadAssetBundle::Instance().LoadGamePLay(1, /*suppliesPaid=*/1);
    Wait(2.5f);
    EXPECT_EQ(Manager().AlertPopOpen, !deletedOnServer);
    EXPECT_EQ(Manager().AboutPanelPanelOpen, deletedOnServer);
    // Four wins leave level 5 unlocked. With the account gone, progress is back at level 1.
    EXPECT_EQ(Progress().GetUnlockedLevel(0), deletedOnServer ? 1 : 5);
  }
}

TEST_F(MapRules, AButtonThatAPromotionLeftUnansweredDoesNotSteerTheNextReturn) {
  Arrive(4);
  // This flag is still set when Retry is pressed later. Had it survived the start of level 5, the
  // reload could end on the level list instead of the start screen.
  Constant::ResultNextPressed = true;
  Play(5);
  Constant::SetCurrentState(Constant::RESULT_SCREEN);
  Constant::SetCurrentState(Constant::MAP_SCREEN);
  Constant::ResultRetryPressed = true;
  Reload();
  EXPECT_EQ(Constant::CurrentState(), Constant::START_SCREEN);
}

TEST_F(MapRules, TheCrossPromotionIsOfferedOnThreeArrivals) {
  Arrive(2);
  Settings().DeleteKey("BRASSWICK_ADS_COUNT");
  // The count lives both in the settings and in this static, so both are reset. As -1 is also the
  // default read below, a missing key cannot pass for a count of 0.
  TarvoConstant::BRASSWICK_ADS_COUNT = -1;
  for (const int count : {0, 1, 2, 2}) {
    Reload();
    EXPECT_EQ(Settings().GetInt("BRASSWICK_ADS_COUNT", -1), count);
  }
}

TEST_F(MapRules, AnAreasPriceFollowsARichPurseAndThenStays) {
  Progress().UnlockAreaPurchaseValue[kCanteenArea] = 15000;
  Progress().UnlockAreaPurchaseValueMinDiff[kCanteenArea] = 5000;
  // The price is the larger of the base and the purse less the difference: 20000 - 5000 just meets
  // the base of 15000, while 50000 - 5000 gives 45000.
  for (const auto& [coins, price] : {std::pair{10000, 15000}, {20000, 15000}, {50000, 45000}}) {
    // The price is stored when first asked for. Without this the second case would read the first
    // one's price, and that same storing keeps the later 90000 coins from raising it.
    Settings().DeleteKey("UnlockAreaPurchaseCost1");
    Progress().Records().GAME_COINS = coins;
    EXPECT_EQ(PurchasePopUp::PriceOf(kCanteenArea), price);
    Progress().AddCoins(90000);
    EXPECT_EQ(PurchasePopUp::PriceOf(kCanteenArea), price);
  }
}

TEST_F(MapRules, ADownloadRefusesEveryButton) {
  Arrive();
  LoadAssetBundle::Instance().DownLoadingAssetBundle = true;
  Tap("Area0");
  Manager().OnBackPressed();
  EXPECT_EQ(Constant::CurrentState(), Constant::MAP_SCREEN);
  EXPECT_FALSE(Manager().QuitPopOpen);
}

TEST_F(MapRules, TheUpgradeHelpIsDueOnlyWhileTheStoveUpgradeCanBeBought) {
  Arrive(1);
  const int price = UpgradeDeseigner::Instance().GetStoveUpgradeList().at(1).StovePrice;
  ASSERT_GE(Progress().GEM(), price) << "a new player can afford it";
  // One gem short is the nearest case in which the help must stay away.
  Progress().Records().GAME_GEMS = price - 1;
  EXPECT_FALSE(Help().IsGoingToShowHelp());
  Tap("Area0");
  EXPECT_FALSE(Help().IsShowingHelp());

  Progress().AddGems(1);
  // Whether help is due is decided as the list opens, so it has to be closed and opened again
  // after the gem arrives.
  Tap("LevelListClose");
  Tap("Area0");
  EXPECT_TRUE(Help().IsShowingHelp());
  EXPECT_TRUE(Help().IsInValidPress(HELP_POS_MACHINE_PURCHASE_ITEM));
}

TEST_F(MapRules, TheUpgradeHelpOutlastsDoubleTapsAndEndsWithThePurchase) {
  Arrive(1);
  // The second tap on the same row must not carry the help past the step that waits for the
  // purchase.
  for (const char* control : {"Area0", "MachinesButton", "MachineRow1", "MachineRow1"}) Tap(control);
  ASSERT_TRUE(Help().IsShowingHelp());
  Tap("UpgradeButton");
  EXPECT_EQ(Progress().GetMachineUpgradeLevel(MACHINE_IDS::STOVE), 1);
  EXPECT_TRUE(Progress().IsGameUpgradeHelpCompleted());
}

TEST_F(MapRules, AStepsTimerEndsOnlyThatStep) {
  Arrive();
  // The first and last steps have a timer of one second, the middle one has none.
  MapHelpDeiseigner::Instance().MapHelpData = {
      {HELP_GAME_START, {{HELP_POS_INTRO, "", 1}, {HELP_POS_PLAY, "Area0"}, {HELP_POS_PLAY, "Area1", 1}}}};
  Help().CreateHelp(HELP_GAME_START);
  Step();
  // Three seconds outlast the intro's timer. If it still ran after the tap, it would push the help
  // on to step 2.
  Tap("IntroOk", 3);
  EXPECT_EQ(Help().StepCount(), 1);
  Help().IncrementStep();
  Wait(1.1f);
  EXPECT_FALSE(Help().IsShowingHelp());
}

TEST_F(MapRules, AHelpWhoseControlIsCoveredGivesUpWithoutCountingAsDone) {
  Arrive();
  Progress().setGameStartHelpCompleted(false);
  // The quit panel lies over the map, so the step after the intro points at a control that cannot
  // be tapped.
  Manager().OpenQuitPanel();
  Help().CheckForHelp();
  Step();
  Tap("IntroOk", 2);
  Tap("QuitNo");
  EXPECT_FALSE(Manager().QuitPopOpen);
  EXPECT_FALSE(Progress().IsGameStartHelpCompleted());
}

}  // namespace
}  // namespace zorvas
