/*
 * Runs the whole game on save files spoilt beforehand and checks which of the save and its last
 * good copy it goes by. Each test starts from the same played data folder, kept in played_, spoils
 * one or both files while the game is closed, and starts and ends a run. It then looks at the
 * unlocked level, the files set aside as .damaged, and whether save and copy agree again.
 */
#include <filesystem>

#include "journeys/journey.h"
#include "platform/files.h"
#include "support/strange_files.h"

namespace zorvas {
namespace {

namespace fs = std::filesystem;
using platform::ReadFile;

constexpr char kSave[] = "dorvanaZorvas.json";
constexpr char kCopy[] = "dorvanaZorvas.json.last-good";

// A player's two levels, then the save and its copy spoilt between two runs of the game.
class KeptCopy : public Journey {
 protected:
  void SetUp() override {
    SavePlayer();
    Start({"--offline"});
    Do("level 0 0; play expert; level 0 1; play expert; wait 0.5");
    Quit();
    // Two levels won from a fresh save leave 3 as the unlocked level. The tests expect this number
    // back, so a game that began anew would show.
    ASSERT_EQ(Unlocked(), 3);
    ASSERT_EQ(ReadFile(DataFile(kCopy)).bytes, ReadFile(DataFile(kSave)).bytes);
    fs::copy(DataFile(""), played_.Path(), fs::copy_options::recursive);
  }

  void BackToThePlayed() {
    // Emptied first, since copying alone would leave the .damaged files of the round before, which
    // Aside() would then count.
    fs::remove_all(DataFile(""));
    fs::copy(played_.Path(), DataFile(""), fs::copy_options::recursive);
  }

  // Without the key, or with a text in place of its number, in the file given.
  void Spoil(const char* name, const std::string& how, const char* key) {
    Json root = ReadJson(name);
    if (how == "lacks") root.erase(key);
    if (how == "mistyped") root[key] = "50";
    if (how == "truncated") {
      // The first half of the object lacks its closing brace, so it no longer parses; the key
      // plays no part here.
      const std::string text = ReadFile(DataFile(name)).bytes;
      ASSERT_TRUE(platform::ReplaceFile(DataFile(name), text.substr(0, text.size() / 2)));
      return;
    }
    ASSERT_TRUE(platform::ReplaceFile(DataFile(name), root.dump()));
  }

  int Unlocked() const { return ReadJson(kSave)["areas"][0]["AreaLevelData"]["unlockedLevel"]; }

  std::set<std::string> Aside() const {
    std::set<std::string> aside;
    for (const auto& entry : fs::directory_iterator(DataFile(""))) {
      const std::string name = entry.path().filename();
      if (name.find(".damaged") != name.npos) aside.insert(name);
    }
    return aside;
  }

 private:
  TempFolder played_;
};

TEST_F(KeptCopy, ADamagedSaveGivesWayToACopyThatIsNotWholeEither) {
  for (const std::string how : {"mistyped", "lacks"}) {
    SCOPED_TRACE(how);
    BackToThePlayed();
    Spoil(kSave, "truncated", "");
    Spoil(kCopy, how, "GAME_GEMS");
    Start({"--offline"});
    Do("wait 0.5");
    Quit();
    EXPECT_EQ(Unlocked(), 3) << "the player kept the levels";
    // Only the save is set aside: a copy that parses but has one bad key is still good enough to
    // read from.
    EXPECT_EQ(Aside(), std::set<std::string>{std::string(kSave) + ".damaged"});
    EXPECT_EQ(ReadFile(DataFile(kCopy)).bytes, ReadFile(DataFile(kSave)).bytes);
  }
}

// As a build that adds a key finds every player's files.
TEST_F(KeptCopy, ASaveAndCopyThatLackTheSameKeyAreOneVersion) {
  Spoil(kSave, "lacks", "RichestChefCoins");
  Spoil(kCopy, "lacks", "RichestChefCoins");
  Start({"--offline"});
  Do("wait 0.5");
  // Killed, not quit, so the copy checked below can't come from an orderly exit.
  Kill();
  EXPECT_EQ(Unlocked(), 3);
  EXPECT_EQ(Aside(), std::set<std::string>{});
  EXPECT_EQ(ReadJson(kCopy), ReadJson(kSave)) << "the start's save became the copy";
}

TEST_F(KeptCopy, ACopyThatIsNoFileIsSetAsideAndReplaced) {
  for (const char* kind : {"folder", "pipe"}) {
    SCOPED_TRACE(kind);
    BackToThePlayed();
    PutStrangeThing(kind, DataFile(kCopy));
    Start({"--offline"});
    Do("wait 0.5");
    Quit();
    EXPECT_EQ(Unlocked(), 3);
    EXPECT_EQ(ReadFile(DataFile(kCopy)).bytes, ReadFile(DataFile(kSave)).bytes);
    EXPECT_EQ(Aside(), std::set<std::string>{std::string(kCopy) + ".damaged"});
  }
}

}  // namespace
}  // namespace zorvas
