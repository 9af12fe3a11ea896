/*
 * Checks what the game keeps across restarts and how it reads a save or settings with odd values
 * in them. The tests write files while the game is closed, come back at a chosen time with
 * ComeBackAt(), and compare the running state, the texts on screen and the JSON on disk.
 */
#include <fmt/core.h>

#include "journeys/journey.h"

namespace zorvas {
namespace {

constexpr char kSave[] = "dorvanaZorvas.json";
// In seconds, like kHour. Giving the clock a fixed start makes the countdowns show the same
// figures on each run.
constexpr long kNoon = 1'780'401'600;
constexpr long kHour = 3600;

class Progress : public Journey {
 protected:
  std::string Saved() const { return platform::ReadFile(DataFile(kSave)).bytes; }
  void ComeBackAt(long time) {
    Start({"--offline", "--now", std::to_string(time)});
    ReachMap();
  }
};

TEST_F(Progress, AFirstStartWritesANewPlayerAndARestartKeepsWhatChanged) {
  Start({"--offline"});
  Do("wait 0.1");
  // Compared as raw text, so the order of the keys and the form of the numbers count as well.
  EXPECT_TRUE(Saved().starts_with(
      R"({"UnlockedAreaCount":0,"GAME_COINS":500,"GAME_GEMS":50,"GAME_ENERGY":5,"GAME_XP_LEVEL":1,)"));
  const Json areas = ReadJson(kSave)["areas"];
  ASSERT_EQ(areas.size(), 3u);
  for (const Json& area : areas) {
    const Json& levels = area["AreaLevelData"]["levelInfo"];
    ASSERT_EQ(levels.size(), 60u);
    EXPECT_EQ(levels[0]["levelStatus"], 1);
    EXPECT_EQ(levels[1]["levelStatus"], 0);
  }

  StartOnMap({.supplies = 1}, {"--offline"});
  const std::string before = Saved();
  Do("tap SuppliesButton; wait 0.4; tap BuyOneSupply; wait 2");
  EXPECT_NE(Saved(), before) << "a purchase reaches the disk before the game goes on";
  ComeBackAt(kNoon);
  // One supply costs 20 gems here: 50 gems and 1 supply become 30 and 2.
  EXPECT_EQ(State()["gems"], 30);
  EXPECT_EQ(State()["supplies"], 2);
}

TEST_F(Progress, TheSuppliesCountdownRunsWhileTheGameIsClosed) {
  SavePlayer({.supplies = 0});
  Patch("settings.json", {{"SUPPLIES_REWARD", "2"}});
  const struct {
    long hours;
    int supplies;
    const char* left;
  } visits[] = {{1, 0, "01:59:"},  {-1, 0, "02:59:"},  // a clock set back gives nothing and waits anew
                {10, 2, "02:59:"},                     // one refill, however long the absence
                {11, 2, "01:59:"}, {14, 4, "02:59:"}, {18, 5, "Full"}};
  // Each visit builds on the last, and a full wait is three hours. At +1 two remain; at -1 it
  // starts over and is due at +2. At +10 one refill of 2 is given and the next falls due at +13,
  // so +11 has two hours left. +14 brings 4 supplies, and at +18 two more would make 6, but the
  // limit is 5.
  for (const auto& visit : visits) {
    ComeBackAt(kNoon + visit.hours * kHour);
    EXPECT_EQ(State()["supplies"], visit.supplies) << visit.hours;
    EXPECT_TRUE(Shows(visit.left)) << visit.hours;
  }
}

TEST_F(Progress, WildFilesStillGiveAGameThatPlays) {
  SavePlayer({.coins = 1234});
  Json save = ReadJson(kSave);
  // Of the right types: one of another type would give way to the last good copy.
  save.update({{"GAME_XP_LEVEL", -3}, {"GAME_GEMS", -7}});
  save["areas"][0].update({{"StoveUpgradeLevel", 99}, {"EggUpgradeLevel", 1e30}});
  save["areas"][0]["AreaLevelData"].update({{"userCurrentLevel", 600}, {"ChefSpeedUpgradeLevel", 77}});
  // A merge patch replaces arrays whole, so the full areas array goes in, not just the changed
  // fields.
  Patch(kSave, save);
  Patch("settings.json", {{"ChefId", 41},
                          {"lang", "Klingon"},
                          {"SoundOn", "maybe"},
                          {"DZ_counter", "x"},
                          {"SUPPLIES_MAX_LIMIT", "0"}});

  ComeBackAt(kNoon + 4 * kHour);
  // Odd values are not damage, so the settings file must not be set aside for them.
  EXPECT_FALSE(platform::FileExists(DataFile("settings.json.damaged")));
  Do("tap Area0; wait 0.5; tap MachinesButton; wait 0.5; back; wait 0.5");
  const Json state = Do("level 0 30; until GAMEPLAY; wait 10; state");
  EXPECT_EQ(state["coins"], 1234);
  EXPECT_EQ(state["supplies"], 5);
  EXPECT_EQ(state["language"], "English");
}

TEST_F(Progress, AShortLevelListLocksNoLevelBelowTheUnlockedCountAndStocksStayWithinReach) {
  SavePlayer({.chawlLevelsWon = 9});
  Json save = ReadJson(kSave);
  save.update({{"GAME_ENERGY", 1e300}, {"GAME_EXTRA_CUSTOMERS", 1e9}, {"GAME_EXTRA_TIME", 1e9}});
  Json& levels = save["areas"][0]["AreaLevelData"]["levelInfo"];
  for (const Json& shortList : {Json::array({levels[0], levels[1]}), Json("many"), Json::array({7, "x"})}) {
    SCOPED_TRACE(shortList.dump());
    Json patched = save;
    patched["areas"][0]["AreaLevelData"]["levelInfo"] = shortList;
    Patch(kSave, patched);
    // A list of another type gives way to a copy; without one it is read as it stands.
    platform::DeleteFile(DataFile(kSave) + ".last-good");
    ComeBackAt(kNoon);
    EXPECT_EQ(State()["supplies"], 99'999) << "as much as the largest cap allows";
    EXPECT_TRUE(Shows("99999"));
    // Shows() looks for part of a text, so 99999 would also be found inside a longer run of nines;
    // this rules that out.
    EXPECT_FALSE(Shows("999999")) << "nothing more on the status bar";
    Do("tap Area0; wait 1");
    // The shortest list covers only levels 1 and 2, so the others must open on the strength of the
    // unlocked count.
    for (const int level : {1, 5, 9, 10}) {
      Do(fmt::format("tap Level{}; wait 0.5", level));
      EXPECT_TRUE(CanTap("StartButton")) << "level " << level;
      Do("back; wait 0.5");
    }
    Do("tap Level10; wait 0.5; tap StartButton; until GAMEPLAY");
    ASSERT_GT(Do("play expert")["stars"], 0);
    const Json stocks = ReadJson(kSave);
    EXPECT_EQ(stocks["GAME_EXTRA_CUSTOMERS"], 10);
    EXPECT_EQ(stocks["GAME_EXTRA_TIME"], 80);
    Quit();
    const Json saved = ReadJson(kSave)["areas"][0]["AreaLevelData"];
    EXPECT_EQ(saved["levelInfo"].size(), 60u);
    EXPECT_EQ(saved["unlockedLevel"], 11) << "winning the newest level unlocks the next";
    // Index 10 is level 11, one past the level 10 just won.
    EXPECT_EQ(saved["levelInfo"][10]["levelStatus"], 3);
  }
}

TEST_F(Progress, ThePlayersLanguageOutlastsAKillInAnEnglishArea) {
  SavePlayer({.xpLevel = 40});
  Patch("settings.json", {{"lang", "Hindi"}, {"IsPurchasedArea1", "True"}});
  Start({"--offline"});
  Do("level 1 0");  // installs the package
  ComeBackAt(kNoon);
  EXPECT_EQ(Do("tap Area1; until LEVEL_SCREEN; state")["language"], "English");
  // Killed while the area shows English, so Hindi can only come back if entering the area did not
  // store English.
  Kill();
  ComeBackAt(kNoon);
  EXPECT_EQ(State()["language"], "Hindi");
}

}  // namespace
}  // namespace zorvas
