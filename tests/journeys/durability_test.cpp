#include <fmt/core.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "journeys/journey.h"
#include "services/fake_server.h"

namespace zorvas {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using platform::ReadFile;

constexpr char kSave[] = "dorvanaZorvas.json";

// It saves at start-up, after each upgrade, at the result and at quit.
constexpr char kEvening[] =
    "until MAP_SCREEN; wait 2; tap Area0; wait 0.5; tap ChefButton; wait 0.5;"
    "tap ChefRow0; tap UpgradeButton; wait 2; tap ChefRow1; tap UpgradeButton; wait 2;"
    "level 0 1; play expert; level 1 58; until GAMEPLAY; wait 5";

// The long run: ZORVAS_THOROUGH=1 build/tests/journeys_tests --gtest_filter='Durability.*'
bool Thorough() { return std::getenv("ZORVAS_THOROUGH"); }

// One player's evening, played again and again from the same files and cut short in a new place each time.
class Durability : public Journey {
 protected:
  void SetUp() override {
    SavePlayer({.chawlLevelsWon = 1, .gems = 1000});
    fs::remove(DataFile("log.txt"));
    fs::copy(DataFile(""), before_.Path(), fs::copy_options::recursive);
  }

  void BeginEvening(const std::vector<std::string>& flags) {
    fs::remove_all(DataFile(""));
    fs::copy(before_.Path(), DataFile(""), fs::copy_options::recursive);
    Start(flags);
    SendLast(kEvening);
  }

  // What follows these words on each whole line of the log.
  std::vector<std::string> Logged(const std::string& words) const {
    std::vector<std::string> found;
    std::istringstream log(ReadFile(DataFile("log.txt")).bytes);
    for (std::string line; std::getline(log, line) && !log.eof();) {
      if (const auto at = line.find(words); at != line.npos) found.push_back(line.substr(at + words.size()));
    }
    return found;
  }

  // From the one that the evening began with.
  std::vector<std::string> CompletedSaves() const {
    std::vector<std::string> saves = Logged("Saved Data ");
    saves.insert(saves.begin(), ReadFile(before_ / kSave).bytes);
    return saves;
  }

  // Leaves the game running.
  std::string SaveOfNextStart(std::vector<std::string> flags = {}) {
    fs::remove(DataFile("log.txt"));
    Start(std::move(flags));
    Do("wait 0.1");
    for (const std::string& file : platform::ListFiles(DataFile("")))
      EXPECT_FALSE(file.ends_with(".damaged")) << file;
    EXPECT_EQ(ReadJson("settings.json")["StoryShown"], "True");
    const std::vector<std::string> loaded = Logged("Loded Data ");
    return loaded.empty() ? "none" : loaded.front();
  }

  // Spoils one write, flush or rename after another, for as long as `struck` says that there was one.
  void AtEachWrite(const std::string& flag, const std::function<bool(int status)>& struck) {
    // A file takes three steps, so a stride of eight still meets every kind.
    const int stride = Thorough() ? 1 : 8;
    int step = 1;
    for (; !HasFailure(); step += stride) {
      SCOPED_TRACE(fmt::format("{} {}", flag, step));
      BeginEvening({flag, std::to_string(step)});
      if (!struck(Reap())) break;
      const std::string last = CompletedSaves().back();
      EXPECT_TRUE(SaveOfNextStart() == last);
      Do("level 1 0");
      Kill();
    }
    EXPECT_GT(step, 30) << "the evening hardly wrote anything";
    RecordProperty("steps", step / stride);
  }

