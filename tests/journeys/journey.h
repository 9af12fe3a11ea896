#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace zorvas {

// A player who is past the story and the map's tutorials, unless told otherwise.
struct Player {
  // Won with one star each; the next is the current level.
  int chawlLevelsWon = 0;
  int xpLevel = 1;
  int coins = 500;
  int gems = 50;
  int supplies = 5;
  bool upgradeHelpDone = true;
  // Otherwise the starter pack pops up once two levels are won, and the other offers follow.
  bool offersOver = true;
};

// The whole game in a fresh data folder, run as `zorvas-drive` and played through its commands.
class Journey : public testing::Test {
 protected:
  using Json = nlohmann::ordered_json;

  ~Journey() override { Kill(); }

  // Starts the game, or starts it again on the same data. The clock begins at the same moment each time
  // unless the flags give --now.
  void Start(std::vector<std::string> flags = {});
  // An orderly quit; fails the test unless the game exits cleanly.
  void Quit();
  // False when it had already ended.
  bool Kill();

  // Runs commands separated by ";" and gives the last answer. One that fails throws, which ends the test.
  Json Do(const std::string& commands);
  // One command, whose answer may be a refusal.
  Json Try(const std::string& command);
  // Hands over the commands and the end of input, and lets the game run them while the test goes on.
  void SendLast(std::string commands);
  // Waits for the game to end, however it does, and gives its wait status.
  int Reap();

  Json State() { return Do("state"); }
  bool CanTap(const std::string& name);
  // Of a target that can be tapped now: left, top, width and height.
  Json RectOf(const std::string& name);
  // Also where something else has come to lie over the target since.
  void TapMiddleOf(const Json& rect);
  // Some visible text contains these words.
  bool Shows(const std::string& words);
  // Both wait until the target can be tapped, closing any advertisement.
  void WaitFor(const std::string& name, int withinSeconds = 20);
  void TapWhenReady(const std::string& name, int withinSeconds = 20);

  // Taps through whatever start-up shows, and waits for the map's loading panel to lift.
  void ReachMap();
  // Writes that player's save and stored settings, leaving the game closed. The cross-promotion panel has
  // had its turns.
  void SavePlayer(const Player& player = {});
  // SavePlayer, Start and ReachMap. From two levels won, the first day's bonus greets an online player.
  void StartOnMap(const Player& player = {}, std::vector<std::string> flags = {});

  std::string DataFile(const std::string& name) const;
  Json ReadJson(const std::string& name) const;
  // Patches (RFC 7386) a JSON file of the data folder while the game is not running.
  void Patch(const std::string& name, const Json& patch) const;
  // The flags that send the game's backend calls to `address` instead of its own stand-in.
  std::vector<std::string> BackendAt(const std::string& address) const;

 private:
  TempFolder data_;
  TempFolder elsewhere_;
  int process_ = 0;
  std::FILE* commands_ = nullptr;
  std::FILE* answers_ = nullptr;
};

}  // namespace zorvas
