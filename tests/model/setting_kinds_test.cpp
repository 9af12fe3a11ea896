#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "model/setting_kinds.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "support/temp_folder.h"

namespace zorvas {
namespace {

using platform::SettingKind;

// Every call that stores or reads a setting in the game's sources, by the key that it names: a text in
// quotes, or a constant of the same file or another that holds one.
std::map<std::string, std::set<std::string>> KeysByCall() {
  const std::regex constant(R"((\w+)(?:\[\])?\s*=\s*"([^"]+)\"\s*[;,}])");
  const std::regex call(R"(\b(SetInt|GetInt|SetString)\(\s*("[^"]+"|[\w:]+)\s*[,)])");
  std::map<std::string, std::string> constants;
  std::vector<std::pair<std::string, std::string>> calls;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ZORVAS_SOURCE_DIR "/src")) {
    const std::string path = entry.path();
    if (path.find("/platform/") != path.npos || !(path.ends_with(".cpp") || path.ends_with(".h"))) continue;
    const std::string text = platform::ReadFile(path).bytes;
    for (std::sregex_iterator at(text.begin(), text.end(), constant), end; at != end; ++at)
      constants[(*at)[1]] = (*at)[2];
    for (std::sregex_iterator at(text.begin(), text.end(), call), end; at != end; ++at)
      calls.emplace_back((*at)[1], (*at)[2]);
  }
  std::map<std::string, std::set<std::string>> keys;
  for (const auto& [function, argument] : calls) {
    const std::string name = argument.substr(argument.rfind(':') + 1);
    if (argument.starts_with('"')) {
      keys[function].insert(argument.substr(1, argument.size() - 2));
    } else if (constants.contains(name)) {
      keys[function].insert(constants.at(name));
    } else if (function != "SetString") {
      ADD_FAILURE() << function << "(" << argument << ") names a key that this test cannot find";
    }
  }
  return keys;
}

// A key missing from the list would be written as one type and read back as damage.
TEST(SettingKinds, ListEveryKeyThatTheGameStoresAnIntegerUnder) {
  std::map<std::string, std::set<std::string>> keys = KeysByCall();
  std::set<std::string> integers = keys["SetInt"];
  integers.insert(keys["GetInt"].begin(), keys["GetInt"].end());
  for (const std::string& key : integers)
    EXPECT_EQ(GameSettingShape(key).kind, SettingKind::kInteger) << key << " is missing from the list";
  for (const std::string& key : keys["SetString"])
    EXPECT_EQ(GameSettingShape(key).kind, SettingKind::kText) << key;
  EXPECT_THAT(integers, testing::UnorderedElementsAreArray(kIntegerSettings))
      << "the list holds a key that nothing writes";
}

// As the game's settings file would be written by a build that missed a key: kept as the game writes it.
TEST(SettingKinds, AValueOfAnotherKindIsNotStored) {
  const TempFolder folder;
  {
    platform::SettingsStore settings(folder / "s", GameSettingShape);
    settings.SetInt("lang", 3);
    settings.SetString("ChefId", "2");
    settings.SetInt("ChefId", 4);
  }
  const platform::SettingsStore settings(folder / "s", GameSettingShape);
  EXPECT_FALSE(settings.HasKey("lang"));
  EXPECT_EQ(settings.GetInt("ChefId"), 4);
  EXPECT_FALSE(platform::PathExists(folder / "s.damaged"));
}

}  // namespace
}  // namespace zorvas