 private:
  TempFolder before_;
};

TEST_F(Durability, AFailedWriteFlushOrRenameCostsNothingThatWasSaved) {
  AtEachWrite("--fail-at-write", [this](int status) {
    EXPECT_EQ(status, 0) << "play must go on";
    return !Logged("Cannot write ").empty();
  });
}

TEST_F(Durability, AKillAtAnyStepOfAWriteLeavesTheLastCompletedSave) {
  AtEachWrite("--die-at-write", [](int status) { return WIFSIGNALED(status); });
}

TEST_F(Durability, AKillAtARandomMomentLeavesTheLastCompletedSave) {
  // Offline, every evening makes the same saves.
  const Clock::time_point began = Clock::now();
  BeginEvening({"--offline"});
  Quit();
  const Clock::duration length = Clock::now() - began;
  const std::vector<std::string> saves = CompletedSaves();
  EXPECT_GT(ReadJson(kSave)["RichestChefCoins"], 0) << "the level was not played";
  ASSERT_GE(std::set(saves.begin(), saves.end()).size(), 4u);

  std::mt19937 chance(1);
  const std::string draft = DataFile(kSave) + ".new";
  int midSave = 0;
  int missed = 0;
  for (int kills = 0; kills < (Thorough() ? 200 : 10) && !HasFailure();) {
    BeginEvening({"--offline"});
    const Clock::time_point end = Clock::now() + length;
    std::this_thread::sleep_for(length * (chance() % 1000) / 1000);
    // Saving takes so little of the time that every other kill waits for it.
    while (kills % 2 && !fs::exists(draft) && Clock::now() < end) std::this_thread::yield();
    ++(Kill() ? kills : missed);
    midSave += fs::exists(draft);

    // The newest save may be in place and not yet in the log.
    const std::size_t newest = CompletedSaves().size() - 1;
    const std::string loaded = SaveOfNextStart({"--offline"});
    EXPECT_TRUE(loaded == saves.at(newest) || (newest + 1 < saves.size() && loaded == saves[newest + 1]))
        << "after save " << newest << " the next start had " << loaded;
    Kill();
  }
  RecordProperty("killedWhileSaving", midSave);
  RecordProperty("endedBeforeTheKill", missed);
}

// Each damaged save loads as itself, mended, or as the last good copy; never as a new player.
TEST_F(Durability, DamageAtAnyOffsetCostsAtMostTheLastWrite) {
  const std::string copy = ReadFile(DataFile(kSave)).bytes;
  Start({"--offline"});
  Do("wait 0.1");
  Quit();
  ASSERT_EQ(ReadFile(DataFile(kSave) + ".last-good").bytes, copy);
  // Past the copy, and with a text of a key that the game does not read, where a bad byte costs nothing.
  Patch(kSave, {{"GAME_COINS", 777}, {"note", std::string(2000, 'n')}});
  const std::string save = ReadFile(DataFile(kSave)).bytes;
  const TempFolder pristine;
  fs::copy(DataFile(""), pristine.Path(), fs::copy_options::recursive);

  // Gives what the start loaded, and whether it set the save aside.
  const auto start = [&](const std::string& text) {
    fs::remove_all(DataFile(""));
    fs::copy(pristine.Path(), DataFile(""), fs::copy_options::recursive);
    platform::ReplaceFile(DataFile(kSave), text);
    fs::remove(DataFile("log.txt"));
    Start({"--offline"});
    Do("wait 0.1");
    Kill();
    const std::vector<std::string> loaded = Logged("Loded Data ");
    return std::pair(loaded.empty() ? "none" : loaded.front(),
                     platform::PathExists(DataFile(kSave) + ".damaged"));
  };
  const std::string fromCopy = start("").first;
  ASSERT_NE(fromCopy.find(R"("GAME_COINS":500)"), fromCopy.npos);
  ASSERT_NE(start(save).first, fromCopy);

  const std::size_t stride = Thorough() ? 1 : 397;
  int mended = 0;
  for (std::size_t at = 0; at < save.size() && !HasFailure(); at += stride) {
    SCOPED_TRACE(at);
    std::string damaged = save;
    damaged[at] = '\xFF';
    for (const std::string& text : {damaged, save.substr(0, at)}) {
      const auto [loaded, setAside] = start(text);
      if (setAside) {
        EXPECT_EQ(loaded, fromCopy);
      } else {
        EXPECT_NE(loaded, "none");
        ++mended;
      }
    }
  }
  EXPECT_GT(mended, 0);
}

TEST_F(Durability, APlayerIsToldOnceInARunThatSavingFails) {
  const std::string before = ReadFile(DataFile(kSave)).bytes;
  Start({"--offline", "--deny-write", kSave});
  ReachMap();
  EXPECT_TRUE(Shows("cannot be saved"));
  Do("wait 5");
  EXPECT_FALSE(Shows("cannot be saved"));
  Do("tap Area0; wait 0.5; tap ChefButton; wait 0.5; tap ChefRow0; tap UpgradeButton; wait 1");
  EXPECT_FALSE(Shows("cannot be saved"));
  EXPECT_EQ(Logged("Saving to ").size(), 2u) << "the upgrade did not save";
  Quit();
  EXPECT_EQ(ReadFile(DataFile(kSave)).bytes, before);
}

// The settings are read before the profile, so what is logged of them waits for the secrets that it holds.
TEST_F(Journey, WhatIsLoggedOfTheSettingsMasksTheKeyThatTheProfileHolds) {
  FakeServer backend;
  backend.On("GetCountry.php", {R"({"Country":"India"})"});
  backend.On("WelcomeAPI.php",
             {R"({"Result":"OK","Data":{"Profile":{"Data":{"userId":"48213",)"
              R"("secretKeyDataDeletion":"Dk7Zp2Wm4X","picUrl":"p"}},"Config":{"Data":{}}}})"});
  Start(BackendAt(backend.Address()));
  ReachMap();
  Quit();
  Patch("settings.json", {{"key Dk7Zp2Wm4X", {{"a", 1}}}});
  fs::remove(DataFile("settings.json.last-good"));
  Start({"--offline"});
  ReachMap();
  Quit();
  const std::string log = ReadFile(DataFile("log.txt")).bytes;
  EXPECT_NE(log.find("The setting key *** is not of the type"), log.npos);
  EXPECT_EQ(log.find("Dk7Zp2Wm4X"), log.npos);
}

}  // namespace
}  // namespace zorvas

