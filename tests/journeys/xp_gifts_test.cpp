#include <fmt/core.h>
#include <sys/wait.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "journeys/journey.h"
#include "platform/files.h"

namespace zorvas {
namespace {

namespace fs = std::filesystem;

constexpr char kSave[] = "dorvanaZorvas.json";
// Two levels below the level that follows: one win raises the player from XP level 3 to 5.
constexpr int kFirstXpLevel = 3;
constexpr int kReachedXpLevels = 2;

// The win, the map and both level-up popups, ending with an orderly quit.
constexpr char kEvening[] =
    "until MAP_SCREEN; wait 2; level 0 1; play expert; wait 4; tap ResultClose; until MAP_SCREEN; wait 6;"
    "tap XpCollect; wait 3; tap XpCollect; wait 3";

// What the gifts of XP levels are paid in.
struct Purse {
  double coins = 0;
  double gems = 0;
  // Each XP level gives one of these three extras.
  double extras = 0;
  int xpLevel = 0;

  static Purse Of(const nlohmann::ordered_json& save) {
    return {save["GAME_COINS"], save["GAME_GEMS"],
            save["GAME_ENERGY"].get<double>() + save["GAME_EXTRA_CUSTOMERS"].get<double>() +
                save["GAME_EXTRA_TIME"].get<double>() / 10,
            save["GAME_XP_LEVEL"]};
  }
};

// A player who is one win from two XP levels, with room below every cap for their extras.
class XpGifts : public Journey {
 protected:
  void SetUp() override {
    const Json table =
        Json::parse(platform::ReadFile(ZORVAS_BUILD_DIR "/content/tables/progress.json").bytes);
    int points = 0;
    for (int level = kFirstXpLevel; level < kFirstXpLevel + kReachedXpLevels; ++level) {
      points += table["xpLevels"][level - 1]["points"].get<int>();
      gifts_.coins += table["xpLevels"][level]["coins"].get<double>();
      gifts_.gems += table["xpLevels"][level]["gems"].get<double>();
    }
    gifts_.extras = kReachedXpLevels;
    SavePlayer({.chawlLevelsWon = 1, .xpLevel = kFirstXpLevel, .supplies = 1});
    Patch(kSave, {{"GAME_XP_LEVEL_POINTS", points - 1}});
    before_ = Purse::Of(ReadJson(kSave));
    fs::copy(DataFile(""), folder_.Path(), fs::copy_options::recursive);
  }

  void BeginEvening(std::vector<std::string> flags = {}) {
    fs::remove_all(DataFile(""));
    fs::copy(folder_.Path(), DataFile(""), fs::copy_options::recursive);
    for (const char* log : {"log.txt", "log.txt.old"}) fs::remove(DataFile(log));
    flags.push_back("--offline");
    Start(std::move(flags));
  }

  // Starts again, collects whatever popups come and quits.
  int CollectAfterRestart() {
    Start({"--offline"});
    ReachMap();
    int shown = 0;
    for (; shown <= kReachedXpLevels; ++shown) {
      try {
        TapWhenReady("XpCollect", 8);
      } catch (const std::runtime_error&) {
        break;
      }
      Do("wait 3");
    }
    Quit();
    return shown;
  }

  // How often each XP level was reported since the evening began: once, the first time its popup showed.
  std::map<int, int> LevelUpEvents() const {
    std::map<int, int> shown;
    // The evening's start and the one after it each begin a log.
    std::istringstream log(platform::ReadFile(DataFile("log.txt.old")).bytes +
                           platform::ReadFile(DataFile("log.txt")).bytes);
    for (std::string line; std::getline(log, line);) {
      if (const auto at = line.find("Event Xp Level Upgraded "); at != line.npos)
        ++shown[Json::parse(line.substr(line.find('{', at)))["Xp"].get<int>()];
    }
    return shown;
  }

