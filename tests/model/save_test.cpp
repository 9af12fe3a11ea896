/*
 * Checks how progress becomes text and comes back, and what a start does with a save that is
 * missing, damaged or holds impossible values. ToSaveText and ReadSaveText do the conversion, and
 * SaveFile puts it on disk with a last-good copy beside it. A save that is broken, lacks keys or
 * has values of the wrong type is set aside as .damaged and the copy takes its place; with no
 * copy, a text that still parses is read as it stands. ReadSaveText fills a GAME_DATA that already
 * has its areas and levels, so the tests build one with NewPlayer first.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <set>

#include "model/design/level_designer.h"
#include "model/design/receipe_deseigner.h"
#include "model/design/upgrade_deseigner.h"
#include "model/design/xp_level_up_manager.h"
#include "model/save/save_file.h"
#include "model/save/save_format.h"
#include "model/save/saved_fields.h"
#include "platform/stored_json.h"
#include "support/model_fixture.h"
#include "support/strange_files.h"

namespace zorvas {
namespace {

using platform::ReadFile;
using platform::WriteStep;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Builds what a first start holds: the given number of levels in each area, the first one
// unlocked. With 60 levels its text equals the game's own first save, which the file tests rely
// on.
GAME_DATA NewPlayer(int levels) {
  GAME_DATA data;
  for (int area = 0; area < kAreaCount; ++area) data.AddArea(area, levels, 1);
  return data;
}

TEST(SaveFormat, KeepsTheKeyOrderAndNumberForm) {
  // Each name brings its own leading comma, so the result can be appended straight after an
  // earlier key.
  const auto zeros = [](std::initializer_list<const char*> names) {
    std::string text;
    for (const char* name : names) text += fmt::format(R"(,"{}UpgradeLevel":0)", name);
    return text;
  };
  // Opens an area's object and closes only the AreaLevelData inside it; the caller adds the area's
  // own keys and the last brace. The doubled braces are fmt's escape for a single one.
  const auto shared = [&](int area) {
    return fmt::format(R"({{"AreaLevelData":{{"areaId":{},"userCurrentLevel":0,"unlockedLevel":1)", area) +
           zeros({"ChefSpeed", "Bonus", "CustomerPatience", "ServingTime"}) +
           R"(,"levelInfo":[{"levelStatus":1,"starValue":0,"coinsEarned":0,"levelPlayedCount":0},)"
           R"({"levelStatus":0,"starValue":0,"coinsEarned":0,"levelPlayedCount":0}],"usedRecipeIds":[]})";
  };
  const std::string expected =
      R"({"UnlockedAreaCount":0,"GAME_COINS":500,"GAME_GEMS":50,"GAME_ENERGY":5,"GAME_XP_LEVEL":1,)"
      R"("GAME_XP_LEVEL_POINTS":0,"GAME_EXTRA_CUSTOMERS":3,"GAME_EXTRA_TIME":30,"RichestChefCoins":0,"areas":[)" +
      shared(0) +
      zeros({"Cheese", "Tomato", "Egg", "Noodles", "AlooTikki", "Pasta", "Olive", "GarlicBread", "RedSauce",
             "PaneerTikka", "Tea", "Stove", "Ketali", "PastaMaker", "Grill", "Oven"}) +
      R"(,"SuperStovePurchased":false,"GameStartHelpCompleted":false,"GameUpgradeHelpCompleted":false,)"
      R"("StorageHelpCompleted":false,"R1ExtraStoragePurchased":false},)" +
      shared(1) +
      zeros({"GreenChatani", "RedChatani", "DosaBatter", "ParathaBatter", "WaterMelon", "Kivi", "PineApple",
             "Burger", "Lettuce", "Jalebi", "Juice", "DosaTava", "Juicer", "BurgerGrill", "JalebiMaker"}) +
      R"(,"SuperTavaPurchased":false,"R2ExtraStoragePurchased":false},)" + shared(2) +
      zeros({"R3_DeefFryer", "R3_PavBhajiMachine", "R3_IdliMaker", "R3_JuiceMaker", "R3_SamosaAssembler",
             "R3_WadaAssembler", "R3_RedSauce", "R3_Bhaji", "R3_Pav", "R3_Onion", "R3_Greenchatini",
             "R3_Sambhar", "R3_Juice", "R3_Samosa", "R3_Wada"}) +
      R"(,"SuperDeepFryerPurchased":false,"R3ExtraStoragePurchased":false}]})";
  // Comparing text and not parsed values is what pins the key order and the number form, such as
  // 30 and not 30.0 for the extra time.
  EXPECT_EQ(ToSaveText(NewPlayer(2)), expected);
}

TEST(SaveFormat, ReadsBackWhatItWrote) {
  GAME_DATA data = NewPlayer(3);
  // These values would show a loss on the way: 12.3f needs its fraction kept exactly, and five
  // billion does not fit in 32 bits.
  data.GAME_EXTRA_TIME = 12.3f;
  data.RichestChefCoins = 5'000'000'000;
  data.Area(1).levelInfo[2] = {LEVEL_STATUS::GOING_TO_UNLOCKED, 2, 340, 7};
  data.Area(2).usedRecipeIds = {RECEIPE_ID::R3_UNFRIED_WADA, RECEIPE_ID::R3_JUICE};
  // A different level for each ingredient reveals two keys that were swapped, and starting from 1
  // reveals one left out, which would read as 0.
  for (const auto id : AllOf<INGREDIENTS_IDS>()) *LevelField(data, id) = ToInt(id) + 1;
  *BoughtField(data, MACHINE_IDS::R3_EXTRA_STORAGE) = true;

  GAME_DATA loaded = NewPlayer(3);
  ASSERT_TRUE(ReadSaveText(ToSaveText(data), loaded));
  EXPECT_EQ(ToSaveText(loaded), ToSaveText(data));
  EXPECT_EQ(loaded.GAME_EXTRA_TIME, 12.3f);
  EXPECT_THAT(ToSaveText(loaded), HasSubstr(R"("usedRecipeIds":[51,35])"));
  for (const auto id : AllOf<INGREDIENTS_IDS>())
    EXPECT_EQ(*LevelField(loaded, id), ToInt(id) + 1) << NameOf(id);
}

TEST(SaveFormat, AbsentKeysReadAsZeroAndAbsentRowsStayAsBuilt) {
  GAME_DATA data = NewPlayer(3);
  // Area 0 is built again with three levels unlocked, so that rows missing from the text can be
  // told from rows read as zero.
  data.AddArea(0, 3, 3);
  ASSERT_TRUE(ReadSaveText(
      R"({"GAME_COINS":7,"areas":[{"AreaLevelData":{"levelInfo":[{"starValue":2.9}],"usedRecipeIds":[4,1]}}]})",
      data));
  EXPECT_EQ(data.GAME_COINS, 7);
  // A new player has 30 here, but a missing key reads as zero and not as the value that was there
  // before.
  EXPECT_EQ(data.GAME_EXTRA_TIME, 0);
  EXPECT_EQ(data.Area(0).levelInfo[0].starValue, 2);
  // The row has no status and so would read as locked, but the missing unlocked count is taken as
  // 1 and covers level 0. Level 2 lies beyond that count and is still unlocked, because its row is
  // missing and stays as built.
  EXPECT_EQ(data.Area(0).levelInfo[0].levelStatus, LEVEL_STATUS::UNLOCKED_NOT_PLAYED)
      << "the count is at least 1";
  EXPECT_EQ(data.Area(0).levelInfo[2].levelStatus, LEVEL_STATUS::UNLOCKED_NOT_PLAYED);
  EXPECT_THAT(data.Area(0).usedRecipeIds, ElementsAre(RECEIPE_ID::NOODLES, RECEIPE_ID::OMLET));
  EXPECT_EQ(data.Area(2).levelInfo[0].levelStatus, LEVEL_STATUS::UNLOCKED_NOT_PLAYED);
}

// A level below the unlocked count that loaded locked could never be unlocked again.
TEST(SaveFormat, NoLevelBelowTheUnlockedCountLoadsLocked) {
  // The unlocked count says 10 while the rows run out after two, are not an array at all, or are
  // partly not objects.
  for (const std::string levels :
       {R"([{"levelStatus":2,"starValue":3},{"levelStatus":2}])", R"(7)", R"("many")", R"({"levelStatus":2})",
        R"([{"levelStatus":2,"starValue":3},"x",null,{}])"}) {
    SCOPED_TRACE(levels);
    // Built with one level unlocked, so levels 1 to 9 have to be opened by the count in the text,
    // and level 10 must remain locked.
    GAME_DATA data = NewPlayer(12);
    ASSERT_TRUE(ReadSaveText(
        R"({"areas":[{"AreaLevelData":{"unlockedLevel":10,"levelInfo":)" + levels + "}}]}", data));
    const std::vector<LEVEL_INFO>& read = data.Area(0).levelInfo;
    ASSERT_EQ(read.size(), 12u);
    for (int level = 0; level < 10; ++level)
      EXPECT_NE(read[level].levelStatus, LEVEL_STATUS::LOCKED) << level;
    EXPECT_EQ(read[10].levelStatus, LEVEL_STATUS::LOCKED);
    // Only these texts have a first row that can be read. Opening the levels must not turn its
    // played status and 3 stars into those of a fresh level.
    if (levels.starts_with("[{")) {
      EXPECT_EQ(read[0].levelStatus, LEVEL_STATUS::UNLOCKED_PLAYED);
      EXPECT_EQ(read[0].starValue, 3);
    }
  }
}

// Copying, comparing or writing out so deep a value would overflow the stack.
TEST(SaveFormat, ATextNestedDeeperThanAnySaveIsNotRead) {
  const std::string deep = std::string(300'000, '[') + std::string(300'000, ']');
  GAME_DATA data = NewPlayer(3);
  EXPECT_FALSE(ReadSaveText(R"({"a":)" + deep + R"(,"GAME_COINS":7})", data));
  // The 7 is not taken over: when the read fails, the coins stay at the 500 they were built with.
  EXPECT_EQ(data.GAME_COINS, 500);
}

// Starts the game on a given save text. Kill comes before the file is replaced, since a run that
// ended normally would save over it. The assertions in these helpers return from the helper alone,
// so the calling test goes on after a failure. LaunchAlone kills first and LaunchWith kills again,
// so Kill must work with no game running.
class SaveFileTest : public ModelFixture {
 protected:
  void LaunchWith(const std::string& saveText) {
    Kill();
    ASSERT_TRUE(platform::ReplaceFile(SavePath(), saveText));
    Launch();
    ASSERT_TRUE(GameData::loadedGameData);
  }
  // With no last good copy, so that a save that lacks keys is read as it stands.
  void LaunchAlone(const std::string& saveText) {
    Kill();
    platform::DeleteFile(SavePath() + ".last-good");
    LaunchWith(saveText);
  }
};

TEST_F(SaveFileTest, IsWrittenAtTheFirstStartAndAtQuitButNotOnChanges) {
  EXPECT_EQ(ReadFile(SavePath()).bytes, ToSaveText(NewPlayer(60)));
  Progress().AddCoins(25);
  Restart();
  EXPECT_EQ(Progress().COIN(), 525);

  // The first 25 coins survived because Restart quits normally. These are lost, because neither
  // the change nor a second of play writes the save and Kill skips the one at quit.
  Progress().AddCoins(25);
  Wait(1);
  Kill();
  Launch();
  EXPECT_EQ(Progress().COIN(), 525);
}

TEST_F(SaveFileTest, AFailedWriteKeepsTheOldFileAndPlayGoesOn) {
  const std::string before = ReadFile(SavePath()).bytes;
  Progress().AddCoins(1);
  // The fault lasts for one pass, so each step of the write fails in turn. saveData does not
  // throw, and the coin stays in memory until the write after the loop stores it as 501.
  for (const WriteStep step : {WriteStep::kWrite, WriteStep::kFlush, WriteStep::kRename}) {
    const platform::WriteFault fault(step);
    Progress().saveData();
    EXPECT_EQ(ReadFile(SavePath()).bytes, before);
  }
  Progress().saveData();
  EXPECT_THAT(ReadFile(SavePath()).bytes, HasSubstr(R"("GAME_COINS":501)"));
}

TEST_F(SaveFileTest, AProcessKilledDuringASaveLeavesAWholeFile) {
  for (const WriteStep deadly : {WriteStep::kWrite, WriteStep::kFlush, WriteStep::kRename}) {
    // The child shares the test's folder but has its own copy of memory, so its extra coin never
    // reaches the parent.
    const pid_t child = fork();
    if (child == 0) {
      // The fault's condition kills the process at the chosen step, before that step can report
      // anything.
      const platform::WriteFault fault(
          [=](WriteStep step, const std::string&) { return step == deadly && raise(SIGKILL); });
      Progress().AddCoins(1);
      Progress().saveData();
      // Reached only if the kill did not happen, which the WIFSIGNALED check then catches. _exit
      // leaves without running the exit handlers the child inherited from the parent.
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadFile(SavePath()).bytes, ToSaveText(NewPlayer(60)));
  }
}

TEST_F(SaveFileTest, ADamagedFileGivesWayToTheLastGoodCopy) {
  // This save also refreshes the last-good copy, so each start below has 525 coins to fall back
  // on, and 500 would betray a new player.
  Progress().AddCoins(25);
  Progress().saveData();
  for (const std::string damaged :
       {"", R"({"GAME_COINS":9000,"are)", "[1]", "folder", "pipe", "device", "huge", "socket", "link loop"}) {
    SCOPED_TRACE(damaged);
    Kill();
    // Words such as folder and pipe name a kind of thing to put at the save's path; the others are
    // the bytes of the file. "[1]" is valid JSON and still no save, since the root has to be an
    // object.
    if (std::ranges::count(kStrangeThings, damaged)) {
      PutStrangeThing(damaged, SavePath());
    } else {
      ASSERT_TRUE(platform::ReplaceFile(SavePath(), damaged));
    }
    Launch();
    EXPECT_EQ(Progress().COIN(), 525);
    EXPECT_THAT(ReadFile(SavePath()).bytes, StartsWith(R"({"UnlockedAreaCount")"));
    EXPECT_TRUE(platform::PathExists(SavePath() + ".damaged"));
    if (damaged.starts_with('[')) {
      EXPECT_EQ(ReadFile(SavePath() + ".damaged").bytes, damaged);
    }
    // What was set aside may be a folder, so remove_all is needed, and the next pass must find the
    // name free.
    std::filesystem::remove_all(SavePath() + ".damaged");
  }
}

// Valid JSON that lacks a key that every save holds is another program's file, or a name with a flipped bit.
TEST_F(SaveFileTest, ASaveThatLacksAKeyGivesWayToAWholeCopy) {
  Progress().AddCoins(25);
  Progress().saveData();
  const std::string saved = ReadFile(SavePath()).bytes;
  // Works on its own copy of the text. The key has to occur in it, or replace throws for a
  // position past the end. Both names used below differ from the real key in one bit and keep its
  // length.
  const auto flipped = [&saved](const std::string& key, const std::string& into) {
    std::string text = saved;
    return text.replace(text.find(key), key.size(), into);
  };
  for (const std::string& incomplete :
       {std::string("{}"), std::string(R"({"GAME_COINS":9000,"a":[[[]]]})"),
        flipped("\"GAME_COINS\"", "\"GaME_COINS\""), flipped("\"AreaLevelData\"", "\"AreaLe~elData\"")}) {
    SCOPED_TRACE(incomplete.substr(0, 40));
    LaunchWith(incomplete);
    EXPECT_EQ(Progress().COIN(), 525);
    EXPECT_EQ(ReadFile(SavePath()).bytes, saved);
    EXPECT_EQ(ReadFile(SavePath() + ".damaged").bytes, incomplete);
    std::filesystem::remove_all(SavePath() + ".damaged");
  }
  // Without a copy it is read as it is, as a save from before a key was added would be.
  LaunchAlone(R"({"GAME_COINS":9000})");
  // The 9000 that gave way above is accepted here, since there is nothing better to fall back on.
  EXPECT_EQ(Progress().COIN(), 9000);
  EXPECT_FALSE(platform::PathExists(SavePath() + ".damaged"));
}

TEST_F(SaveFileTest, BadBytesInATextThatIsNotReadCostNothing) {
  std::string text = ReadFile(SavePath()).bytes;
  // 16 is the length of the text found. A key and a value with bytes that are not UTF-8 and a NaN
  // are slipped in at names the game does not read. The copy still says 500, so 501 proves that
  // the file itself was used.
  text.replace(text.find(R"("GAME_COINS":500)"), 16, "\"GAME_COINS\":501,\"n\xFFte\":\"\xC3\",\"x\":NaN");
  LaunchWith(text);
  EXPECT_EQ(Progress().COIN(), 501);
  EXPECT_FALSE(platform::PathExists(SavePath() + ".damaged"));
}

// The text of `saved` with the value at `pointer` replaced; a number that is not one goes in as a bare word.
std::string With(const std::string& saved, const std::string& pointer, const nlohmann::ordered_json& value) {
  // The ordered type keeps the keys as the game wrote them, so the text differs from the original
  // at the pointer alone.
  nlohmann::ordered_json root = nlohmann::ordered_json::parse(saved);
  root[nlohmann::ordered_json::json_pointer(pointer)] = value;
  std::string text = root.dump();
  // JSON has no form for these numbers and dump would write null for them, so they travel as
  // strings and lose their quotes here. The search includes both quotes, so "Infinity" does not
  // match inside "-Infinity". A string such as "5000" is not in the list and stays a string.
  for (const char* word : {"NaN", "-Infinity", "Infinity", "-1e400", "1e400"}) {
    const std::string quoted = fmt::format("\"{}\"", word);
    if (const auto at = text.find(quoted); at != std::string::npos) text.replace(at, quoted.size(), word);
  }
  return text;
}

// A value of another type reads as a default, as a missing key does: the copy is likelier to be the player's.
TEST_F(SaveFileTest, AValueOfAnotherTypeGivesWayToAWholeCopy) {
  Progress().AddCoins(25);
  Progress().SetUnlockedLevel(4);
  Restart();  // as a start writes it
  const std::string saved = ReadFile(SavePath()).bytes;
  // The checks below need the copy to equal the save, which holds once a start has read and
  // written it.
  ASSERT_EQ(ReadFile(SavePath() + ".last-good").bytes, saved);
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  const std::string wrongTyped[] = {
      With(saved, "/GAME_COINS", "5000"),
      With(saved, "/GAME_COINS", true),
      With(saved, "/GAME_COINS", nlohmann::ordered_json::object()),
      With(saved, "/GAME_COINS", nullptr),
      With(saved, "/GAME_COINS", "NaN"),
      With(saved, "/GAME_GEMS", "-Infinity"),
      With(saved, "/GAME_GEMS", "Infinity"),
      // Beyond a double, as good as infinite.
      With(saved, "/GAME_COINS", "-1e400"),
      With(saved, "/areas/0/AreaLevelData/unlockedLevel", "1e400"),
      With(saved, "/areas", nlohmann::ordered_json::object()),
      With(saved, "/areas", nlohmann::ordered_json::array({nullptr})),
      With(saved, "/areas/0/AreaLevelData", nullptr),
      With(saved, "/areas/0/AreaLevelData/unlockedLevel", "4"),
      With(saved, "/areas/0/AreaLevelData/levelInfo/0", nullptr),
      With(saved, "/areas/2/SuperDeepFryerPurchased", 1),
      // Nested too deep to be read at all, at a key that the game does not even read.
      saved.substr(0, saved.size() - 1) + R"(,"a":)" + deep + "}",
  };
  for (const std::string& damaged : wrongTyped) {
    // Cut short because one of the texts is some 200,000 characters long.
    SCOPED_TRACE(damaged.substr(0, 120));
    LaunchWith(damaged);
    EXPECT_EQ(Progress().COIN(), 525);
    EXPECT_EQ(Progress().GEM(), 50);
    EXPECT_EQ(Progress().GetUnlockedLevel(kChawlArea), 4);
    // The start puts the copy's text in the save's place, leaves the copy as it was and keeps the
    // rejected bytes for inspection.
    EXPECT_EQ(ReadFile(SavePath()).bytes, saved);
    EXPECT_EQ(ReadFile(SavePath() + ".last-good").bytes, saved);
    EXPECT_EQ(ReadFile(SavePath() + ".damaged").bytes, damaged);
    std::filesystem::remove_all(SavePath() + ".damaged");
  }
  // Without a copy it is read as it always was.
  LaunchAlone(With(saved, "/GAME_COINS", "5000"));
  // The string reads as zero coins and costs nothing else: the unlocked levels are still there.
  EXPECT_EQ(Progress().COIN(), 0);
  EXPECT_EQ(Progress().GetUnlockedLevel(kChawlArea), 4);
  EXPECT_FALSE(platform::PathExists(SavePath() + ".damaged"));
}

// Every value that the game writes, however deep, given another type or a number that is not finite.
TEST(SaveFile, AValueOfAnotherTypeAnywhereCostsOnlyWhatChangedSinceTheCopy) {
  using Json = nlohmann::ordered_json;
  const TempFolder folder;
  const std::string path = folder / "save.json";
  // Two levels per area keep the list of values short. The coins, stars and dishes differ from a
  // new player's, so a fallback to defaults would show.
  GAME_DATA copied = NewPlayer(2);
  copied.GAME_COINS = 999;
  copied.Area(0).levelInfo[0] = {LEVEL_STATUS::UNLOCKED_PLAYED, 3, 900, 2};
  copied.Area(1).usedRecipeIds = {RECEIPE_ID::TEA, RECEIPE_ID::OMLET};
  const std::string copy = ToSaveText(copied);

  std::set<std::string> pointers;
  // Flattening yields leaves alone, so the loop below climbs from each to its parents:
  // /areas/0/AreaLevelData/areaId adds /areas/0/AreaLevelData, /areas/0 and /areas. The set drops
  // the parents that many leaves share, and the climb stops before the root. The flattened value
  // has a name because items() refers to it throughout the loop.
  const Json leaves = Json::parse(copy).flatten();
  for (const auto& [leaf, value] : leaves.items()) {
    for (Json::json_pointer at(leaf); !at.empty(); at = at.parent_pointer()) pointers.insert(at.to_string());
  }
  // A save holds numbers, booleans, objects and arrays but no strings, so the last return is the
  // one for arrays. Its second choice is still an array and is wrong only in its element.
  const auto otherTypes = [](const Json& value) -> std::vector<Json> {
    if (value.is_number()) return {"7", nullptr, "NaN", "-Infinity"};
    if (value.is_boolean()) return {1, "true"};
    if (value.is_object()) return {nullptr, Json::array()};
    return {Json::object(), Json::array({nullptr})};
  };
  int cases = 0;
  for (const std::string& pointer : pointers) {
    // The value is looked up in the parsed copy and not taken from the flattened one, which shows
    // an empty array as null.
    for (const Json& other : otherTypes(Json::parse(copy).at(Json::json_pointer(pointer)))) {
      const std::string damaged = With(copy, pointer, other);
      SCOPED_TRACE(pointer + " " + other.dump());
      ++cases;
      ASSERT_TRUE(platform::ReplaceFile(path, damaged));
      ASSERT_TRUE(platform::ReplaceFile(path + ".last-good", copy));
      {
        SaveFile file(path);
        GAME_DATA loaded = NewPlayer(2);
        ASSERT_TRUE(file.Load(loaded));
        EXPECT_EQ(ToSaveText(loaded), copy);
        EXPECT_EQ(ReadFile(path).bytes, copy);
        EXPECT_EQ(ReadFile(path + ".damaged").bytes, damaged);
      }
      platform::DeleteFile(path + ".damaged");
      // With no copy, the file is read as it stands.
      platform::DeleteFile(path + ".last-good");
      ASSERT_TRUE(platform::ReplaceFile(path, damaged));
      SaveFile alone(path);
      GAME_DATA loaded = NewPlayer(2);
      GAME_DATA asItStands = NewPlayer(2);
      // ReadSaveText on the damaged text gives the expected result, so this half checks that
      // SaveFile adds no loss of its own when it has no copy.
      ASSERT_TRUE(ReadSaveText(damaged, asItStands));
      ASSERT_TRUE(alone.Load(loaded));
      EXPECT_EQ(ToSaveText(loaded), ToSaveText(asItStands));
      // One failure is enough; the remaining hundreds of cases would most likely repeat it.
      if (testing::Test::HasFailure()) return;
    }
  }
  // Guards against a loop that passes because it found next to nothing to change.
  EXPECT_GT(cases, 300);
}

TEST_F(SaveFileTest, AFileThatMayNotBeReadStopsTheGameAndIsLeftAlone) {
  const std::string saved = ReadFile(SavePath()).bytes;
  Kill();
  {
    // Only the save's own path is refused. Being unreadable says nothing about its content, so it
    // must be neither set aside nor replaced.
    const platform::ReadFault denied([this](const std::string& path) { return path == SavePath(); });
    EXPECT_THAT([this] { Launch(); },
                testing::ThrowsMessage<platform::UnreadableFile>(HasSubstr("cannot read " + SavePath())));
    Kill();
  }
  EXPECT_EQ(ReadFile(SavePath()).bytes, saved);
  EXPECT_FALSE(platform::PathExists(SavePath() + ".damaged"));

  // Nor may a damaged save give way to a fresh start while its copy cannot be read: that would replace both.
  ASSERT_TRUE(platform::ReplaceFile(SavePath(), "{\"GAME_CO"));
  {
    const platform::ReadFault denied(
        [this](const std::string& path) { return path == SavePath() + ".last-good"; });
    EXPECT_THAT([this] { Launch(); },
                testing::ThrowsMessage<platform::UnreadableFile>(HasSubstr(SavePath() + ".last-good")));
    Kill();
  }
  EXPECT_EQ(ReadFile(SavePath() + ".last-good").bytes, saved);
  // With both files readable again, the broken save gives way to the copy as usual, so the refused
  // start cost nothing.
  Launch();
  EXPECT_EQ(ReadFile(SavePath()).bytes, saved);
}

// Each damaged save must load as itself, mended, or as the last good copy: never as a new player.
TEST(SaveFile, DamageAtAnyOffsetCostsAtMostTheLastWrite) {
  const TempFolder folder;
  const std::string path = folder / "save.json";
  GAME_DATA good = NewPlayer(60);
  good.GAME_COINS = 12345;
  good.Area(0).levelInfo[0] = {LEVEL_STATUS::UNLOCKED_PLAYED, 3, 900, 2};
  GAME_DATA copied = good;
  copied.GAME_COINS = 999;
  {
    SaveFile file(path);
    GAME_DATA ignored = NewPlayer(60);
    // With no file yet, Load reports false and the caller keeps the new player it built.
    ASSERT_FALSE(file.Load(ignored));
    // This write also makes the copy, with 999 coins. The next one puts 12345 in the save alone,
    // so the coins tell which of the two files was loaded.
    file.Write(copied);
    // This one is not read back, so the copy stays the older save.
    const platform::WriteFault fault(
        [](WriteStep, const std::string& to) { return to.ends_with("last-good"); });
    file.Write(good);
  }
  const std::string text = ReadFile(path).bytes;
  const std::string copy = ReadFile(path + ".last-good").bytes;
  ASSERT_EQ(copy, ToSaveText(copied));

  GAME_DATA fromCopy = NewPlayer(60);
  ASSERT_TRUE(ReadSaveText(copy, fromCopy));
  // Puts one damaged text beside the intact copy and loads it. ReadSaveText tells beforehand
  // whether the text can be read at all; if not, the copy is the only right answer. The assertions
  // leave just this lambda, so the loop below checks for failures itself.
  const auto expect = [&](const std::string& damaged) {
    GAME_DATA fromDamaged = NewPlayer(60);
    const bool parses = ReadSaveText(damaged, fromDamaged);
    ASSERT_TRUE(platform::ReplaceFile(path, damaged));
    ASSERT_TRUE(platform::ReplaceFile(path + ".last-good", copy));
    SaveFile file(path);
    GAME_DATA loaded = NewPlayer(60);
    EXPECT_TRUE(file.Load(loaded));
    // A file that parses but lacks a key gives way to the copy too.
    const std::string got = ToSaveText(loaded);
    if (!parses) {
      ASSERT_EQ(got, ToSaveText(fromCopy));
    }
    ASSERT_TRUE(got == ToSaveText(fromDamaged) || got == ToSaveText(fromCopy));
    // Damage that leaves valid JSON cannot be told from a save, and becomes the copy; nothing else may.
    const std::string kept = ReadFile(path + ".last-good").bytes;
    EXPECT_TRUE(kept == copy || kept == damaged);
    // The parser can mend small damage and counts what it mended. The kept copy must need none, or
    // damage would creep into the file that everything falls back on.
    int mends = 0;
    EXPECT_TRUE(platform::ParseStoredJson(kept, "", &mends).is_object());
    EXPECT_EQ(mends, 0);
  };
  // Tries one offset in 101 by default, and all of them when the environment variable is set,
  // which takes far longer.
  const int stride = std::getenv("ZORVAS_THOROUGH") ? 1 : 101;
  int fellBack = 0;
  for (size_t at = 0; at < text.size() && !testing::Test::HasFailure(); at += stride) {
    SCOPED_TRACE(at);
    // A byte that is not valid UTF-8, a brace that ends an object too early, and a zero byte that
    // must not end the text.
    for (const char bad : {'\xFF', '}', '\0'}) {
      std::string damaged = text;
      damaged[at] = bad;
      fellBack += !platform::ParseStoredJson(damaged, "test").is_object();
      expect(damaged);
    }
    // Also cuts the text off at the same offset; at 0 this is an empty file.
    expect(text.substr(0, at));
    std::filesystem::remove(path + ".damaged");
  }
  // Unless some of the damage defeated the parser, the fallback was never put to the test.
  EXPECT_GT(fellBack, 0);
}

// A stored amount loads as it stands unless play could never have reached it: supplies grow only up to a
// cap, which a server may lower later; the stocks' caps are fixed; points pass to the next XP level at its
// need, so none holds more than the largest; and no one plays the wins that a wild XP level would take.
TEST_F(SaveFileTest, AmountsLoadAsStoredUnlessPlayCannotReachThem) {
  // Marks the rows whose XP level must be lowered, without fixing the exact limit: 20000 still
  // loads as stored, and 100000 does not.
  constexpr int kHeldBack = -1;
  constexpr double kLargest = 99'999;  // of any cap, and as many digits as the status bar shows
  const int largestNeed = std::ranges::max(XpLevelUpManager::Instance().XP_POINTS);
  // The cap comes from the server's setting, or is 5 without one. Supplies of 1500 stay although
  // the cap is 5, since they may have been gathered under a higher one, while 1e15 comes down to
  // 99999. Points of 1e12 become one less than the largest need, so that loading them does not by
  // itself complete a level.
  const struct {
    const char* stored;
    const char* serverCap;
    double supplies;
    int xpLevel, xpPoints;
  } cases[] = {
      {R"("GAME_ENERGY":8,"GAME_XP_LEVEL":3,"GAME_XP_LEVEL_POINTS":20)", "", 8, 3, 20},
      {R"("GAME_ENERGY":8,"GAME_XP_LEVEL":3,"GAME_XP_LEVEL_POINTS":20)", "8", 8, 3, 20},
      {R"("GAME_ENERGY":4.5,"GAME_XP_LEVEL":20000,"GAME_XP_LEVEL_POINTS":0)", "", 4.5, 20000, 0},
      {R"("GAME_ENERGY":999,"GAME_XP_LEVEL":3,"GAME_XP_LEVEL_POINTS":1e12)", "999", 999, 3, largestNeed - 1},
      {R"("GAME_ENERGY":1500,"GAME_XP_LEVEL":3,"GAME_XP_LEVEL_POINTS":20)", "2000", 1500, 3, 20},
      {R"("GAME_ENERGY":2000,"GAME_XP_LEVEL":3,"GAME_XP_LEVEL_POINTS":20)", "2000", 2000, 3, 20},
      {R"("GAME_ENERGY":1500,"GAME_XP_LEVEL":3,"GAME_XP_LEVEL_POINTS":20)", "5", 1500, 3, 20},
      {R"("GAME_ENERGY":99999,"GAME_XP_LEVEL":3,"GAME_XP_LEVEL_POINTS":20)", "", 99999, 3, 20},
      {R"("GAME_ENERGY":1e15,"GAME_XP_LEVEL":100000,"GAME_XP_LEVEL_POINTS":0)", "1e9", kLargest, kHeldBack,
       0},
      {R"("GAME_ENERGY":1e300,"GAME_XP_LEVEL":2e9,"GAME_XP_LEVEL_POINTS":-5)", "", kLargest, kHeldBack, 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.stored);
    Settings().SetString("SUPPLIES_MAX_LIMIT", row.serverCap);
    LaunchAlone(fmt::format(R"({{{},"GAME_EXTRA_CUSTOMERS":11,"GAME_EXTRA_TIME":1e9}})", row.stored));
    GameData& progress = Progress();
    EXPECT_EQ(progress.ENERGY(), row.supplies);
    // A cap from the server is itself held to 99999, so 1e9 counts as that.
    const double cap = *row.serverCap ? std::min(std::stod(row.serverCap), kLargest) : 5;
    EXPECT_EQ(progress.IsEnergyFull(), row.supplies >= cap);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(SavePath()).bytes)["GAME_ENERGY"], row.supplies)
        << "the start's save keeps them";
    progress.AddEnergy(1);
    // With 4.5 and a cap of 5, adding one gives 5 and not 5.5. With 8 and the same cap, the sum
    // would be cut to 5, so the stock stays at 8. With 1500 and a cap of 2000 it becomes 1501.
    EXPECT_EQ(progress.ENERGY(), std::max(row.supplies, std::min(row.supplies + 1, cap)))
        << "adding above the cap takes nothing away";
    EXPECT_EQ(progress.EXTRA_CUTOMERS(), 10);
    EXPECT_EQ(progress.EXTRA_TIME(), 80);
    if (row.xpLevel == kHeldBack) {
      EXPECT_GT(progress.XpLevel(), 20000);
      EXPECT_LT(progress.XpLevel(), 100000);
    } else {
      EXPECT_EQ(progress.XpLevel(), row.xpLevel);
    }
    EXPECT_EQ(progress.XpLevelPoints(), row.xpPoints);
  }
}

TEST_F(SaveFileTest, WildValuesAreBroughtIntoRangeAndTheRestIsKept) {
  // Ten rows more than the area has levels, each with a star count and a status beyond their
  // ranges.
  const std::string levels =
      nlohmann::json(std::vector(70, nlohmann::json{{"levelStatus", 9}, {"starValue", 8}})).dump();
  LaunchAlone(
      R"({"UnlockedAreaCount":9,"GAME_COINS":1234,"GAME_GEMS":"many","GAME_ENERGY":-3,"GAME_XP_LEVEL":0,
    "RichestChefCoins":1e999,"areas":[
      {"AreaLevelData":{"areaId":7,"userCurrentLevel":1e30,"unlockedLevel":99,"BonusUpgradeLevel":50,
                        "usedRecipeIds":[1,-1,"x",52],"levelInfo":)" +
      levels + R"(},
       "EggUpgradeLevel":9,"TeaUpgradeLevel":9,"StoveUpgradeLevel":99,"OvenUpgradeLevel":-1,"KetaliUpgradeLevel":2,
       "SuperStovePurchased":"yes"},
      {"AreaLevelData":{"userCurrentLevel":-4,"ServingTimeUpgradeLevel":50,"levelInfo":7}}]})");

  GameData& progress = Progress();
  EXPECT_EQ(progress.COIN(), 1234);
  EXPECT_EQ(progress.GEM(), 0);
  EXPECT_EQ(progress.ENERGY(), 0);
  EXPECT_EQ(progress.XpLevel(), 1);
  EXPECT_GT(progress.GetRichestChefCoins(), 0);
  // Level 1e30 is held to the last one, 59. The unlocked count of 99 is held to 60, and the two
  // other areas count 1 each because their numbers are missing. Stars are held to 3 a level and
  // the surplus rows are ignored, so 60 levels give 180.
  EXPECT_EQ(progress.UserCurrentLevel(), 59);
  EXPECT_EQ(progress.MaxUnlockedLevel(), 60 + 1 + 1);
  EXPECT_EQ(progress.GetAreaStarCount(0), 180);
  // Of 1, -1, "x" and 52, only the first names a dish.
  EXPECT_THAT(progress.UsedReceipeList(), ElementsAre(RECEIPE_ID::OMLET));
  // Upgrade levels are brought to the nearer end of their range, 99 to 5 and -1 to 0, while a
  // possible 2 is kept. The word "yes" does not count as a purchase.
  EXPECT_EQ(progress.GetMachineUpgradeLevel(MACHINE_IDS::STOVE), 5);
  EXPECT_EQ(progress.GetMachineUpgradeLevel(MACHINE_IDS::OVEN), 0);
  EXPECT_EQ(progress.GetMachineUpgradeLevel(MACHINE_IDS::KETALI), 2);
  EXPECT_FALSE(progress.IsMachinePurChased(MACHINE_IDS::SUPER_STOVE_FOR_DEVELOPER));
  const ReceipeDeseigner& catalogue = ReceipeDeseigner::Instance();
  // Ingredient levels of 9 end at the top of their range, so these dishes sell at their highest
  // price.
  for (const auto dish : {RECEIPE_ID::TEA, RECEIPE_ID::OMLET}) {
    EXPECT_EQ(catalogue.GetReceipePrice(dish), catalogue.GetReceipeMaxPrice(dish));
  }
  EXPECT_NO_THROW(UpgradeDeseigner::Instance().GetServiceBaseBonus());

  // The service levels are those of the loaded area, so the second area has to be loaded before
  // its ServingTime level of 50 is put to use.
  LevelDesigner::Instance().loadArea(kCanteenArea);
  EXPECT_EQ(progress.UserCurrentLevel(), 0);
  EXPECT_NO_THROW(UpgradeDeseigner::Instance().GetServiceServeTimePercentage());
}

}  // namespace
}  // namespace zorvas
