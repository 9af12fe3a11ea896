/*
 * Lets bots play the game: a casual one through the whole campaign, one that takes over after
 * bursts of random input, and three of different skill on the same level. The results are held to
 * limits on tries, time, stars and taps, so a change to the levels or to a bot shows up here.
 */
#include <gmock/gmock.h>

#include <set>

#include "journeys/journey.h"

namespace zorvas {
namespace {

class Campaign : public Journey {};

// scripts/measure-levels holds the levels to the same aims and a few more, over three seeds.
TEST_F(Campaign, ACasualPlayerWinsEveryLevelFromPlayAlone) {
  constexpr size_t kLessonsThatLevelsStart = 42;
  Start();
  const Json levels = Do("campaign casual")["levels"];
  ASSERT_EQ(levels.size(), 180u);
  EXPECT_EQ(State()["screen"], "GAME_OVER_SCREEN");

  int tries = 0;
  int threeStars[3] = {};
  std::set<int> lessons;
  for (const Json& level : levels) {
    // Both numbers count from 0, so these are the first five levels of the first area, which have
    // to be won at the first try.
    const bool amongFirstFive = level["area"] == 0 && level["level"] < 5;
    EXPECT_LE(level["tries"], amongFirstFive ? 1 : 4) << level;
    EXPECT_LE(level["seconds"], 200) << level;
    tries += level["tries"].get<int>();
    // The comparison adds 1 or 0, and the first ten levels of an area are left out of the count.
    threeStars[level["area"].get<int>()] += level["level"] >= 10 && level["stars"] == 3;
    for (const int lesson : level["lessons"]) lessons.insert(lesson);
  }
  // At most 234 tries for the 180 levels, however they are spread.
  EXPECT_LE(tries, 1.3 * 180);
  EXPECT_THAT(threeStars, testing::Each(testing::Lt(25)));
  EXPECT_EQ(lessons.size(), kLessonsThatLevelsStart);
}

TEST_F(Campaign, GoesOnOfflineAndAcrossARestart) {
  Start({"--offline"});
  EXPECT_EQ(Do("campaign casual 3")["levels"].size(), 3u);
  Start({"--offline"});
  const Json levels = Do("campaign casual 14")["levels"];
  // The number given is a total for the campaign: 14 less the 3 won before the restart leaves 11,
  // and index 3 is the fourth level.
  ASSERT_EQ(levels.size(), 11u);
  EXPECT_EQ(levels[0]["level"], 3);
}

class AfterTheMonkey : public Journey, public testing::WithParamInterface<int> {};

// scripts/monkey is the long form of this.
TEST_P(AfterTheMonkey, TheGameCanStillBePlayed) {
  Start({"--seed", std::to_string(GetParam())});
  // The bot takes over from wherever the random input left the game, so a dead end shows as a
  // level that cannot be won.
  for (int round = 0; round < 6; ++round)
    Do("monkey 300; win casual; cook casual 30; monkey 200; win casual");
}

INSTANTIATE_TEST_SUITE_P(Seeds, AfterTheMonkey, testing::Values(1, 2, 3));

class Bot : public Journey {};

TEST_F(Bot, KeepsToItsLimitsAndSkillShows) {
  Start();
  // No level has been opened yet, so there is nothing to play.
  EXPECT_EQ(Try("play casual")["ok"], false);
  const Json idle = Do("level 1 59; play idle");
  const Json casual = Do("level 1 59; play casual");
  const Json expert = Do("level 1 59; play expert");
  EXPECT_EQ(idle["levelCoins"], 0);
  EXPECT_LE(casual["taps"], 1.5 * casual["seconds"].get<int>());
  EXPECT_LE(expert["taps"], 4 * expert["seconds"].get<int>());
  EXPECT_GT(casual["levelCoins"], 0);
  EXPECT_GT(expert["levelCoins"], casual["levelCoins"]);
}

TEST_F(Bot, WorksItsWayOutOfFullHandsAndABurnedStove) {
  Start();
  // Nobody orders tea in this level, and every dish needs the one stove.
  Do("level 0 25; until GAMEPLAY; tap STOVE_INGREDIENT_SLOT2");
  // The waits add up to 20 s, all of which the stove is left alone.
  for (int cup = 0; cup < 3; ++cup) Do(cup == 1 ? "wait 6; tap STORAGE; tap KETALI" : "wait 6; tap KETALI");
  const Json hands = Do("wait 2; state")["hands"];
  ASSERT_EQ(hands[0]["dish"], "TEA");
  ASSERT_EQ(hands[1]["dish"], "TEA");
  EXPECT_GT(Do("play casual")["levelCoins"], 0);
}

}  // namespace
}  // namespace zorvas
