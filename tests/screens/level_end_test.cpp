#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "kitchen/screens/result_screen.h"
#include "kitchen/screens/so_close_menu.h"
#include "level_screens_fixture.h"

namespace zorvas {
namespace {

using enum ScreenState;

class LevelEndTest : public LevelScreensFixture {
 protected:
  // More customers than the level has time for. Nobody is served: the test credits the coins.
  void PlayTimed(int coins) {
    level_.currentCustomers.clear();
    for (int i = 0; i < 12; ++i) AddCustomer({RECEIPE_ID::TEA});
    level_.MaxLevelTime = 3;
    Play();
    Earn(coins);
  }

  void AwaitOffer() {
    WaitUntil([] { return !IsPlaying(); });
    ASSERT_EQ(State(), SO_CLOSE_SCREEN);
    Wait(0.5f);
  }
  void AwaitResult() {
    WaitUntil([] { return ResultScreen::Instance()->Running(); });
  }
  static ResultScreen& Result() { return *ResultScreen::Instance(); }
};

TEST_F(LevelEndTest, AWinPaysForNewStarsAndCombosAndIsSavedAsItShows) {
  Progress().SetRateNever();
  Progress().SetUnlockedLevel(kLevelIndex + 1);
  level_.WinXp = 7;
  PlayTimed(300);
  Progress().SetStarCount(1);
  Constant::AddLevelComboCoins(23);
  const double coins = Progress().COIN();
  const double gems = Progress().GEM();

  AwaitResult();
  Wait(2.5f);
  Tap("ResultNext");
  Back();
  Wait(2);
  ASSERT_EQ(State(), RESULT_SCREEN) << "presses wait for the count-up";
  EXPECT_EQ(Result().coinText->GetText(), "+323");

  Tap("ResultNext");
  Back();
  AwaitMap();
  EXPECT_TRUE(Constant::ResultNextPressed);
  EXPECT_FALSE(Constant::ResultClosePressed);
  EXPECT_EQ(Constant::PrevousState(), RESULT_SCREEN);

  Kill();
  Launch();
  EXPECT_EQ(Progress().COIN(), coins + 23);
  EXPECT_EQ(Progress().GEM(), gems + 20);
  EXPECT_EQ(Progress().XpLevelPoints(), 7);
  EXPECT_EQ(Progress().GetStarCount(kLevelIndex), 3);
  EXPECT_EQ(Progress().UserCurrentLevel(), kLevelIndex + 1);
}

TEST_F(LevelEndTest, ALossPaysNothingAndOffersARetry) {
  const double gems = Progress().GEM();
  PlayTimed(99);
  AwaitResult();
  Wait(1);
  EXPECT_EQ(Result().NextButtonText->GetText(), "Retry");
  Tap("ResultNext");
  AwaitMap();
  EXPECT_TRUE(Constant::ResultRetryPressed);
  EXPECT_EQ(Progress().GEM(), gems);
  EXPECT_EQ(Progress().XpLevelPoints(), 0);
  EXPECT_EQ(Progress().UserCurrentLevel(), kLevelIndex);
}

TEST_F(LevelEndTest, TheRatingIsAskedOverTheResultButNeverOnTheWayOut) {
  const auto winAndReachAnEvenLevel = [&] {
    Progress().SetUnlockedLevel(kLevelIndex + 1);
    PlayTimed(100);
    AwaitResult();
  };
  winAndReachAnEvenLevel();
  while (State() == RESULT_SCREEN) Back();
  AwaitMap();
  EXPECT_EQ(State(), MAP_SCREEN);
  EXPECT_EQ(Constant::PrevousState(), RESULT_SCREEN);

  winAndReachAnEvenLevel();
  Wait(2);
  ASSERT_EQ(State(), RATE_US_SCREEN);
  TapAndSettle("RateButton");
  EXPECT_EQ(State(), RESULT_SCREEN);
  for (int result = 0; result < 3; ++result) EXPECT_FALSE(Progress().isRateUsAvailable());
}

TEST_F(LevelEndTest, MoreTimeComesFromStockThenGemsOncePerPress) {
  int shopRequests = 0;
  Signals().openKitchenShop.Connect([&](ShopPage page) { shopRequests += page == ShopPage::kGems; });
  Progress().Records().GAME_EXTRA_TIME = 15;
  Progress().Records().GAME_GEMS = 250;
  PlayTimed(250);

  for (const double gemsLeft : {250, 150, 50}) {
    AwaitOffer();
    Tap("SoCloseUse");
    SoCloseMenu::Instance()->OnCoinPressed();
    EXPECT_EQ(State(), GAMEPLAY);
    EXPECT_NEAR(Director().getCurrentTime(), 10, 0.1);
    EXPECT_EQ(Progress().EXTRA_TIME(), 5);
    EXPECT_EQ(Progress().GEM(), gemsLeft);
    Wait(0.5f);
    EXPECT_FALSE(Hud().ClosedBaner->GetInteger("Down"));
  }

  AwaitOffer();
  TapAndSettle("SoCloseUse");
  EXPECT_EQ(shopRequests, 1);
  EXPECT_EQ(State(), SO_CLOSE_SCREEN);

  Tap("SoCloseClose");
  AwaitResult();
  EXPECT_EQ(Result().StarValue, 2);
}

TEST_F(LevelEndTest, OneMoreCustomerTakenAtOnceLeavesNoDimmerBehind) {
  AddCustomer({RECEIPE_ID::TEA});
  Play();
  Earn(99);
  const int stock = Progress().EXTRA_CUTOMERS();
  WaitUntil([] { return State() == SO_CLOSE_SCREEN; });
  Wait(0.1f);
  Tap("SoCloseUse");
  Wait(1);
  EXPECT_EQ(Progress().EXTRA_CUTOMERS(), stock - 1);
  EXPECT_EQ(Hud().customerText->GetText(), "1");
  EXPECT_FALSE(UIManager::Instance()->HudCanvasBlackLayer->Active());
}

}  // namespace
}  // namespace zorvas
