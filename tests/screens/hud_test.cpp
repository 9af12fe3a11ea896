/*
 * Drives the kitchen's HUD by taps and the back key, then reads the screen state, the time scale
 * and the labels. The tests cover the clock text, the coin counter with its star bar, the panels
 * that stop play, the ways out to the map and the recipe book. SetUp() designs one level with two
 * customers that all but the clock test share.
 */
#include <gmock/gmock.h>

#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "kitchen/screens/star_bar.h"
#include "level_screens_fixture.h"
#include "model/sound/sound_manager.h"
#include "progression/recipe_book/rec_book_manager.h"

namespace zorvas {
namespace {

using enum RECEIPE_ID;
using enum ScreenState;

class HudTest : public LevelScreensFixture {
 protected:
  void SetUp() override {
    // The customers, time and star positions have to be in place before Play(), which copies
    // level_ into the level designer.
    Launch();
    AddCustomer({NOODLES, TEA});
    AddCustomer({TEA, OMLET}, 1);
    level_.MaxLevelTime = 200;
    level_.starPositions = {40, 70, 90};
    Play();
  }
};

TEST(HudTime, RoundsToTheNearestSecond) {
  // Exact halves go to the even second, so 2.5 gives 2 but 3.5 gives 4. A rounded 60 carries into
  // the minutes, and a negative time shows as zero.
  const std::pair<float, const char*> cases[] = {{59.6f, "01:00"}, {119.7f, "02:00"}, {605, "10:05"},
                                                 {2.5f, "00:02"},  {3.5f, "00:04"},   {0.4f, "00:00"},
                                                 {-3, "00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(HudMenu::GetTime(seconds), text);
}

TEST_F(HudTest, TheCounterWalksAndTheStarsFollowItBothWays) {
  Constant::AddLevelCoins(35);
  // The step shrinks as the total nears: 10 with 35 or 25 coins to go, 5 with 15 or 10 to go, then
  // 1. The second "35" shows that the counter stops there.
  for (const char* shown : {"10", "20", "25", "30", "31", "32", "33", "34", "35", "35"}) {
    Step();
    EXPECT_EQ(Hud().coinText->GetText(), shown);
  }

  // The fill is interpolated between targets: 150 coins is halfway from 0.4 to 0.7, hence 0.55.
  // The last stretch ends at the full bar and not at the 90 in starPositions, so 250 coins give
  // 0.85.
  const struct {
    int coins, stars;
    float fill;
  } stops[] = {{100, 1, 0.4f},   {95, 0, 0.38f}, {250, 2, 0.85f},
               {299, 2, 0.997f}, {300, 3, 1},    {150, 1, 0.55f}};
  for (const auto& stop : stops) {
    // Earn() takes a difference, which is negative when a stop lies lower: going from 100 to 95
    // adds -5 and takes the star away.
    Earn(stop.coins - Constant::CurrentLevelCoin);
    EXPECT_EQ(Hud().CurrentStarCount(), stop.stars) << stop.coins;
    EXPECT_NEAR(Hud().bar->progressbar->Value(), stop.fill, 1e-4) << stop.coins;
  }
}

TEST_F(HudTest, APanelStopsPlayOnlyWhileItIsOpen) {
  const std::pair<ScreenState, std::function<void()>> openings[] = {
      {PAUSE_SCREEN, [&] { Tap("PauseButton"); }},
      {RECBOOK_SCREEN, [&] { Tap("RecipeBookButton"); }},
      {LEAVE_LEVEL_POPUP_SCREEN, [&] { TapAndSettle("PauseButton"), Tap("HomeButton"); }}};
  for (const auto& [state, open] : openings) {
    // With no lingering the panel is closed while time still runs, so a stop that was due later
    // must not arrive after the closing. The second of waiting after Back() would reveal it.
    for (const float lingering : {0.f, 1.f}) {
      SCOPED_TRACE(NameOf(state) + (lingering > 0 ? "" : ", closed at once"));
      open();
      Wait(lingering);
      EXPECT_EQ(State(), state);
      EXPECT_EQ(Time::Scale(), lingering > 0 ? 0 : 1);

      Back();
      Wait(1);
      EXPECT_EQ(State(), GAMEPLAY);
      EXPECT_EQ(Time::Scale(), 1);
      EXPECT_FALSE(UIManager::Instance()->HudCanvasBlackLayer->Active());
    }
  }
}

TEST_F(HudTest, ThePauseSwitchesLeaveTheMenuOpen) {
  for (const char* button : {"PauseButton", "SoundButton", "MusicButton"}) TapAndSettle(button);
  EXPECT_FALSE(SoundManager::Instance().SoundOn());
  EXPECT_FALSE(SoundManager::Instance().MusicOn());
  TapAndSettle("ResumeButton");
  EXPECT_EQ(State(), GAMEPLAY);
}

TEST_F(HudTest, EachWayOutTellsTheMapAndCannotBeTakenBack) {
  TapAndSettle("PauseButton");
  Tap("ReplayButton");
  Back();
  AwaitMap();
  EXPECT_EQ(Constant::PrevousState(), PAUSE_SCREEN);
  EXPECT_FALSE(Constant::HomePressed);

  Play();
  TapAndSettle("PauseButton");
  TapAndSettle("HomeButton");
  Tap("LeaveYes");
  Back();
  AwaitMap();
  EXPECT_EQ(Constant::PrevousState(), LEAVE_LEVEL_POPUP_SCREEN);
  EXPECT_TRUE(Constant::HomePressed);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HudTest, TheBookListsTheLevelsDishesAndOpensOnTheFirstOrdered) {
  const auto dishesShowing = [](Handle<Node> RecipeListItemInfo::*part) {
    std::vector<RECEIPE_ID> dishes;
    for (const RecipeListItemInfo& item : RecBookManager::Instance()->recList) {
      if ((item.*part)->Active()) dishes.push_back(item.RecId);
    }
    return dishes;
  };
  TapAndSettle("RecipeBookButton");
  // TEA is ordered twice but listed once, and the list does not follow the order of the orders.
  // The open page does: NOODLES comes first in the first customer's order.
  EXPECT_THAT(dishesShowing(&RecipeListItemInfo::entry), testing::ElementsAre(TEA, OMLET, NOODLES));
  EXPECT_THAT(dishesShowing(&RecipeListItemInfo::page), testing::ElementsAre(NOODLES));

  // The names count from zero, so this is OMLET, and the book has to reopen on it.
  Tap("Recipe1");
  TapAndSettle("RecipeBookClose");
  TapAndSettle("RecipeBookButton");
  EXPECT_THAT(dishesShowing(&RecipeListItemInfo::page), testing::ElementsAre(OMLET));
}

}  // namespace
}  // namespace zorvas
