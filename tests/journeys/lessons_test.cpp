/*
 * Plays the kitchen's lessons on the running game by following their ring, tapping at random,
 * idling or tapping the wrong things. Follow() drives most of it: it asks for the lesson every
 * tenth of a second, taps the ring's place when a tap is wanted and records the lesson numbers it
 * meets. Given a number of taps it stops midway, which lets a test idle or interfere at a chosen
 * step.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "journeys/journey.h"

namespace zorvas {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kNoLesson = -1;
// More than the 900 passes Follow() makes, each with one tap at most, so this count never runs
// out.
constexpr int kEveryTap = 1000;

struct LessonLevel {
  int area;
  int level;
  std::vector<int> lessons;
};

// The numbers stand in the order the lessons run, as Follow() must answer them: level 0 of area 1
// gives 26 before 16.
const LessonLevel kLessonLevels[] = {
    {0, 0, {0, 1}}, {0, 1, {5}},   {0, 2, {15}},  {0, 3, {2}},      {0, 5, {10}},     {0, 7, {4}},
    {0, 8, {7}},    {0, 10, {11}}, {0, 15, {6}},  {0, 19, {14}},    {0, 23, {12}},    {0, 29, {3}},
    {0, 31, {9}},   {0, 32, {8}},  {0, 34, {13}}, {1, 0, {26, 16}}, {1, 1, {17}},     {1, 3, {27}},
    {1, 5, {18}},   {1, 7, {28}},  {1, 12, {32}}, {1, 14, {20}},    {1, 17, {19}},    {1, 18, {22}},
    {1, 22, {21}},  {1, 25, {29}}, {1, 26, {30}}, {1, 27, {31}},    {2, 0, {34, 33}}, {2, 1, {45}},
    {2, 4, {42}},   {2, 6, {36}},  {2, 9, {35}},  {2, 17, {38}},    {2, 23, {39}},    {2, 26, {43}},
    {2, 35, {44}},  {2, 38, {40}}, {2, 43, {41}}};

class Lessons : public Journey {
 protected:
  void StartAsNewPlayer() {
    // Killed before the removal, as a running game could write the save anew. The copy goes too,
    // or it could bring old progress back.
    Kill();
    std::remove(DataFile("dorvanaZorvas.json").c_str());
    std::remove(DataFile("dorvanaZorvas.json.last-good").c_str());
    Start();
  }
  void Enter(int area, int level) { Do(fmt::format("level {} {}; until GAMEPLAY", area, level)); }
  Json Lesson() { return Do("lesson"); }
  bool Running() { return Lesson()["lesson"] != kNoLesson; }

  // Taps where the ring is until no lesson runs, or until it asks for one tap more than that. Answers the
  // lessons seen.
  std::vector<int> Follow(int taps = kEveryTap) {
    std::vector<int> seen;
    for (int tenths = 0; tenths < 900; ++tenths) {
      const Json lesson = Lesson();
      if (lesson["lesson"] == kNoLesson) return seen;
      if (seen.empty() || seen.back() != lesson["lesson"]) seen.push_back(lesson["lesson"]);
      if (lesson.contains("tap")) {
        // Checked before the tap: with 2, two taps are made and the third request returns with its
        // step still waiting.
        if (taps-- == 0) return seen;
        Do(fmt::format("tap {} {}", lesson["ring"][0].dump(), lesson["ring"][1].dump()));
      }
      Do("wait 0.1");
    }
    throw std::runtime_error("stuck at " + Lesson().dump());
  }

  // Several taps a step, on anything in the kitchen.
  void TapWildly() {
    std::mt19937 chance(7);
    for (int round = 0; round < 900 && Running(); ++round) {
      Json targets = Do("targets")["targets"];
      std::shuffle(targets.begin(), targets.end(), chance);
      for (const Json& target : targets) {
        // Try, because an earlier tap of the round may have taken this target away. Asking for the
        // lesson again stops the tapping once it has ended.
        if (chance() % 2 && Running()) Try("tap " + target["name"].get<std::string>());
      }
    }
  }

  void CloseBook() {
    if (State()["screen"] == "RECBOOK_SCREEN") Do("wait 1; back; until GAMEPLAY");
  }

  // A bill pays itself after a while.
  bool GuestPays() {
    CloseBook();
    return Do("wait 9; state")["levelCoins"] > 0;
  }
};

// Entering a level makes its dishes known, so the levels are taken in order, as a player meets them.
class LessonsOfArea : public Lessons, public testing::WithParamInterface<int> {};

TEST_P(LessonsOfArea, EachEndsWithItsDishServedByFollowingTheRing) {
  // A different window shape for each kitchen, 4:3, 3:2 and 16:9, so a ring placed right for one
  // shape alone would fail.
  Start({"--size", GetParam() == 0 ? "1024x768" : GetParam() == 1 ? "1440x960" : "1280x720"});
  for (const auto& [area, level, lessons] : kLessonLevels) {
    if (area != GetParam()) continue;
    Enter(area, level);
    EXPECT_EQ(Follow(), lessons) << "level " << level;
    EXPECT_TRUE(GuestPays()) << "level " << level;
  }
}

TEST_P(LessonsOfArea, WildTappingCannotSpoilOne) {
  Start();
  for (const auto& [area, level, lessons] : kLessonLevels) {
    if (area != GetParam()) continue;
    Enter(area, level);
    ASSERT_TRUE(Running()) << "level " << level;
    TapWildly();
    ASSERT_FALSE(Running()) << "level " << level << ": " << Lesson();
    EXPECT_TRUE(GuestPays()) << "level " << level;
  }
}

INSTANTIATE_TEST_SUITE_P(Kitchens, LessonsOfArea, testing::Values(0, 1, 2));

TEST_F(Lessons, IdlingAtAnyStepNeverKeepsALevelFromEnding) {
  // Patient guests, the book, the shelf, a chained drink, two machines in a row.
  for (const auto& [area, level] : {std::pair{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 9}}) {
    // Each round goes one tap further, as a new player. If a lesson asks for three taps, rounds 0,
    // 1 and 2 idle at a step and round 3 finishes it, which ends the loop.
    for (int taps = 0;; ++taps) {
      SCOPED_TRACE(fmt::format("area {}, level {}, after {} taps", area, level, taps));
      StartAsNewPlayer();
      Enter(area, level);
      Follow(taps);
      if (!Running()) break;
      Do("wait 300");
      Follow();
      CloseBook();
      EXPECT_NE(Do("wait 300; state")["screen"], "GAMEPLAY");
    }
  }
}

TEST_F(Lessons, TheFirstGuestWaitsAndOnlyTheRingedThingAnswers) {
  Start();
  Enter(0, 0);
  Follow(0);
  const Json atEgg = Lesson();
  EXPECT_EQ(atEgg["tap"], "STOVE_INGREDIENT_SLOT1");
  for (const char* other : {"KETALI", "STOVE1", "DUSTBIN", "RecipeBookButton", "PauseButton"}) {
    Do(std::string("tap ") + other);
  }
  // The whole answer is compared, ring included, so neither the taps nor the long wait may move
  // the lesson on.
  EXPECT_EQ(Do("wait 300; lesson"), atEgg);
  EXPECT_TRUE(Shows("Tap on egg"));
}

TEST_F(Lessons, OnlyThePavBhajiLessonComesBack) {
  Start();
  for (const auto& [area, level] : {std::pair{0, 0}, {0, 2}}) {
    Enter(area, level);
    EXPECT_TRUE(Running());
    // Left without a tap and entered again: having begun is enough for the lesson to count as
    // given.
    Enter(area, level);
    EXPECT_THAT(Follow(), IsEmpty());
  }
  Enter(2, 1);
  Enter(2, 1);
  EXPECT_THAT(Follow(), ElementsAre(45));
}

}  // namespace
}  // namespace zorvas
