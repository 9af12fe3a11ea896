/*
 * Plays through the offers, packs, gift, avatars, download prompts and forced update, and checks
 * the outcome in the game's state, its tappable buttons and its stored settings. Time is
 * simulated: RestartAfter starts the game at a later moment, and Pass moves the clock of the game
 * that is running. Both add to the same count of seconds, so a test can mix them and its hours add
 * up. Where a test calls Kill, what the next start finds must have been saved before the game
 * ended.
 */
#include "journeys/journey.h"
#include "platform/files.h"

namespace zorvas {
namespace {

class Shops : public Journey {
 protected:
  static constexpr int kHour = 3600;

  static Json Product(const std::string& id) {
    const Json table =
        Json::parse(platform::ReadFile(ZORVAS_SOURCE_DIR "/content/tables/products.json").bytes);
    // Returned by value, because the table that holds the row ends with this call. The id has to
    // be one that the table lists.
    return *std::ranges::find_if(table["products"], [&](const Json& row) { return row["id"] == id; });
  }

  // Offline, so that no daily bonus gets in the way of a moved clock.
  void RestartAfter(int seconds) {
    now_ += seconds;
    Start({"--offline", "--now", std::to_string(now_)});
    ReachMap();
    Do("wait 0.5");
  }
  // Moves now_ along with the running game's clock, so that a later RestartAfter counts on from
  // the time the game had reached.
  void Pass(int seconds) {
    now_ += seconds;
    Do("clock " + std::to_string(seconds) + "; wait 0.6");
  }

  void LeaveKitchen() {
    Do("until GAMEPLAY; tap PauseButton; wait 1; tap HomeButton; wait 1; tap LeaveYes; until LEVEL_SCREEN; "
       "wait 1");
  }

  // Taps, and taps the same spot again while the popup is closing.
  void DoubleTap(const std::string& name) {
    const Json targets = Do("targets")["targets"];
    const auto target = std::ranges::find_if(targets, [&](const Json& each) { return each["name"] == name; });
    // ASSERT_NE leaves the enclosing function on failure, which is why this helper has to return
    // void.
    ASSERT_NE(target, targets.end()) << name;
    const std::vector<double> rect = (*target)["rect"];
    // The centre of the button: a rect of 100, 40, 60, 20 gives "tap 130 50". With a fixed
    // position the second tap does not depend on the button still being listed.
    const std::string tap =
        "tap " + std::to_string(rect[0] + rect[2] / 2) + " " + std::to_string(rect[1] + rect[3] / 2);
    Do(tap + "; " + tap);
  }

  // Reads the file and not the running game, so a match means that the setting is already stored.
  // A key that is absent gives an empty string.
  std::string Stored(const std::string& key) { return ReadJson("settings.json").value(key, ""); }

