/*
 * Walks the running game from screen to screen and fails where a text reports that it does not
 * fit. Save writes the player and the language, Arrive starts the game and goes to the map, and
 * See sends commands, waits and hands the screen to ExpectFit; Await does the same for a screen
 * that comes up by itself. The steps of a test form a chain: many begin by closing what the step
 * before opened, so one cannot be moved or dropped alone.
 */
#include <cstdlib>
#include <set>

#include "journeys/journey.h"
#include "platform/files.h"
#include "services/fake_server.h"

namespace zorvas {
namespace {

// Visits every screen and popup in one language and checks that its words fit. Nothing is drawn unless
// ZORVAS_TOUR_SHOTS names a folder for screenshots, as scripts/tour does.
class Tour : public Journey, public testing::WithParamInterface<std::string> {
 protected:
  static constexpr int kHour = 3600;
  static constexpr const char* kSave = "dorvanaZorvas.json";
  // The 33 levels won open Level34, while experience level 7 still leaves Area1 locked; the tests
  // look at both.
  static constexpr Player kVeteran{
      .chawlLevelsWon = 33, .xpLevel = 7, .coins = 12480, .gems = 365, .supplies = 3};

  void Save(const Player& player, Json settings = Json::object()) {
    SavePlayer(player);
    // Set last, so the test's language wins over a "lang" among the given settings.
    settings["lang"] = GetParam();
    Patch("settings.json", settings);
  }

  void Launch(std::vector<std::string> flags = {}) {
    if (const char* size = std::getenv("ZORVAS_TOUR_SIZE")) flags.insert(flags.end(), {"--size", size});
    Start(flags);
  }

  void Arrive(std::vector<std::string> flags = {}) {
    Launch(std::move(flags));
    ReachMap();
  }

  void ExpectFit(const std::string& screen) {
    const Json texts = Do("texts")["texts"];
    // Without this, a screen that lists no texts would pass with nothing checked.
    EXPECT_FALSE(texts.empty()) << screen;
    for (const Json& text : texts) EXPECT_EQ(text["fits"], true) << screen << ": " << text;
  }

  // Runs the commands, lets the screen settle, and looks at it.
  void See(const std::string& screen, const std::string& commands = "state",
           const std::string& seconds = "1") {
    Do(commands + "; wait " + seconds);
    ExpectFit(screen);
    if (const char* folder = std::getenv("ZORVAS_TOUR_SHOTS"))
      Do("shot " + (folder + ("/" + screen)) + ".png");
  }

  // The same for a screen that no command here opens, known by one of its buttons.
  void Await(const std::string& screen, const std::string& button) {
    // Up to 600 waits of a tenth, so a minute of waiting at most before the test fails and prints
    // what could be tapped instead.
    for (int tenths = 0; tenths < 600 && !CanTap(button); ++tenths) Do("wait 0.1");
    ASSERT_TRUE(CanTap(button)) << screen << ": " << Do("targets");
    See(screen);
  }

  // Selects every row of the upgrade tab that shows, scrolling down to the last.
  void CheckRows(const std::string& tab) {
    std::set<std::string> seen;
    // The exchange reads found and clears it, so a pass that meets no new row is the last. If rows
    // 1 to 3 show first and then 3 and 4, row 4 earns another pass; when that one shows 3 and 4
    // again, the loop ends.
    for (bool found = true; std::exchange(found, false);) {
      Json last;
      // Json(...) makes a copy that lives as long as the loop, whatever becomes of the answer it
      // came from.
      for (const Json& target : Json(Do("targets")["targets"])) {
        const std::string name = target["name"];
        if (!name.starts_with(tab + "Row")) continue;
        // Taken before the check for rows already seen, so it is set on the final pass too and
        // stays empty only if the tab shows no row.
        last = target["rect"];
        if (!seen.insert(name).second) continue;
        found = true;
        Do("tap " + name + "; wait 0.1");
        ExpectFit(name);
      }
      ASSERT_FALSE(last.empty()) << tab;
      // Drags upwards by 200 from just above the last row: a row at 300, 500 gives "drag 500 480
      // 500 280".
      const std::string x = std::to_string(last[0].get<int>() + 200) + " ";
      const int y = last[1];
      Do("drag " + x + std::to_string(y - 20) + " " + x + std::to_string(y - 220) + "; wait 1");
    }
  }

