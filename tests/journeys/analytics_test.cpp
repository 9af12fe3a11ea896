/*
 * Reads analytics events back out of the game's log and compares them, in order, with what a run
 * of taps should cause. The fixture remembers how far it has read, so each look returns only what
 * is new. Before its commands run, FiredBy throws away what had piled up. Exact lists then also
 * catch an event that fires twice or from the wrong screen.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "journeys/journey.h"
#include "platform/files.h"

namespace zorvas {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Each event fires from its screen, and in order. What the events carry on the wire is tested with the
// services.
class Events : public Journey {
 protected:
  // The titles of the events since the last look, each with its place if it names one.
  std::vector<std::string> Fired() {
    constexpr std::string_view kMarker = " Event ";
    const std::string log = platform::ReadFile(DataFile("log.txt")).bytes;
    // The exchange hands over the old offset and stores the new end in one step, so no event is
    // returned twice. With 100 bytes read and a log of 150, the bytes from 100 to 149 are parsed.
    // The log may only grow during a test: substr throws if the offset lies past the end.
    std::istringstream lines(log.substr(std::exchange(logRead_, log.size())));
    std::vector<std::string> events;
    for (std::string line; std::getline(lines, line);) {
      const std::size_t marker = line.find(kMarker);
      if (marker == line.npos) continue;
      const std::string event = line.substr(marker + kMarker.size());
      // The name ends where the JSON object begins. Each event line needs such an object, even an
      // empty one, because substr throws when no brace is found.
      const std::size_t brace = event.find(" {");
      const std::string place = Json::parse(event.substr(brace)).value("SourceLoc", "");
      // `Source_Gems {"SourceLoc":"MapScreen"}` becomes "Source_Gems @MapScreen", and an event
      // without a place is its name alone. The space before the brace is skipped by the parser.
      events.push_back(event.substr(0, brace) + (place.empty() ? "" : " @" + place));
    }
    return events;
  }

  std::vector<std::string> FiredBy(const std::string& commands) {
    Fired();
    Do(commands);
    return Fired();
  }

 private:
  std::size_t logRead_ = 0;
};

TEST_F(Events, TheMapsScreensReportWhatIsEarnedAndSpent) {
  StartOnMap({.chawlLevelsWon = 2, .gems = 500, .supplies = 1});
  // A start may log other events too, so only the presence of this one is checked.
  EXPECT_THAT(Fired(), Contains("Game Started"));
  EXPECT_THAT(
      FiredBy("tap DailyClaim; wait 0.5; tap ExtraRewardWatch; wait 7; tap CongratulationsOk; wait 4"),
      ElementsAre("Video_Ad_Shown @DailyRewardScreen", "Source_Coins @DailyRewardScreen"));
  EXPECT_THAT(FiredBy("tap VideoButton; wait 7"),
              ElementsAre("Video_Ad_Shown @MapScreen", "Source_Gems @MapScreen"));
  EXPECT_THAT(FiredBy("tap GemsButton; wait 1; tap GemPack1; wait 2; tap CoinTab; wait 1; tap CoinPack1; "
                      "wait 2; back; wait 1"),
              ElementsAre("Source_Gems @ShopScreen", "Source_Coins @ShopScreen"));

  EXPECT_THAT(FiredBy("tap SuppliesButton; wait 0.5; tap SuppliesVideo; wait 7"),
              ElementsAre("Video_Ad_Shown @GetMoreSuppliesScreen", "Source_Gems @GetMoreSuppliesScreen"));
  EXPECT_THAT(FiredBy("tap BuyOneSupply; wait 3"),
              ElementsAre("Supply Purchased", "Sink_Gems @GetMoreSuppliesScreen"));
  EXPECT_THAT(FiredBy("tap RefillSupplies; wait 3"),
              ElementsAre("Supply Refilled", "Sink_Gems @GetMoreSuppliesScreen"));
}

TEST_F(Events, EachTabOfTheUpgradeScreenHasItsEvent) {
  StartOnMap({.chawlLevelsWon = 30, .xpLevel = 20, .coins = 50'000, .gems = 5000}, {"--offline"});
  Do("tap Area0; wait 1; tap MachinesButton; wait 1");
  // Here the spending is reported before the upgrade, while on the supplies screen the purchase
  // comes before the spending. The lists are ordered, so swapping either pair fails a test.
  EXPECT_THAT(FiredBy("tap MachineRow1; wait 0.5; tap UpgradeButton; wait 2"),
              ElementsAre("Sink_Gems @UpgradeScreen", "Equipment Upgraded"));
  EXPECT_THAT(FiredBy("tap FoodTab; wait 1; tap UpgradeButton; wait 2"),
              ElementsAre("Sink_Coins @UpgradeScreen", "Recipe Upgraded"));
  EXPECT_THAT(FiredBy("tap ChefTab; wait 1; tap UpgradeButton; wait 2"),
              ElementsAre("Sink_Gems @UpgradeScreen", "Chef Upgraded"));
}

TEST_F(Events, ANewKitchenIsReportedWhenDownloadedAndWhenBought) {
  StartOnMap({.xpLevel = 40, .coins = 100'000});
  // FiredBy cannot span the wait for the download, so the earlier events are dropped by hand and
  // both new ones are collected at the end.
  Fired();
  Do("tap Area1; wait 0.5; tap DownloadYes");
  TapWhenReady("PurchaseButton", 60);
  EXPECT_THAT(Fired(), ElementsAre("Download Cafe", "Sink_Coins @PurchaseArea"));
}

TEST_F(Events, AResultAndTheWayBackToTheMapReportTheLevelAndTheirAds) {
  StartOnMap({.chawlLevelsWon = 2});
  Do("back; wait 0.5; back; wait 3");  // takes the first day's bonus
  // A lost level reports "Level Completed" as well as "Level Loose", so the first name alone does
  // not mean a win.
  EXPECT_THAT(FiredBy("level 0 58; play idle; wait 0.5"),
              ElementsAre("Level Completed", "Level Loose", "Source_Coins @ResultScreen",
                          "Static_Ad_Shown @ResultScreen"));
  EXPECT_THAT(FiredBy("tap AdClose; wait 5; tap ResultVideo; wait 10"),
              ElementsAre("Video_Ad_Shown @ResultScreen", "Source_Coins @ResultScreen"));
  EXPECT_THAT(FiredBy("clock 20; tap ResultClose; wait 8"), ElementsAre("Static_Ad_Shown @MapScreen"));
  // The result and the map have each had their interstitial, which makes the quit question the
  // third occasion, the one that brings a house ad.
  EXPECT_THAT(FiredBy("tap AdClose; wait 1; clock 20; tap ExitButton; wait 1"),
              ElementsAre("House_Ad_Shown @QuitScreen"));
}

TEST_F(Events, APackIsReportedAndEndsInterstitials) {
  StartOnMap({.chawlLevelsWon = 2, .offersOver = false}, {"--offline"});
  Do("level 0 58; until GAMEPLAY; tap PauseButton; wait 1; tap HomeButton; wait 1; tap LeaveYes; wait 5");
  EXPECT_THAT(FiredBy("tap TakeStarterPack; wait 3"),
              ElementsAre("Source_Gems @StarterPackScreen", "Source_Coins @StarterPackScreen"));
  // The flag is read from the saved settings, which is quicker than waiting for an ad that does
  // not come.
  EXPECT_EQ(ReadJson("settings.json")["premiumVesion"], "True");
}

}  // namespace
}  // namespace zorvas
