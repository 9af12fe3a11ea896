#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "model/save/save_file.h"
#include "model/setting_kinds.h"
#include "platform/host.h"
#include "platform/window.h"
#include "services/backend/player_profile.h"

namespace zorvas {

// What the command line asks for.
struct Options {
  platform::HostOptions host{.holdWrites = true,
                             .playerFiles = {std::string(kSaveFileName), std::string(kProfileFileName)},
                             .settingShapes = GameSettingShape};
  platform::WindowOptions window{.title = "Dorvana Zorvas"};
  std::uint64_t seed = 1;
  std::optional<std::int64_t> now;  // pins the wall clock
  // Each counts the writes, flushes and renames of files from 1; 0 is never.
  int failAtWrite = 0;
  int dieAtWrite = 0;
  // A file of the data folder, by name, that opens as if its permissions forbade it.
  std::string denyRead;
  // One that can never be written, as on a full disk.
  std::string denyWrite;
};

enum class Program { kGame, kDriver };

// The command line asks for something that cannot be meant. The message is one clear line.
class OptionError : public std::runtime_error {
 public:
  explicit OptionError(const std::string& message, std::string unknown = "")
      : std::runtime_error(message), unknownWord(std::move(unknown)) {}

  // A word of the line that names no flag of the program; empty when the fault lies elsewhere.
  std::string unknownWord;
  // The folder that the last --data-dir names, though the line is refused, so that the refusal can speak the
  // language of its settings. Empty when none is named.
  std::string dataDir;
};

// None when the line only asked for help or the version, which has then been printed. Throws OptionError
// when it is wrong.
std::optional<Options> ParseOptions(int argc, char** argv, Program program);

}  // namespace zorvas
