#include "journeys/journey.h"

namespace zorvas {
namespace {

using StartPopup = Journey;

// The popup grows with its words and button in it: no frame shows it empty.
TEST_F(StartPopup, ShowsItsLevelOnTheFirstFrameThatShowsIt) {
  StartOnMap({.chawlLevelsWon = 2}, {"--offline"});
  Do("tap Area0; wait 1");
  for (const char* level : {"Level2", "Level1"}) {
    SCOPED_TRACE(level);
    Do(std::string("tap ") + level);
    EXPECT_TRUE(Shows("Earn"));
    EXPECT_TRUE(Shows("Start"));
    EXPECT_TRUE(CanTap("StartButton"));
    Do("wait 0.5; tap StartClose; wait 0.5");
  }
}

}  // namespace
}  // namespace zorvas
