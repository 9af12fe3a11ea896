#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "model/save/save_file.h"
#include "model/save/save_format.h"
#include "support/strange_files.h"
#include "support/temp_folder.h"

namespace zorvas {
namespace {

namespace fs = std::filesystem;
using platform::ReadFile;
using Json = nlohmann::ordered_json;

constexpr double kFileCoins = 2000;
constexpr double kCopyCoins = 1000;
constexpr double kOutsideCoins = 7777;

GAME_DATA Player(double coins) {
  GAME_DATA data;
  for (int area = 0; area < kAreaCount; ++area) data.AddArea(area, 5, 1);
  data.GAME_COINS = coins;
  return data;
}

// A save with these coins, as `kind` leaves it.
std::string SaveText(const std::string& kind, double coins) {
  Json root = Json::parse(ToSaveText(Player(coins)));
  if (kind.find("mistyped") != kind.npos) root["GAME_GEMS"] = "50";
  if (kind.find("lacks K") != kind.npos) root.erase("GAME_EXTRA_TIME");
  if (kind.find("J") != kind.npos) root.erase("RichestChefCoins");
  std::string text = root.dump();
  if (kind == "mended") text.insert(1, "\"n\xFFte\":1,");
  if (kind == "unusable") text.resize(text.size() / 2);
  return text;
}

// Puts a file of `kind` at `path`: a save as above, nothing, an odd thing, or a link to a whole save
// outside the data folder.
void Put(const std::string& kind, const std::string& path, double coins, const std::string& outside) {
  if (kind == "missing") return;
  if (kind == "folder" || kind == "pipe") {
    PutStrangeThing(kind, path);
  } else if (kind == "link out") {
    fs::create_symlink(outside, path);
  } else {
    ASSERT_TRUE(platform::ReplaceFile(path, SaveText(kind, coins)));
  }
}

bool RegularFileAt(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The file and its copy in each state, what loads, and what is left of them. "file", "copy" and "outside"
// name the texts that they started with; the file's damage is set aside as ".damaged", the copy's as
// ".last-good.damaged".
TEST(KeptSave, EachFileAndCopyLoadTheNearestToThePlayersAndKeepWhatIsNotUsed) {
  struct Row {
    const char* file;
    const char* copy;
    const char* loaded;     // file, copy, outside or none
    const char* fileAfter;  // file, copy, outside or missing
    const char* copyAfter;
    std::set<std::string> aside;
  };
  const Row rows[] = {
      {"whole", "whole", "file", "file", "file", {}},
      {"whole", "folder", "file", "file", "file", {"last-good.damaged"}},
      {"whole", "pipe", "file", "file", "file", {"last-good.damaged"}},
      {"whole", "link out", "file", "file", "file", {"last-good.damaged"}},
      {"whole", "mistyped", "file", "file", "file", {}},
      {"mended", "mistyped", "file", "file", "copy", {}},
      // A damaged file gives way to any copy that can be read, as it stands if need be.
      {"unusable", "whole", "copy", "copy", "copy", {"damaged"}},
      {"unusable", "mistyped", "copy", "copy", "copy", {"damaged"}},
      {"unusable", "mended", "copy", "copy", "copy", {"damaged"}},
      {"unusable", "lacks K", "copy", "copy", "copy", {"damaged"}},
      {"unusable", "unusable", "none", "missing", "missing", {"damaged", "last-good.damaged"}},
      {"unusable", "missing", "none", "missing", "missing", {"damaged"}},
      {"unusable", "link out", "none", "missing", "missing", {"damaged", "last-good.damaged"}},
      {"folder", "mistyped", "copy", "copy", "copy", {"damaged"}},
      {"missing", "mistyped", "copy", "copy", "copy", {}},
      {"missing", "whole", "copy", "copy", "copy", {}},
      // Lacking the same key, both are one version from before it existed.
      {"lacks K", "lacks K", "file", "file", "copy", {}},
      {"lacks K", "lacks J", "file", "file", "missing", {"last-good.damaged"}},
      {"lacks K", "whole", "copy", "copy", "copy", {"damaged"}},
      // A key that only the file lacks, or a value of another type, is damage.
      {"lacks K J", "lacks K", "copy", "copy", "copy", {"damaged"}},
      {"lacks K mistyped", "lacks K", "copy", "copy", "copy", {"damaged"}},
      {"mistyped", "whole", "copy", "copy", "copy", {"damaged"}},
      {"mistyped", "mistyped", "file", "file", "missing", {"last-good.damaged"}},
      {"mistyped", "lacks K", "file", "file", "missing", {"last-good.damaged"}},
      // A link at the file's own name is read, and replaced by the first write, never written through.
      {"link out", "whole", "outside", "outside", "outside", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(fmt::format("file {}, copy {}", row.file, row.copy));
    const TempFolder folder;
    const std::string path = folder / "data/save.json";
    const std::string outside = folder / "outside.json";
    ASSERT_TRUE(platform::ReplaceFile(outside, SaveText("whole", kOutsideCoins)));
    platform::CreateFolders(folder / "data");
    Put(row.file, path, kFileCoins, outside);
    Put(row.copy, path + ".last-good", kCopyCoins, outside);
    const std::map<std::string, std::string> texts = {{"file", SaveText(row.file, kFileCoins)},
                                                      {"copy", SaveText(row.copy, kCopyCoins)},
                                                      {"outside", SaveText("whole", kOutsideCoins)},
                                                      {"missing", ""}};
    const std::map<std::string, double> coins = {
        {"file", kFileCoins}, {"copy", kCopyCoins}, {"outside", kOutsideCoins}};

    SaveFile file(path);
    GAME_DATA loaded = Player(0);
    EXPECT_EQ(file.Load(loaded), std::string(row.loaded) != "none");
    if (std::string(row.loaded) != "none") {
      EXPECT_EQ(loaded.GAME_COINS, coins.at(row.loaded));
    }
    EXPECT_EQ(ReadFile(path).bytes, texts.at(row.fileAfter));
    EXPECT_EQ(ReadFile(path + ".last-good").bytes, texts.at(row.copyAfter));
    std::set<std::string> aside;
    for (const auto& entry : fs::directory_iterator(folder / "data")) {
      const std::string name = entry.path().filename();
      if (name.find("damaged") != name.npos) aside.insert(name.substr(std::string("save.json.").size()));
    }
    EXPECT_EQ(aside, row.aside);

    // Whatever was there, the next save and its copy are files of the game's own, and nothing outside the
    // data folder is touched.
    file.Write(loaded);
    EXPECT_TRUE(RegularFileAt(path));
    EXPECT_TRUE(RegularFileAt(path + ".last-good"));
    EXPECT_EQ(ReadFile(path + ".last-good").bytes, ToSaveText(loaded));
    EXPECT_EQ(ReadFile(outside).bytes, texts.at("outside"));
    file.Delete();
    EXPECT_EQ(ReadFile(outside).bytes, texts.at("outside"));
    EXPECT_FALSE(platform::PathExists(path));
    EXPECT_FALSE(platform::PathExists(path + ".last-good"));
  }
}

// What cannot be unlinked is moved out of the way, so that the next write is kept; a link is removed, never
// followed.
TEST(KeptSave, DeletingLeavesNothingAtEitherNameAndNothingOutsideIsTouched) {
  const TempFolder folder;
  const std::string path = folder / "save.json";
  const std::string outside = folder / "outside.json";
  ASSERT_TRUE(platform::ReplaceFile(outside, SaveText("whole", kOutsideCoins)));
  SaveFile file(path);
  GAME_DATA none = Player(0);
  ASSERT_FALSE(file.Load(none));
  fs::create_symlink(outside, path);
  PutStrangeThing("folder", path + ".last-good");
  file.Delete();
  EXPECT_FALSE(platform::PathExists(path));
  EXPECT_FALSE(platform::PathExists(path + ".last-good"));
  EXPECT_EQ(ReadFile(outside).bytes, SaveText("whole", kOutsideCoins));
  file.Write(Player(3));
  EXPECT_EQ(ReadFile(path + ".last-good").bytes, ToSaveText(Player(3)));
}

}  // namespace
}  // namespace zorvas
