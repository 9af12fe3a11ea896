/*
 * Follows a new player's first starts and checks which steps, the language question, the story or
 * the loading of the map, come up again.
 */
#include "journeys/journey.h"

namespace zorvas {
namespace {

using Startup = Journey;

TEST_F(Startup, TheFirstRunAsksTheLanguageAndTellsTheStoryAndTheSecondDoesNeither) {
  Start();
  TapWhenReady("LanguageGermany");
  Do("tap LanguageUse; wait 1; tap StoryPage; wait 2.5");
  EXPECT_TRUE(Shows("Das ist Pelna")) << "a touch turned the page before the slide was told";
  Do("tap StoryPage; wait 2");
  EXPECT_FALSE(Shows("Pelna"));
  Do("tap StoryPage; wait 2; tap StoryPage");
  EXPECT_TRUE(Shows("Zorvas"));
  Do("until MAP_SCREEN 6");

  Start();
  Do("until MAP_SCREEN 5");
  EXPECT_EQ(State()["language"], "Germany");
}

// Each start is killed one step further on. The language was tapped but not confirmed, so the
// second start goes on to the story in English; the third skips the story and reaches the map.
TEST_F(Startup, AnInterruptedStepIsNotRepeated) {
  Start({"--offline"});
  TapWhenReady("LanguageRussian");
  Kill();

  Start({"--offline"});
  Do("wait 4");
  EXPECT_TRUE(CanTap("SkipButton"));
  EXPECT_EQ(State()["language"], "English");
  Kill();

  Start({"--offline"});
  Do("until MAP_SCREEN 5");
}

TEST_F(Startup, RepeatedPressesLoadTheMapOnce) {
  Start({"--offline"});
  TapWhenReady("LanguageUse");
  Try("tap LanguageUse");
  TapWhenReady("SkipButton");
  Do("wait 1; tap 1148 50; until MAP_SCREEN 0.5; wait 1.8");
  EXPECT_FALSE(Shows("Loading"));
}

}  // namespace
}  // namespace zorvas
