/*
 * Checks when videos, interstitials and house ads appear, what watching them pays and what they
 * leave in the log. Rewards are measured as the change in a currency over a run of commands. The
 * log is searched as a whole, so a match shows that something happened at some point in the test,
 * not that the last command caused it.
 */
#include "journeys/journey.h"
#include "platform/files.h"

namespace zorvas {
namespace {

class Ads : public Journey {
 protected:
  bool Logged(const std::string& words) const {
    return platform::ReadFile(DataFile("log.txt")).bytes.find(words) != std::string::npos;
  }
  int Gain(const char* currency, const std::string& commands) {
    const int before = State()[currency];
    return Do(commands + "; state")[currency].get<int>() - before;
  }
};

TEST_F(Ads, VideosOnTheMapPayGemsAndTheDailyCoins) {
  StartOnMap({.chawlLevelsWon = 2, .supplies = 1});
  EXPECT_EQ(
      Gain("coins", "tap DailyClaim; wait 0.5; tap ExtraRewardWatch; wait 7; tap CongratulationsOk; wait 4"),
      100);
  // Closed after 4 s, the video pays nothing; left to run, it pays 2 gems.
  EXPECT_EQ(Gain("gems", "tap VideoButton; wait 4; tap AdClose; wait 3"), 0);
  EXPECT_EQ(Gain("gems", "tap VideoButton; wait 7"), 2);
  EXPECT_EQ(Gain("gems", "tap SuppliesButton; wait 0.5; tap SuppliesVideo; wait 7"), 2);
}

TEST_F(Ads, TheSecondLevelsResultBringsTheFirstInterstitialAndAVideoForCoins) {
  StartOnMap({.chawlLevelsWon = 1});
  Do("level 0 1; play expert; wait 0.5");
  EXPECT_TRUE(Logged(R"(Static_Ad_Shown {"SourceLoc":"ResultScreen"})"));
  // Try lets the tap fail. What counts is that the result screen is still there afterwards.
  Try("tap AdClose");
  EXPECT_EQ(Do("wait 6; state")["screen"], "RESULT_SCREEN");
  EXPECT_EQ(Gain("coins", "tap ResultVideo; wait 10"), 200);
  // One result pays for one video, after which the button is gone.
  EXPECT_FALSE(CanTap("ResultVideo"));
}

TEST_F(Ads, TheThirdOccasionIsAHouseAdFromTheEmbeddedServer) {
  SavePlayer();
  Patch("settings.json", {{"AdEnable", "True"}});
  Start({"--size", "1024x768"});
  ReachMap();
  for (const char* game : {"Patang Parade", "Rickshaw Rumpus"}) {
    Do("clock 20; tap ExitButton; wait 0.5; tap AdClose; wait 0.5");
    EXPECT_TRUE(Shows(game)) << "the panel under the question moves on";
    Do("tap QuitNo; wait 0.5");
  }
  Do("clock 20; tap ExitButton; wait 0.5");
  EXPECT_TRUE(CanTap("HouseAdClose"));
  EXPECT_FALSE(CanTap("QuitYes"));
  Do("tap HouseAdLink; wait 0.5; tap QuitNo");
  EXPECT_TRUE(Logged("click type : market://details?id=example.brasswick.game2&referrer="));
  EXPECT_TRUE(Logged("puddle-captain/image_landscape_x.jpg"));

  Quit();
  Start({"--offline"});
  ReachMap();
  EXPECT_FALSE(CanTap("VideoButton"));
  // Without a network no video is offered, but the quit question still has a game to advertise.
  Do("clock 20; tap ExitButton; wait 0.5");
  EXPECT_TRUE(CanTap("QuitNo"));
  EXPECT_TRUE(Shows("Puddle Captain"));
}

TEST_F(Ads, TheNewGameIsPromotedOnThreeArrivals) {
  SavePlayer({.chawlLevelsWon = 2});
  Patch("settings.json", {{"BRASSWICK_ADS_COUNT", nullptr}});
  for (int arrival = 0; arrival < 3; ++arrival) {
    Start({"--offline"});
    ReachMap();
    Do("wait 0.5; tap PromotionInstall; wait 0.2; tap PromotionClose; wait 0.5; tap ExitButton");
    Quit();
  }
  EXPECT_TRUE(Logged("market://details?id=example.brasswick.game0"));
  Start({"--offline"});
  ReachMap();
  // The fourth arrival has no promotion over the map, so the button can be reached without closing
  // one.
  EXPECT_TRUE(CanTap("ExitButton"));
}

}  // namespace
}  // namespace zorvas
