/*
 * Plays the map and what opens from it: the level list, the start popup, settings and languages,
 * buying and downloading an area, and the way back out of each. The tests tap targets by name,
 * with short waits for panels to settle, and judge by the screen's name, the visible texts and
 * what can be tapped. Those that download an area's package run online, the rest offline.
 */
#include <algorithm>

#include "journeys/journey.h"
#include "platform/files.h"

namespace zorvas {
namespace {

class Map : public Journey {
 protected:
  std::string Screen() { return State()["screen"]; }
  void StartOffline(const Player& player = {}) { StartOnMap(player, {"--offline"}); }
};

TEST_F(Map, TheFirstTutorialLetsOnlyItsOwnTapsThroughAndRunsOnce) {
  Start({"--offline"});
  ReachMap();
  EXPECT_TRUE(Shows("Welcome to Dorvana Zorvas."));
  // After IntroOk, neither the taps nor the back key may do anything, or the hint checked next
  // would not be the text on show.
  Do("tap IntroOk; wait 0.3; tap Area1; tap ExitButton; back; wait 3");
  EXPECT_TRUE(Shows("Tap to play game."));

  Do("tap Area0; wait 0.5; tap Level2; tap LevelListClose; back; wait 0.5");
  EXPECT_TRUE(Shows("Let's begin!"));
  // StartClose comes before StartButton here: had it closed the popup, the level would not begin.
  Do("tap Level1; wait 0.5; tap StartClose; wait 0.5; tap StartButton; until GAMEPLAY");

  Start({"--offline"});
  ReachMap();
  EXPECT_FALSE(CanTap("IntroOk"));
}

TEST_F(Map, TheBackKeyUnwindsOneScreenAtATime) {
  StartOffline();
  Do("tap Area0; wait 0.5; tap Level2; wait 0.5");
  EXPECT_EQ(Screen(), "LEVEL_SCREEN") << "a locked level must not open";
  Do("tap Level1; wait 0.5");
  for (const char* screen : {"LEVEL_SCREEN", "MAP_SCREEN"}) {
    Do("back; wait 0.5");
    EXPECT_EQ(Screen(), screen);
  }
  Do("back; wait 0.5");
  EXPECT_TRUE(CanTap("QuitYes"));
  // The first back closes the quit question, which lets the tap on Area1 through. The player's XP
  // level of 1 is too low for that area.
  Do("back; wait 0.5; tap Area1; wait 0.5; back; wait 0.5");
  EXPECT_TRUE(Shows("Unlock At Xp Level")) << "this popup ignores the back key";
  Do("tap UnlockOk; wait 0.5");
  EXPECT_TRUE(CanTap("Area0"));
}

TEST_F(Map, HastyOpensAndClosesNeverTrapThePlayer) {
  StartOffline();
  for (const char* opener : {"back", "tap Area0", "tap Area0; wait 0.4; tap Level1"}) {
    for (const std::string gap : {"0", "0.05", "0.1", "0.2"}) {
      SCOPED_TRACE(opener + (", then " + gap));
      Do(opener);
      for (int press = 0; press < 3; ++press) Do("wait " + gap + "; back");
      Do("wait 0.5");
      // Two more presses are the most a player may need: from the start popup to the list, then to
      // the map. At each stop something must be there to tap, so no state is a dead end.
      for (int press = 0; press < 2 && !CanTap("Area0"); ++press) {
        EXPECT_TRUE(CanTap("QuitNo") || CanTap("Level1") || CanTap("StartButton"));
        Do("back; wait 0.5");
      }
      ASSERT_TRUE(CanTap("Area0"));
      ASSERT_EQ(Screen(), "MAP_SCREEN");
    }
  }
}

TEST_F(Map, AStartingLevelTakesOneSupplyAndCannotBeClosed) {
  StartOffline();
  Do("tap Area0; wait 0.5; tap Level1; wait 0.5");
  // Both places are taken before the first tap, as RectOf() needs a target that can be tapped,
  // which these may no longer be once the level is starting.
  const Json start = RectOf("StartButton");
  const Json close = RectOf("StartClose");
  for (const Json& rect : {start, start, close, start}) TapMiddleOf(rect);
  Do("back; wait 0.5");
  EXPECT_EQ(Screen(), "START_SCREEN");
  Do("until GAMEPLAY");
  EXPECT_EQ(State()["supplies"], 4);
}

TEST_F(Map, LeavingALevelReturnsToItsListAndReplayingToItsStartPopup) {
  StartOffline({.chawlLevelsWon = 40});
  Do("tap Area0; wait 0.5; tap Level41; wait 0.5; tap StartButton; until GAMEPLAY");
  Do("tap PauseButton; wait 1; tap ReplayButton; wait 1");
  // Try, as a replay need not ask before leaving. On the way home below the question has to come,
  // so that tap goes through Do.
  Try("tap LeaveYes");
  Do("until START_SCREEN; wait 0.5");
  EXPECT_TRUE(Shows("Level 41"));

  Do("tap StartButton; until GAMEPLAY; tap PauseButton; wait 1; tap HomeButton; wait 1; tap LeaveYes");
  Do("until LEVEL_SCREEN; wait 0.5");
  EXPECT_TRUE(CanTap("Level41"));
}

TEST_F(Map, OnePressBuysAnAreaOnceAndItsListIsInEnglish) {
  constexpr int kCoins = 15000;
  StartOnMap({.xpLevel = 20, .coins = kCoins});
  // French is chosen first so that English in the area's list, and French again after it, can be
  // told from a language that never changed.
  Do("tap SettingsButton; wait 0.5; tap LanguageButton; wait 0.5; tap LanguageFrench; tap LanguageUse; wait "
     "0.5");
  Do("tap Area1; wait 0.5; tap DownloadYes");
  WaitFor("PurchaseButton", 60);
  const Json buy = RectOf("PurchaseButton");
  TapMiddleOf(buy);
  // The second tap lands where the button was. A second purchase would show in the coins, as the
  // price must come off 15000 just once.
  TapMiddleOf(buy);
  Do("until LEVEL_SCREEN; wait 0.5");
  const int price = std::stoi(ReadJson("settings.json")["UnlockAreaPurchaseCost1"].get<std::string>());
  EXPECT_EQ(State()["coins"], kCoins - price);
  EXPECT_EQ(State()["language"], "English");
  Do("back; wait 0.5");
  EXPECT_EQ(State()["language"], "French");
  Do("tap Area1; wait 0.5");
  EXPECT_TRUE(CanTap("Level1"));
}

TEST_F(Map, ADamagedKitchenReturnsToTheMapWithTheSupplyAndIsOfferedAgain) {
  SavePlayer({.xpLevel = 20, .supplies = 3});
  Patch("settings.json", {{"IsPurchasedArea1", "True"}});
  Start();
  ReachMap();
  Do("tap Area1; wait 0.5; tap DownloadYes; until LEVEL_SCREEN; wait 0.5; tap Level1; wait 0.5");
  // Spoilt after the download and before the start, so the damage is first met when the kitchen
  // loads.
  ASSERT_TRUE(platform::ReplaceFile(DataFile("AssetBundles/KoviCafe/resort2scene"), "damaged"));

  Do("tap StartButton; until MAP_SCREEN; wait 2");
  // The supply that starting a level takes has to be given back, which makes it 3 again.
  EXPECT_EQ(State()["supplies"], 3);
  EXPECT_TRUE(Shows("Server under maintenance"));
  Do("back; wait 0.5");
  EXPECT_TRUE(Shows("0 %"));
  Do("tap Area1; wait 0.5");
  EXPECT_TRUE(CanTap("DownloadYes"));
}

TEST_F(Map, ALanguageChosenInACafeIsStoredAtOnceAndShownOnLeavingIt) {
  SavePlayer({.xpLevel = 20});
  Patch("settings.json", {{"IsPurchasedArea1", "True"}});
  Start();
  ReachMap();
  // Chosen in the canteen's level list; what the choice leaves in the log.
  const auto choose = [this](const std::string& language) {
    // The length before the choice marks where its own lines begin, so what was logged earlier
    // doesn't count.
    const std::size_t logged = platform::ReadFile(DataFile("log.txt")).bytes.size();
    Do("tap SettingsButton; wait 0.5; tap LanguageButton; wait 0.5; tap Language" + language);
    Do("tap LanguageUse; wait 0.5; tap SettingsButton; wait 0.5");
    return platform::ReadFile(DataFile("log.txt")).bytes.substr(logged);
  };
  const auto expectStoredAndReported = [this](const std::string& log, const std::string& language) {
    EXPECT_EQ(ReadJson("settings.json")["lang"], language);
    EXPECT_NE(log.find("Selected  Language ------ " + language), log.npos) << log;
    EXPECT_NE(log.find(R"(Event Language Selected {"Language":")" + language + "\"}"), log.npos) << log;
    EXPECT_EQ(State()["language"], "English") << "the canteen's own texts stay in English";
  };

