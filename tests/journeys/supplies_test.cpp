#include <fmt/core.h>

#include "journeys/journey.h"

namespace zorvas {
namespace {

constexpr long kToday = 1'780'401'600;
constexpr long kMonth = 30 * 24 * 3600;
constexpr long kRefillSeconds = 3 * 3600;

class Supplies : public Journey {
 protected:
  void StartAt(long time) {
    Start({"--offline", "--now", std::to_string(time)});
    ReachMap();
  }
  // Whether the status bar shows the count whole, at its size.
  bool ShowsWhole(const std::string& count) {
    const Json texts = Do("texts")["texts"];
    for (const Json& text : texts) {
      if (text["text"].get<std::string>() == count) return text["fits"].get<bool>();
    }
    return false;
  }
};

// Caps of a few thousand are a server's to set; the status bar shows up to five digits.
TEST_F(Supplies, ACountAboveAThreeDigitCapLoadsAsStoredAndShowsWhole) {
  const struct {
    int stored;
    const char* serverCap;
  } cases[] = {{1500, "2000"}, {1500, "5"}, {99'999, "99999"}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.stored);
    SavePlayer({.supplies = row.stored});
    Patch("settings.json", {{"SUPPLIES_MAX_LIMIT", row.serverCap}});
    StartAt(kToday);
    EXPECT_EQ(State()["supplies"], row.stored);
    EXPECT_TRUE(ShowsWhole(std::to_string(row.stored)));
    Quit();
    EXPECT_EQ(ReadJson("dorvanaZorvas.json")["GAME_ENERGY"], row.stored);
  }
}

// A supply spent while the clock was a month ahead comes back within its three hours of the clock set right.
TEST_F(Supplies, ASupplySpentOnAClockThatWasAheadComesBackInItsTime) {
  SavePlayer({.chawlLevelsWon = 2});
  StartAt(kToday + kMonth);
  Do("tap Area0; wait 0.5; tap Level2; wait 0.5; tap StartButton; until GAMEPLAY");
  EXPECT_EQ(State()["supplies"], 4);
  Quit();

  StartAt(kToday);
  EXPECT_EQ(State()["supplies"], 4);
  EXPECT_TRUE(Shows("02:59:5")) << "counting from now";
  Do(fmt::format("clock {}; wait 0.1", kRefillSeconds));
  EXPECT_EQ(State()["supplies"], 5);
}

}  // namespace
}  // namespace zorvas
