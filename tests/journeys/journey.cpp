/*
 * Runs the game's driver as a child process and talks to it through pipes, with one line of JSON
 * back for each command that Try sends. Start opens the process, Do and Try exchange commands with
 * it, and Quit or Kill ends it through Reap. The methods that look at the screen or wait for a
 * button are built on these. SavePlayer and Patch edit the stored JSON files, which carry a player
 * from one start to the next.
 */
#include "journeys/journey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <sstream>

#include "platform/files.h"
#include "support/running_program.h"

namespace zorvas {
namespace {

constexpr const char* kDriver = ZORVAS_BUILD_DIR "/zorvas-drive";
constexpr const char* kTuesdayNoon = "1780401600";

}  // namespace

void Journey::Start(std::vector<std::string> flags) {
  if (process_) Quit();
  if (std::ranges::find(flags, "--now") == flags.end()) flags.insert(flags.end(), {"--now", kTuesdayNoon});
  flags.insert(flags.begin(), {kDriver, "--data-dir", DataFile("")});
  std::vector<char*> arguments;
  // `arguments` points into the strings of `flags`, so nothing may be added to `flags` once this
  // loop has run.
  for (std::string& flag : flags) arguments.push_back(flag.data());
  arguments.push_back(nullptr);

  const PipedProgram started = StartPiped(kDriver, arguments.data(), "the driver");
  process_ = started.process;
  commands_ = started.commands;
  answers_ = started.answers;
}

int Journey::Reap() {
  // Closing the commands ends the game's input, so it has to come before the wait. The pointer is
  // already null after SendLast.
  if (commands_) std::fclose(commands_);
  int status = 0;
  waitpid(std::exchange(process_, 0), &status, 0);
  std::fclose(answers_);
  return status;
}

void Journey::Quit() { EXPECT_EQ(Reap(), 0) << "the game did not end cleanly"; }

bool Journey::Kill() {
  if (!process_) return false;
  kill(process_, SIGKILL);
  const int status = Reap();
  // False when the game had ended by itself before the signal came, so a caller can tell a late
  // kill from a real one.
  return WIFSIGNALED(status);
}

Journey::Json Journey::Try(const std::string& command) {
  std::fprintf(commands_, "%s\n", command.c_str());
  // The command would otherwise sit in the buffer while the loop below waits for its answer.
  std::fflush(commands_);
  std::string line;
  for (int byte; (byte = std::fgetc(answers_)) != '\n'; line += static_cast<char>(byte)) {
    if (byte == EOF) throw std::runtime_error("the game died on: " + command);
  }
  return Json::parse(line);
}

void Journey::SendLast(std::string commands) {
  std::ranges::replace(commands, ';', '\n');
  std::fputs(commands.c_str(), commands_);
  std::fclose(std::exchange(commands_, nullptr));
}

Journey::Json Journey::Do(const std::string& commands) {
  Json answer;
  std::istringstream list(commands);
  for (std::string command; std::getline(list >> std::ws, command, ';');) {
    answer = Try(command);
    // The first refused command throws, so those after it in the list are not sent.
    if (answer["ok"] != true)
      throw std::runtime_error(command + ": " + answer.dump() + "\n" + Try("targets").dump());
  }
  return answer;
}

bool Journey::CanTap(const std::string& name) {
  const Json targets = Do("targets")["targets"];
  return std::ranges::any_of(targets, [&](const Json& target) { return target["name"] == name; });
}

Journey::Json Journey::RectOf(const std::string& name) {
  const Json targets = Do("targets")["targets"];
  for (const Json& target : targets) {
    if (target["name"] == name) return target["rect"];
  }
  throw std::runtime_error("cannot tap " + name);
}

// A rect is x, y, width and height, and halves are rounded down: [10, 20, 31, 40] taps 25 40.
void Journey::TapMiddleOf(const Json& rect) {
  Do("tap " + std::to_string(rect[0].get<int>() + rect[2].get<int>() / 2) + " " +
     std::to_string(rect[1].get<int>() + rect[3].get<int>() / 2));
}

bool Journey::Shows(const std::string& words) {
  const Json texts = Do("texts")["texts"];
  return std::ranges::any_of(texts, [&](const Json& text) {
    return text["text"].get<std::string>().find(words) != std::string::npos;
  });
}

void Journey::WaitFor(const std::string& name, int withinSeconds) {
  // The limit counts waits of a tenth of a second, so 60 seconds are 600 of them. The ads are
  // tapped with Try because either button may be absent.
  for (int tenths = 0; !CanTap(name); ++tenths) {
    if (tenths == withinSeconds * 10)
      throw std::runtime_error(name + " never came: " + Try("targets").dump());
    for (const char* ad : {"tap AdClose", "tap HouseAdClose"}) Try(ad);
    Do("wait 0.1");
  }
}

void Journey::TapWhenReady(const std::string& name, int withinSeconds) {
  WaitFor(name, withinSeconds);
  Do("tap " + name);
}

void Journey::ReachMap() {
  constexpr int kTries = 120;
  for (int tries = 0; State()["screen"] == "LOGO_STATE"; ++tries) {
    if (tries == kTries) throw std::runtime_error("start-up never ended: " + Try("targets").dump());
    Try("tap LanguageUse");
    Try("tap SkipButton");
    Do("wait 0.25");
  }
  Do("wait 1.7");
}

void Journey::SavePlayer(const Player& player) {
  constexpr const char* kSave = "dorvanaZorvas.json";
  Start({"--offline"});
  ReachMap();
  // The game must be over before its files are edited, or its own save at quit would replace the
  // edit.
  Quit();

  Json save = ReadJson(kSave);
  save.update({{"GAME_XP_LEVEL", player.xpLevel},
               {"GAME_COINS", player.coins},
               {"GAME_GEMS", player.gems},
               {"GAME_ENERGY", player.supplies}});
  Json& chawl = save["areas"][0];
  chawl.update({{"GameStartHelpCompleted", true}, {"GameUpgradeHelpCompleted", player.upgradeHelpDone}});
  Json& levels = chawl["AreaLevelData"];
  // With 2 levels won, entries 0 and 1 get status 2 and one star, entry 2 gets status 1, and
  // `unlockedLevel` is 3. With none won, entry 0 gets status 1.
  const int won = player.chawlLevelsWon;
  levels.update({{"userCurrentLevel", won}, {"unlockedLevel", won + 1}});
  for (int level = 0; level < won; ++level)
    levels["levelInfo"][level].update({{"levelStatus", 2}, {"starValue", 1}});
  levels["levelInfo"][won]["levelStatus"] = 1;
  Patch(kSave, save);
  Patch("settings.json",
        {{"BRASSWICK_ADS_COUNT", 2}, {"IS_SHOWN_ALL_STARTER_PACK", player.offersOver ? "True" : "False"}});
}

void Journey::StartOnMap(const Player& player, std::vector<std::string> flags) {
  SavePlayer(player);
  Start(std::move(flags));
  ReachMap();
}

std::string Journey::DataFile(const std::string& name) const { return data_.Path() + "/" + name; }

Journey::Json Journey::ReadJson(const std::string& name) const {
  const platform::FileContents file = platform::ReadFile(DataFile(name));
  // A missing file reads as an empty object, which lets Patch create it.
  return file ? Json::parse(file.bytes) : Json::object();
}

void Journey::Patch(const std::string& name, const Json& patch) const {
  Json json = ReadJson(name);
  // The merge goes into nested objects, but a list is replaced whole and a null removes its key.
  json.merge_patch(patch);
  ASSERT_TRUE(platform::ReplaceFile(DataFile(name), json.dump()));
}

std::vector<std::string> Journey::BackendAt(const std::string& address) const {
  const std::string config = elsewhere_ / "backend.json";
  EXPECT_TRUE(platform::ReplaceFile(config, Json{{"servers", {{"backend", {address, address}}}}}.dump()));
  return {"--config", config};
}

}  // namespace zorvas