namespace zorvas {
namespace {

// The settings as a start leaves them, after the text of `settings.json` was `text`.
class StoredSettings : public Journey {
 protected:
  void SetUp() override {
    SavePlayer({.chawlLevelsWon = 2});
    Patch("settings.json", {{"lang", "Hindi"}, {"ChefId", 3}});
    Start({"--offline"});
    Do("wait 0.1");
    Quit();
    good_ = ReadJson("settings.json");
    ASSERT_EQ(ReadJson("settings.json.last-good"), good_);
    fs::copy(DataFile(""), pristine_.Path(), fs::copy_options::recursive);
  }

  void StartWith(const std::string& text, bool withCopy = true) {
    fs::remove_all(DataFile(""));
    fs::copy(pristine_.Path(), DataFile(""), fs::copy_options::recursive);
    if (!withCopy) fs::remove(DataFile("settings.json.last-good"));
    ASSERT_TRUE(platform::ReplaceFile(DataFile("settings.json"), text));
    Start({"--offline"});
    Do("wait 0.1");
    Quit();
  }

  // The good text with one value replaced; "NaN" goes in bare.
  std::string With(const std::string& key, const Json& value) const {
    Json settings = good_;
    settings[key] = value;
    std::string text = settings.dump();
    if (const auto at = text.find("\"NaN\""); at != text.npos) text.replace(at, 5, "NaN");
    return text;
  }

  Json good_;
  TempFolder pristine_;
};

// Read as absent, these would cost the language, the chef, the old player's standing or the unpaid gifts,
// and the copy with them at the next write.
TEST_F(StoredSettings, AValueOfAnotherTypeOrNestedTooDeepGivesWayToTheLastGoodCopy) {
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  std::string deepFile = good_.dump();
  deepFile.insert(1, R"("deep":)" + deep + ",");
  const std::string damaged[] = {
      With("lang", 5),
      With("lang", nullptr),
      With("ChefId", "3"),
      With("ChefId", true),
      With("ChefId", "NaN"),
      With("IsOldUser", nullptr),
      With("XpLevelsUnpaid", 7),
      With("XpLevelsUnpaid", deep),
      With("XpLevelsUnpaid", "{"),
      // Inside the list too: a level read as none would lose its gift, an extra read as none draw another.
      With("XpLevelsUnpaid", R"([{"level":"11","collected":false}])"),
      With("XpLevelsUnpaid", R"([{"level":11.0,"collected":false}])"),
      With("XpLevelsUnpaid", R"([null])"),
      With("XpLevelsUnpaid", R"([{"level":11,"collected":false,"extra":"3"}])"),
      With("XpLevelsUnpaid", R"([{"level":11,"collected":false,"paid":{"coins":7}}])"),
      deepFile,
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text.substr(0, 100));
    StartWith(text);
    const Json settings = ReadJson("settings.json");
    EXPECT_EQ(settings["lang"], "Hindi");
    EXPECT_EQ(settings["ChefId"], 3);
    EXPECT_EQ(settings["IsOldUser"], good_["IsOldUser"]);
    EXPECT_FALSE(settings.contains("XpLevelsUnpaid"));
    EXPECT_EQ(ReadJson("settings.json.last-good"), settings);
    EXPECT_EQ(ReadFile(DataFile("settings.json.damaged")).bytes, text);
  }
  // Without a copy it is read as it always was: the value alone reads as absent, and what was read is kept.
  StartWith(With("lang", 5), /*withCopy=*/false);
  const Json settings = ReadJson("settings.json");
  EXPECT_EQ(settings["ChefId"], 3);
  EXPECT_FALSE(settings.contains("lang"));
  EXPECT_EQ(ReadJson("settings.json.last-good"), settings);
  EXPECT_FALSE(platform::PathExists(DataFile("settings.json.damaged")));
}

}  // namespace
}  // namespace zorvas
