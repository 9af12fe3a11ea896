/*
 * Plays levels to their end and checks what follows: the offer to continue, the result, the
 * payment, the rating request and the way back to the map. PlayTimed() sets up a level that runs
 * out of time and credits a chosen number of coins, so the distance to the targets of 100, 200 and
 * 300 decides the outcome. AwaitOffer() and AwaitResult() then wait for the screen in question.
 * Several tests play more than once in one run, with progress and level_ carried over.
 */
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/ui/text.h"
#include "event_recorder.h"
#include "kitchen/screens/result_screen.h"
#include "kitchen/screens/so_close_menu.h"
#include "level_screens_fixture.h"
#include "model/text/string_constant.h"

namespace zorvas {
namespace {

using enum ScreenState;

class LevelEndTest : public LevelScreensFixture {
 protected:
  // More customers than the level has time for. Nobody is served: the test credits the coins.
  void PlayTimed(int coins) {
    // Cleared so that a second call in the same test again has twelve customers and not
    // twenty-four.
    level_.currentCustomers.clear();
    for (int i = 0; i < 12; ++i) AddCustomer({RECEIPE_ID::TEA});
    level_.MaxLevelTime = 3;
    Play();
    Earn(coins);
  }

  void AwaitOffer() {
    WaitUntil([] { return !IsPlaying(); });
    // A failed ASSERT leaves only this helper, and the calling test goes on.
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
  // Read after the 300 coins were earned, so the saved total is expected to grow only by the 23
  // from combos, while the label shows 300 + 23. The 20 gems belong to the two stars gained over
  // the one already saved.
  const double coins = Progress().COIN();
  const double gems = Progress().GEM();

  AwaitResult();
  Wait(2.5f);
  // Both presses come while the coins are still counting up and must have no effect. The same two
  // work after the wait.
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

  // Reading the values after a new launch shows that they were saved and not merely held in
  // memory.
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
  // One coin short of the first target.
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
  // Backing out at once must lead to the map without the request appearing on the way. The second
  // win stays on the result for two seconds, and there it does appear.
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
  // Asked repeatedly, since a single refusal would not show that the answer stays the same.
  for (int result = 0; result < 3; ++result) EXPECT_FALSE(Progress().isRateUsAvailable());
}

TEST_F(LevelEndTest, MoreTimeComesFromStockThenGemsOncePerPress) {
  int shopRequests = 0;
  Signals().openKitchenShop.Connect([&](ShopPage page) { shopRequests += page == ShopPage::kGems; });
  // One continuation takes 10 from the stock of 15, and the 5 left are too few for another. The
  // next two therefore cost 100 gems each, 250 to 150 to 50, and the fourth press, with only 50
  // left, opens the gem page of the shop.
  Progress().Records().GAME_EXTRA_TIME = 15;
  Progress().Records().GAME_GEMS = 250;
  PlayTimed(250);

  // Created after the level has started, so that only the events of the presses are noted.
  const EventRecorder events;
  for (const double gemsLeft : {250, 150, 50}) {
    AwaitOffer();
    Tap("SoCloseUse");
    // A second press right after the first, sent straight to the handler because the offer has
    // just closed. It must take neither stock nor gems.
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
  constexpr const char* kMore = "Need More Time clicked";
  constexpr const char* kPaid = "Sink_Gems @SoCloseScreen";
  // The first use is paid from stock and logs no gem sink. The press that leads to the shop logs
  // nothing.
  EXPECT_THAT(events.fired, testing::ElementsAre(kMore, kMore, kPaid, kMore, kPaid));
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
  // AwaitOffer() is avoided here because its half second would let the offer settle, and the case
  // is a press made before that.
  WaitUntil([] { return State() == SO_CLOSE_SCREEN; });
  Wait(0.1f);
  Tap("SoCloseUse");
  Wait(1);
  EXPECT_EQ(Progress().EXTRA_CUTOMERS(), stock - 1);
  EXPECT_EQ(Hud().customerText->GetText(), "1");
  EXPECT_FALSE(UIManager::Instance()->HudCanvasBlackLayer->Active());
}

TEST_F(LevelEndTest, EitherContinuationBringsACustomerWhoseBillEarnsTheStar) {
  // Each case is one coin short of a target, 100 or 300, so a single tea is enough for the star.
  // The untimed case has to run first, because PlayTimed() leaves its time limit in level_.
  for (const auto& [timed, coins, stars] : {std::tuple(false, 99, 1), std::tuple(true, 299, 3)}) {
    SCOPED_TRACE(timed);
    if (timed) {
      PlayTimed(coins);
    } else {
      AddCustomer({RECEIPE_ID::TEA});
      Play();
      Earn(coins);
    }
    AwaitOffer();
    Tap("SoCloseUse");
    Serve(AwaitOrder(), {RECEIPE_ID::TEA});
    AwaitResult();
    EXPECT_EQ(Result().StarValue, stars);
  }
}

TEST_F(LevelEndTest, TheOfferGoesByTheCoinsThatLandedLast) {
  // The late 50 coins make 200 in one case and 300 in the other. With 200 a target is still open
  // and the offer comes; with 300 all are met, though the 250 from before would have brought the
  // offer too.
  for (const auto& [before, state] : {std::pair(150, SO_CLOSE_SCREEN), std::pair(250, RESULT_SCREEN)}) {
    PlayTimed(before);
    // Time is up and one customer is left. The coins are added when that customer is within 30
    // units of the exit, just before the level can end.
    WaitUntil([] { return Director().getCurrentTime() < 0 && Director().ActiveCustomerCount() == 1; });
    WaitUntil(
        [] { return Director().Customers()[0]->GetNode().Position().x > Director().ExitPosition.x - 30; });
    Constant::AddLevelCoins(50);
    WaitUntil([] { return !IsPlaying(); });
    EXPECT_EQ(State(), state);
  }
}

TEST_F(LevelEndTest, AVideosCoinsArePaidOnceEvenIfTheGameQuitsUnderTheirPopUp) {
  // The game restarts once soon after the reward begins and once well into it. Either way the
  // total must rise by exactly 200.
  for (const float seconds : {0.5f, 3.f}) {
    PlayTimed(0);
    AwaitResult();
    const double coins = Progress().COIN();
    Result().PlayRewardEffect(200);
    Wait(seconds);
    Restart();
    EXPECT_EQ(Progress().COIN(), coins + 200) << seconds;
  }
}

TEST_F(LevelEndTest, OnlyWinningTheVeryLastLevelIsCelebrated) {
  Content::Current().Mount("cafe", FolderSource(ZORVAS_BUILD_DIR "/packages-src/cafe"));
  // Uses the area's own level data and not level_, because this depends on which level is the
  // last. Here that is index 59.
  World::Current().RegisterScene("cafe", [](World& world) { BuildKitchenScene(world, kCafeArea); });
  LevelDesigner& levels = LevelDesigner::Instance();
  levels.loadArea(kCafeArea);
  Progress().SetRateNever();

  const std::tuple<int, bool, ScreenState> plays[] = {
      {58, true, RESULT_SCREEN}, {59, true, GAME_OVER_SCREEN}, {59, false, RESULT_SCREEN}};
  for (const auto& [level, won, state] : plays) {
    SCOPED_TRACE(level);
    Progress().SetUnlockedLevel(level + 1);
    levels.SetUserCurrentLevel(level);
    World::Current().LoadScene("cafe");
    Wait(5);
    // The first target is enough for a win. OnGameOver() is then called directly, which spares the
    // test from playing the level out.
    Earn(won ? levels.LevelCoinsTargetList().front() : 0);
    UIManager::Instance()->OnGameOver(won);
    AwaitResult();
    Wait(2);
    ASSERT_EQ(State(), state);
    // Only the celebration lies over the result and needs a Back() to reach it.
    if (state != GAME_OVER_SCREEN) continue;
    Back();
    EXPECT_EQ(State(), RESULT_SCREEN);
  }
}

TEST_F(LevelEndTest, EveryLabelFitsInEveryLanguage) {
  for (const auto& language : kLanguages) {
    LocalizationManager::SetLanguage(language.column);
    // The strings are reloaded before the kitchen is built, so that its screens start out in the
    // new language.
    StringConstant::reloadText();
    PlayTimed(250);
    AwaitOffer();
    Back();
    AwaitResult();
    UIManager::Instance()->AllPanel[UIManager::kRecipeBook]->Show();

    // A std::function, because the lambda calls itself by name.
    const std::function<void(const Node&)> check = [&](const Node& node) {
      const Text* text = node.Get<Text>();
      // Nodes without a text pass. The message is evaluated only on a failure, when text cannot be
      // null.
      EXPECT_TRUE(!text || text->Fits()) << text->GetText();
      for (int child = 0; child < node.ChildCount(); ++child) check(node.Child(child));
    };
    for (const char* layer : {"Hud", "Panels"}) check(Named(layer));
  }
}

}  // namespace
}  // namespace zorvas