  std::string DeletionCode() {
    for (const Json& entry : Json(Do("texts")["texts"])) {
      const std::string text = entry["text"];
      // The code is the six characters after the first quotation mark on the screen: a text ending
      // in "ABC123" in quotes gives ABC123.
      if (const std::size_t quote = text.find('"'); quote != text.npos) return text.substr(quote + 1, 6);
    }
    throw std::runtime_error("no code is shown");
  }

  void LeaveKitchen() {
    Do("tap PauseButton; wait 1; tap HomeButton; wait 1; tap LeaveYes; until LEVEL_SCREEN");
  }
};

TEST_P(Tour, FirstRun) {
  Launch({"--offline"});
  See("title", "state", "1.6");
  Await("language-first", "LanguageUse");
  See("story-1", "tap Language" + GetParam() + "; tap LanguageUse", "4");
  See("story-2", "tap StoryPage", "2.5");
  See("story-3", "tap StoryPage", "2.5");
  See("loading", "until MAP_SCREEN", "0.5");
  Await("welcome", "IntroOk");
  See("help-area", "tap IntroOk", "3");
  See("help-level", "tap Area0");
  See("help-start", "tap Level1");
  See("objective", "tap StartButton; until OBJECTIVE_SCREEN");
  See("lesson-guest", "until GAMEPLAY", "3.5");
  See("lesson-egg", "state", "5");
  See("banner-won", "serve casual", "0.7");
  See("result-first", "play casual", "4");
  Do("tap ResultNext; until LEVEL_SCREEN");
  See("help-upgrade");
  See("help-stove", "tap MachinesButton");
  See("upgrading", "tap MachineRow1; wait 1; tap UpgradeButton", "0.5");
  See("lesson-caption", "wait 3; level 0 1; until GAMEPLAY", "12");
}

TEST_P(Tour, Town) {
  Save(kVeteran, {{"Customer_Count", "173"}, {"RichestChefScore", "48210"}});
  Arrive({"--offline"});
  See("town");
  See("settings", "tap SettingsButton");
  See("language", "tap LanguageButton");
  See("area-locked", "tap LanguageClose; wait 0.5; tap Area1");
  See("area-coming", "tap UnlockOk; wait 0.5; tap Area2");
  See("notice-games", "tap ComingSoonOk; wait 0.5; tap Area3");
  See("quit", "tap NoticeOk; wait 0.5; tap ExitButton");
  See("shop-gems", "tap QuitNo; wait 0.5; tap GemsButton");
  See("shop-coins", "tap CoinTab");
  See("avatars", "tap ShopClose; wait 0.5; tap AvatarsButton");
  See("avatars-owned", "tap TakeAllAvatars; wait 1; tap UseAvatar5", "2");
  // The first tap may only sign in.
  Do("tap AvatarsClose; wait 0.5; tap GamesServiceButton; wait 0.5");
  Try("tap GamesServiceButton");
  Await("games-service", "AchievementsButton");
  See("achievements", "tap AchievementsButton");
  See("leaderboard", "tap AchievementsClose; wait 0.5; tap LeaderBoardButton");
}

TEST_P(Tour, LevelsAndUpgrades) {
  Save(kVeteran);
  const Json table = Json::parse(platform::ReadFile(ZORVAS_SOURCE_DIR "/content/tables/progress.json").bytes);
  // The list starts at index 0, so level 7 reads entry 6. The save is then set one point short of
  // that entry, and the upgrade bought at the end of the test brings the level-up popup.
  const int nextXpLevel = table["xpLevels"][kVeteran.xpLevel - 1]["points"];
  Patch(kSave, {{"GAME_XP_LEVEL_POINTS", nextXpLevel - 1}});
  Arrive({"--offline"});
  See("levels", "tap Area0");
  See("start", "tap Level34");
  Do("tap StartClose; wait 0.5; tap MachinesButton; wait 0.5");
  for (const std::string tab : {"Machine", "Food", "Chef"}) {
    See("upgrades-" + tab, "tap " + tab + "Tab");
    CheckRows(tab);
    See("upgrades-" + tab + "-last");
  }
  Do("tap UpgradeButton");
  Await("level-up", "XpCollect");
}

TEST_P(Tour, StoveHelp) {
  Save({.chawlLevelsWon = 13});
  Arrive({"--offline"});
  See("help-mega-stove", "tap Area0; wait 1; tap MachinesButton", "2");
}

TEST_P(Tour, Kitchen) {
  Save({.chawlLevelsWon = 33, .gems = 0});
  // With no gems and no extras in stock, SoCloseUse has nothing to spend and opens the shop inside
  // the level.
  Patch(kSave, {{"GAME_EXTRA_CUSTOMERS", 0}, {"GAME_EXTRA_TIME", 0}});
  Arrive({"--offline"});
  See("kitchen", "level 0 30; until GAMEPLAY", "14");
  See("recipes", "tap RecipeBookButton");
  See("pause", "tap RecipeBookClose; wait 1; tap PauseButton");
  See("leave", "tap HomeButton");
  See("banner-lost", "tap LeaveNo; wait 1; serve idle", "0.7");
  See("result-lost", "play idle", "2");

  // Whichever level first leaves the bot just short of a star.
  for (int level = 8; State()["screen"] != "SO_CLOSE_SCREEN"; ++level)
    Do("level 0 " + std::to_string(level) + "; serve casual");
  See("so-close");
  See("shop-in-level", "tap SoCloseUse");
  EXPECT_TRUE(CanTap("ShopClose"));
}

TEST_P(Tour, Offers) {
  Save({.chawlLevelsWon = 2, .offersOver = false}, {{"IsOldUser", nullptr}});
  Arrive({"--offline"});
  Await("gift", "GiftOk");
  Do("tap GiftOk; wait 3; level 0 58; until GAMEPLAY");
  LeaveKitchen();
  Await("offer-starter", "TakeStarterPack");
  See("town-sale", "tap StarterPackClose; wait 0.5; back");
  See("town-unlimited", "tap SaleButton; wait 0.5; tap TakeStarterPack", "4");
  // Jumps past the hour of unlimited supplies, after which the next offer opens; the nine hours
  // further on do the same for the limited one.
  Do("clock " + std::to_string(2 * kHour));
  Await("offer-kovi", "TakeKovisPack");
  Do("tap TakeKovisPack; wait 1; clock " + std::to_string(9 * kHour));
  Await("offer-limited", "TakeGrandPack");

  // The forced update comes last because nothing closes it, and the game is quit first so that the
  // next start reads the patched settings.
  Quit();
  Patch("settings.json", {{"ServerAppVersion", "99"}});
  Arrive({"--offline"});
  Await("update", "UpdateButton");
}

TEST_P(Tour, Online) {
  Save({.chawlLevelsWon = 12, .xpLevel = 20, .coins = 25000, .supplies = 2}, {{"BRASSWICK_ADS_COUNT", 0}});
  Arrive();
  Await("daily-bonus", "DailyClaim");
  See("extra-reward", "tap DailyClaim");
  See("video", "tap ExtraRewardWatch");
  Await("congratulations", "CongratulationsOk");
  See("supplies", "tap CongratulationsOk; wait 3; tap SuppliesButton");
  Do("tap SuppliesClose; wait 0.5; level 0 11; play expert");
  Await("advertisement", "AdClose");
  Do("tap AdClose");
  Await("rate-us", "RateButton");
  See("result", "tap RateUsClose", "3");
  Do("tap ResultClose");
  Await("promotion", "PromotionClose");
  See("download", "tap PromotionClose; wait 0.5; tap Area1");
  Do("tap DownloadYes");
  Await("area-purchase", "PurchaseButton");
  See("levels-canteen", "tap PurchaseButton; until LEVEL_SCREEN");
  See("upgrades-canteen", "tap MachinesButton");
  Arrive({"--offline"});
  See("notice-network", "tap PromotionClose; wait 0.5; tap Area2");
}

TEST_P(Tour, Account) {
  Save({.chawlLevelsWon = 1, .xpLevel = 3, .coins = 4321});
  Arrive();
  See("about", "tap AboutButton");
  See("delete-progress", "tap DeleteAccountButton");
  // AgreementConfirm is tapped here before the box is ticked, so the conditions are still showing;
  // the next step ticks it and goes on to the code.
  See("delete-conditions", "wait 10; tap ProgressConfirm; wait 0.5; tap AgreementConfirm");
  See("delete-code", "tap AgreeTick; tap AgreementConfirm", "4");
  // DeletionCode runs before See sends anything, while the code is still on the screen.
  See("delete-warning", "tap CodeField; type " + DeletionCode() + "; tap CodeConfirm");
  Do("tap WarningConfirm");
  Await("deleted", "NewGameButton");
}

TEST_P(Tour, FailedDeletion) {
  FakeServer backend;
  backend.On("DeleteProfile.php", {.body = "{}", .fault = FakeServer::Fault::kCutOff});
  Save({.chawlLevelsWon = 1, .xpLevel = 3, .coins = 4321});
  Arrive(BackendAt(backend.Address()));
  Do("tap AboutButton; wait 0.5; tap DeleteAccountButton; wait 10.5; tap ProgressConfirm; wait 0.5");
  Do("tap AgreeTick; tap AgreementConfirm; wait 4");
  Do("tap CodeField; type " + DeletionCode() + "; tap CodeConfirm; wait 1.2");
  See("delete-unanswered", "tap WarningConfirm");
  // Replaces the reply that was cut off with one that refuses. The same WarningConfirm is tapped
  // again, so the first failure must have left the warning open.
  backend.On("DeleteProfile.php", {R"({"Result":"ERROR"})"});
  See("delete-refused", "wait 4; tap WarningConfirm");
}

// The later restaurants are always in English.
using LaterTour = Tour;

TEST_P(LaterTour, CafeAndEnding) {
  Launch();
  Do("campaign casual 179");
  for (const std::string area : {"1", "2"}) {
    See("kitchen-" + area, "level " + area + " 50; until GAMEPLAY", "12");
    See("recipes-" + area, "tap RecipeBookButton");
  }
  Do("level 2 59; play expert");
  // Either advertisement may or may not stand before the ending, hence Try for both.
  Try("tap AdClose");
  Try("tap HouseAdClose");
  Await("all-done", "AllDoneClose");
}

// The parameter serves three times: as the stored language, as the end of the language button's
// name and as the test's name, so it must be made of letters and digits.
std::string NameOfLanguage(const testing::TestParamInfo<std::string>& language) { return language.param; }

// LaterTour is the same class under another name, but GoogleTest groups tests by the name written
// in TEST_P, so its test runs in English alone.
INSTANTIATE_TEST_SUITE_P(, LaterTour, testing::Values("English"), NameOfLanguage);
INSTANTIATE_TEST_SUITE_P(, Tour,
                         testing::Values("English", "Hindi", "Germany", "Spanish", "French", "Bhasha",
                                         "Russian", "Portuguese"),
                         NameOfLanguage);

}  // namespace
}  // namespace zorvas