  // The level's own earnings are in the save once its result is; the gifts are paid once per XP level.
  void ExpectEachGiftPaidOnce(const Purse& won) {
    const Purse now = Purse::Of(ReadJson(kSave));
    if (now.xpLevel == before_.xpLevel) {
      EXPECT_EQ(now.coins, before_.coins);
      EXPECT_EQ(now.gems, before_.gems);
      EXPECT_EQ(now.extras, before_.extras);
      return;
    }
    EXPECT_EQ(now.xpLevel, before_.xpLevel + kReachedXpLevels);
    EXPECT_EQ(now.coins, won.coins + gifts_.coins);
    EXPECT_EQ(now.gems, won.gems + gifts_.gems);
    EXPECT_EQ(now.extras, won.extras + gifts_.extras);
  }

  // The save written at the level's result in an evening without faults.
  Purse Won() {
    BeginEvening();
    SendLast(kEvening);
    EXPECT_EQ(Reap(), 0);
    std::istringstream log(platform::ReadFile(DataFile("log.txt")).bytes);
    for (std::string line; std::getline(log, line);) {
      if (const auto at = line.find("Saved Data "); at != line.npos) {
        const Purse saved = Purse::Of(Json::parse(line.substr(at + 11)));
        if (saved.xpLevel > before_.xpLevel) return saved;
      }
    }
    ADD_FAILURE() << "the level was not won";
    return {};
  }

  Purse before_;
  Purse gifts_;

 private:
  TempFolder folder_;
};

TEST_F(XpGifts, AQuitOnTheResultOrUnderThePopupKeepsTheGiftsForTheNextStart) {
  const Purse won = Won();
  ExpectEachGiftPaidOnce(won);
  const std::map<int, int> eachOnce = {{4, 1}, {5, 1}};
  EXPECT_EQ(LevelUpEvents(), eachOnce) << "the evening collects both";
  const struct {
    const char* quitAfter;
    int popupsAfterRestart;
  } quits[] = {
      {"until MAP_SCREEN; wait 2; level 0 1; play expert; wait 4", 2},
      {"until MAP_SCREEN; wait 2; level 0 1; play expert; wait 4; tap ResultClose; until MAP_SCREEN; wait 6",
       2},
      {"until MAP_SCREEN; wait 2; level 0 1; play expert; wait 4; tap ResultClose; until MAP_SCREEN; wait 6;"
       "tap XpCollect; wait 3",
       1},
  };
  for (const auto& quit : quits) {
    SCOPED_TRACE(quit.quitAfter);
    BeginEvening();
    SendLast(quit.quitAfter);
    ASSERT_EQ(Reap(), 0);
    EXPECT_EQ(CollectAfterRestart(), quit.popupsAfterRestart);
    ExpectEachGiftPaidOnce(won);
    EXPECT_EQ(LevelUpEvents(), eachOnce) << "a popup that shows again is not reported again";
  }
}

// Every write, flush and rename of the evening in turn, of the save and of the settings alike.
TEST_F(XpGifts, AKillOrAFailureAtAnyWriteStillPaysEachGiftOnce) {
  const Purse won = Won();
  int reportedTwice = 0;
  for (const std::string flag : {"--die-at-write", "--fail-at-write"}) {
    int step = 1;
    for (; !HasFailure(); ++step) {
      SCOPED_TRACE(fmt::format("{} {}", flag, step));
      BeginEvening({flag, std::to_string(step)});
      SendLast(kEvening);
      const int status = Reap();
      const bool struck =
          flag == "--die-at-write"
              ? WIFSIGNALED(status)
              : platform::ReadFile(DataFile("log.txt")).bytes.find("Cannot write ") != std::string::npos;
      if (!struck) break;
      CollectAfterRestart();
      ExpectEachGiftPaidOnce(won);
      // A kill between the report and its record reports the level again.
      const std::map<int, int> shown = LevelUpEvents();
      if (ReadJson(kSave)["GAME_XP_LEVEL"] > kFirstXpLevel) {
        EXPECT_EQ(std::ssize(shown), kReachedXpLevels) << "each level is reported";
      }
      for (const auto& [level, times] : shown) {
        EXPECT_LE(times, 2) << "XP level " << level;
        reportedTwice += times == 2;
      }
    }
    EXPECT_GT(step, 20) << flag;
    RecordProperty(flag.substr(2), step - 1);
  }
  RecordProperty("reportedTwice", reportedTwice);
}

}  // namespace
}  // namespace zorvas