 private:
  int64_t now_ = 1'780'401'600;
};

TEST_F(Shops, TheOffersRunFromTheStarterPackToTheirEndAcrossRestarts) {
  SavePlayer({.chawlLevelsWon = 2, .offersOver = false});
  RestartAfter(0);
  EXPECT_FALSE(CanTap("SaleButton")) << "it starts on the way back from a level";
  Do("level 0 58");
  LeaveKitchen();
  ASSERT_TRUE(CanTap("TakeStarterPack"));
  Do("tap StarterPackClose; wait 0.5; back; wait 0.5");

  RestartAfter(2 * kHour + kHour / 2);
  // Two and a half hours have gone and an hour and a half is left, so the offer runs for four
  // hours. The second pattern allows for the seconds the start itself takes.
  EXPECT_TRUE(Shows("01:30:") || Shows("01:29:"));
  Do("tap SaleButton; wait 0.5");
  DoubleTap("TakeStarterPack");
  // Its coins are still in the air, and the offer is over already.
  Do("wait 0.15");
  EXPECT_FALSE(CanTap("SaleButton"));
  Do("wait 3");
  int coins = Player{}.coins + Product("STARTER_PACK")["coins"].get<int>();
  // The button was tapped twice, yet the coins of one pack are added.
  EXPECT_EQ(State()["coins"], coins);
  EXPECT_FALSE(CanTap("SaleButton") || CanTap("TakeStarterPack"));
  EXPECT_EQ(Stored("IspurchasedChef2"), "True");
  EXPECT_EQ(Stored("IS_UNLIMITED_SUPPLY_1H_OPEN"), "True");
  EXPECT_EQ(Stored("premiumVesion"), "True");
  EXPECT_TRUE(Shows("Infinite") && Shows("59:5"));

  Kill();
  // After 3480 seconds the pack's hour of unlimited supplies is not over and no new offer shows.
  // The 240 seconds passed next make 3720, which is beyond the hour: the supplies end and the next
  // offer opens.
  RestartAfter(kHour - 120);
  EXPECT_EQ(State()["coins"], coins);
  EXPECT_FALSE(CanTap("SaleButton"));
  Pass(240);
  ASSERT_TRUE(CanTap("TakeKovisPack"));
  EXPECT_EQ(Stored("IS_UNLIMITED_SUPPLY_1H_OPEN"), "False");
  Pass(8 * kHour + 120);
  EXPECT_FALSE(CanTap("TakeKovisPack") || CanTap("SaleButton")) << "it ran out while it was showing";

  RestartAfter(9 * kHour);
  DoubleTap("TakeGrandPack");
  Do("wait 3");
  coins += Product("GRAND_PACK_2")["coins"].get<int>();
  EXPECT_EQ(State()["coins"], coins);
  EXPECT_EQ(Stored("IS_UNLIMITED_SUPPLY_3H_OPEN"), "True");

  Pass(9 * kHour);
  Do("tap TakeKovisPack; wait 0.5");
  EXPECT_EQ(Stored("IspurchasedChef5"), "True");
  // Two further visits, nine hours apart, show that no offer follows the last one.
  for (int visit = 0; visit < 2; ++visit) {
    RestartAfter(9 * kHour);
    EXPECT_TRUE(CanTap("Area0") && !CanTap("SaleButton"));
  }
}

TEST_F(Shops, EveryPackGivesWhatItsCardShows) {
  StartOnMap();
  Do("tap GemsButton; wait 1");
  EXPECT_FALSE(CanTap("SuppliesButton"));
  for (const auto& [tab, products, purse] :
       {std::tuple{"Gem", "GEM_PACK_", "gems"}, {"Coin", "COIN_PACK_", "coins"}}) {
    Do(std::string("tap ") + tab + "Tab; wait 1");
    for (const std::string pack : {"1", "2", "3", "4", "5", "6"}) {
      // Read anew for each pack, since the packs before it have already added to the purse.
      const int before = State()[purse];
      const int gift = Product(products + pack)["gift"];
      EXPECT_TRUE(Shows(std::to_string(gift)));
      Do(std::string("tap ") + tab + "Pack" + pack + "; wait 2");
      EXPECT_EQ(State()[purse], before + gift) << tab << pack;
    }
  }
  Do("tap ShopClose; wait 0.5");
  EXPECT_TRUE(CanTap("SuppliesButton"));
}

TEST_F(Shops, TheReturningPlayersGiftIsPaidOnceAndSaved) {
  SavePlayer({.chawlLevelsWon = 1});
  Patch("settings.json", {{"IsOldUser", nullptr}});
  RestartAfter(0);
  DoubleTap("GiftOk");
  EXPECT_EQ(State()["gems"], Player{}.gems);
  Do("wait 3");
  // Killed, not quit, so the gift must have been saved while the game was running. The 3000 gems
  // found below also show that the second tap paid nothing.
  Kill();
  RestartAfter(60);
  EXPECT_FALSE(CanTap("GiftOk"));
  EXPECT_EQ(State()["gems"], Player{}.gems + 3000);
}

TEST_F(Shops, AnAvatarMustBeTakenAndThenChosenAndStaysTheKitchensChef) {
  StartOnMap();
  Do("level 0 58");
  EXPECT_EQ(State()["avatar"], "people/chef-0");

  RestartAfter(0);
  Do("tap AvatarsButton; wait 1; tap Avatar4; tap TakeAvatar3; wait 0.2");
  // Taking an avatar does not choose it: the stored chef stays 0 until UseAvatar3 is tapped.
  EXPECT_EQ(ReadJson("settings.json")["ChefId"], 0);
  EXPECT_FALSE(CanTap("TakeAllAvatars") || CanTap("UseAvatar4"));
  Do("tap UseAvatar3; tap AvatarsClose; wait 0.5");

  RestartAfter(60);
  Do("level 0 58");
  EXPECT_EQ(State()["avatar"], "people/chef-3");
}

TEST_F(Shops, TheDownloadPromptFetchesItsOwnAreaOrSaysThatThereIsNoNetwork) {
  StartOnMap({.xpLevel = 40}, {"--offline"});
  Do("tap Area2; wait 0.5");
  EXPECT_FALSE(CanTap("OtherGame0"));
  Do("tap NoticeOk; wait 0.5; tap Area3; wait 0.5");
  EXPECT_TRUE(CanTap("OtherGame3"));

  Start();
  ReachMap();
  Do("tap Area1; wait 0.5; tap DownloadNo; wait 0.5; tap Area2; wait 0.5; tap DownloadYes");
  TapWhenReady("PurchaseClose", 60);
  Do("wait 0.5; tap Area1; wait 0.5");
  // Area1 was declined and Area2 downloaded, so Area1 must still ask.
  EXPECT_TRUE(CanTap("DownloadYes"));
}

TEST_F(Shops, NothingClosesTheForcedUpdate) {
  SavePlayer();
  Patch("settings.json", {{"ServerAppVersion", "99"}});
  RestartAfter(0);
  Do("tap UpdateButton; wait 0.5; back; wait 0.5");
  EXPECT_NE(platform::ReadFile(DataFile("log.txt")).bytes.find("market://details?id="), std::string::npos);
  // A single target on the whole screen means that nothing beneath the popup can be tapped either.
  EXPECT_EQ(Do("targets")["targets"].size(), 1);
  EXPECT_TRUE(CanTap("UpdateButton"));
}

TEST_F(Shops, TheGamesServiceShowsTheRealCounts) {
  SavePlayer();
  Patch("settings.json", {{"Customer_Count", "73"}, {"RichestChefScore", "48210"}});
  RestartAfter(0);
  // The first tap may only sign in.
  Do("tap GamesServiceButton; wait 0.5");
  Try("tap GamesServiceButton");
  Do("wait 0.5; tap AchievementsButton; wait 0.5");
  // With 73 customers the goal of 50 stops at 50/50, while the goal of 100 shows the count itself.
  EXPECT_TRUE(Shows("50/50") && Shows("73/100"));
  Do("tap AchievementsClose; wait 0.5; tap LeaderBoardButton; wait 0.5");
  EXPECT_TRUE(Shows("48210"));
  Do("back; wait 0.5");
  EXPECT_TRUE(CanTap("LeaderBoardButton")) << "the back key closes only the view";
  Do("back; wait 0.5");
  EXPECT_TRUE(CanTap("Area0"));
}

}  // namespace
}  // namespace zorvas
