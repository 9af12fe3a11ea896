/*
 * Checks the supplies popup, the rewarded video and the settings popup from the map, comparing the
 * numbers in the game's state with what is shown or stored.
 */
#include "journeys/journey.h"

namespace zorvas {
namespace {

using TopBar = Journey;

TEST_F(TopBar, SuppliesArePaidForOnlyWhileTheyFit) {
  StartOnMap({.gems = 300, .supplies = 1}, {"--offline"});
  Do("tap SuppliesButton; wait 0.4; tap BuyOneSupply; wait 2");
  EXPECT_EQ(State()["supplies"], 2);
  EXPECT_EQ(State()["gems"], 280);

  // Only the first refill is paid for: it takes 2 supplies to 5 and 280 gems to 180. The five taps
  // after it find the supplies full and cost nothing.
  Do("tap RefillSupplies; tap RefillSupplies; tap BuyOneSupply; wait 2");
  EXPECT_TRUE(Shows("Supplies Full"));
  Do("tap RefillSupplies; tap BuyOneSupply; wait 2");
  EXPECT_EQ(State()["supplies"], 5);
  EXPECT_EQ(State()["gems"], 180);
  EXPECT_TRUE(Shows("180"));
}

TEST_F(TopBar, TooFewGemsBuyNothingAndTimeRefillsTheSupplies) {
  StartOnMap({.gems = 99, .supplies = 1}, {"--offline"});
  // A refill costs 100 gems, so 99 are one too few, and the gem shop opens instead.
  Do("tap SuppliesButton; wait 0.4; tap RefillSupplies; wait 2");
  EXPECT_EQ(State()["supplies"], 1);
  EXPECT_EQ(State()["gems"], 99);
  EXPECT_TRUE(CanTap("GemPack1"));
  // A day is 86400 seconds, enough for the four supplies that are lacking.
  Do("tap ShopClose; wait 0.3; clock 86400; wait 0.1");
  EXPECT_EQ(State()["supplies"], 5);
}

TEST_F(TopBar, TheDaysLastVideoIsUsedUpEvenIfItIsSkipped) {
  StartOnMap({.supplies = 1});
  Quit();
  Patch("settings.json", {{"CurrentRewardedVideoCount", "1"}});
  Start();
  ReachMap();
  Do("tap SuppliesButton; wait 0.4; tap SuppliesVideo; wait 1; back; wait 3");
  EXPECT_EQ(State()["gems"], Player{}.gems);
  EXPECT_EQ(ReadJson("settings.json")["CurrentRewardedVideoCount"], "0");
  Do("tap SuppliesClose; wait 0.3; tap SuppliesButton; wait 0.4");
  EXPECT_FALSE(CanTap("SuppliesVideo"));
}

TEST_F(TopBar, SettingsAreStoredAndRelabelledAndMakeWayForOtherButtons) {
  StartOnMap({}, {"--offline"});
  // Sound is tapped once and ends off; music is tapped twice and ends on again.
  Do("tap SettingsButton; wait 0.3; tap SoundButton; tap MusicButton; tap MusicButton; tap LanguageButton");
  Do("wait 0.4; tap LanguageGermany; tap LanguageUse; wait 0.4");
  EXPECT_TRUE(Shows("Sprache"));
  EXPECT_EQ(ReadJson("settings.json")["SoundOn"], "False");
  EXPECT_EQ(ReadJson("settings.json")["MusicOn"], "True");

  Do("tap SettingsButton; tap SettingsButton; wait 0.5");
  EXPECT_TRUE(CanTap("SoundButton")) << "reopened while closing";
  Do("tap SuppliesButton; wait 0.5");
  EXPECT_FALSE(CanTap("SoundButton"));
}

}  // namespace
}  // namespace zorvas