  Do("tap Area1; wait 0.5; tap DownloadYes; until LEVEL_SCREEN; wait 0.5");
  expectStoredAndReported(choose("Spanish"), "Spanish");
  // A kill right after the choice leaves no orderly exit to store it in, so the Spanish found
  // below was written at once.
  Kill();
  Start();
  ReachMap();
  EXPECT_EQ(State()["language"], "Spanish");

  Do("tap Area1; until LEVEL_SCREEN; wait 0.5");
  expectStoredAndReported(choose("French"), "French");
  Do("back; wait 0.5");
  EXPECT_EQ(State()["language"], "French");
  Do("tap Area1; wait 0.5; tap Level1; wait 0.5; tap StartButton; until GAMEPLAY");
  EXPECT_EQ(State()["language"], "English");
  // This time an orderly quit from an English kitchen, which must not store English over the
  // French chosen.
  Quit();
  Start();
  ReachMap();
  EXPECT_EQ(State()["language"], "French");
}

TEST_F(Map, ALanguageChosenOverAScreenRelabelsIt) {
  StartOffline({.chawlLevelsWon = 3});
  const auto choose = [this](const std::string& language) {
    Do("tap SettingsButton; wait 0.5; tap LanguageButton; wait 0.5; tap Language" + language);
    Do("tap LanguageUse; wait 0.5; tap SettingsButton; wait 0.5");
  };
  for (const auto& [opener, language] : {std::pair{"Level4", "Russian"}, {"MachinesButton", "Hindi"}}) {
    const std::string open = std::string("tap Area0; wait 0.5; tap ") + opener + "; wait 0.5; texts";
    const std::string close = "back; wait 0.5; back; wait 0.5";
    // Opened in the old language first, then relabelled in place. The second opening is drawn in
    // the new language from the start and gives the texts to match.
    Do(open);
    choose(language);
    const Json relabelled = Do("texts")["texts"];
    Do(close);
    const Json fresh = Do(open)["texts"];
    Do(close);
    ASSERT_EQ(relabelled.size(), fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) EXPECT_EQ(relabelled[i]["text"], fresh[i]["text"]) << opener;
  }
}

TEST_F(Map, APageThatCannotOpenIsToldInThePlayersLanguage) {
  // Offline there is no address for the privacy page, so it cannot open whatever the machine has.
  StartOffline();
  const std::pair<std::string, std::string> kToasts[] = {
      {"English", "Could not open the page."},          {"Hindi", "पेज नहीं खुल सका।"},
      {"Germany", "Die Seite ließ sich nicht öffnen."}, {"Spanish", "No se pudo abrir la página."},
      {"French", "Impossible d'ouvrir la page."},       {"Bhasha", "Halaman tidak bisa dibuka."},
      {"Russian", "Не удалось открыть страницу."},      {"Portuguese", "Não foi possível abrir a página."},
  };
  Do("tap SettingsButton; wait 0.5");
  for (const auto& [language, words] : kToasts) {
    Do("tap LanguageButton; wait 0.5; tap Language" + language + "; tap LanguageUse; wait 0.5");
    const Json texts = Do("tap PrivacyButton; wait 0.5; texts")["texts"];
    const auto toast = std::ranges::find_if(
        texts, [&](const Json& text) { return text["text"].get<std::string>().starts_with(words); });
    ASSERT_TRUE(toast != texts.end()) << language;
    EXPECT_EQ((*toast)["fits"], true) << *toast;
    Do("wait 4.5");
    EXPECT_FALSE(Shows(words)) << language;
  }
}

TEST_F(Map, EveryTextFitsInEveryLanguage) {
  StartOffline({.chawlLevelsWon = 59});
  for (const std::string language :
       {"Hindi", "Germany", "Spanish", "French", "Bhasha", "Russian", "Portuguese"}) {
    Do("tap SettingsButton; wait 0.5; tap LanguageButton; wait 0.5; tap Language" + language);
    // The steps make a round trip: they apply the language, visit the locked area's popup, the
    // quit question, the level list and a start popup, and end on the map, where the next
    // language's SettingsButton is tapped.
    for (const std::string step :
         {"tap LanguageUse; wait 0.3; tap LanguageButton", "tap LanguageClose", "tap Area1", "tap UnlockOk",
          "back", "back", "tap Area0", "tap Level60", "back", "back"}) {
      const Json texts = Do(step + "; wait 0.6; texts")["texts"];
      for (const Json& text : texts)
        EXPECT_EQ(text["fits"], true) << language << ", " << step << ": " << text;
    }
  }
}

}  // namespace
}  // namespace zorvas
