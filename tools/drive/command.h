#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "drive/driver.h"

namespace zorvas::drive {

// The words after a command's name. Asking for one that is missing or malformed throws std::runtime_error.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  bool Empty() { return (words_ >> std::ws).eof(); }
  bool NumberFollows();

  std::string Word();
  std::string Rest();
  double Number();
  float Seconds() { return static_cast<float>(Number()); }
  int Integer() { return static_cast<int>(Number()); }
  Vec2 Point();

 private:
  std::istringstream words_;
};

using Answer = nlohmann::ordered_json;

// Adds its findings to the answer, or throws.
using Command = std::function<void(Driver&, Arguments&, Answer&)>;
using Commands = std::map<std::string, Command>;

// Runs one line and answers {"ok":true,...} or {"ok":false,"error":"..."}.
Answer Execute(Driver& driver, const std::string& line);

// One for each file of commands/.
void AddInputCommands(Commands& commands);
void AddViewCommands(Commands& commands);
void AddStateCommands(Commands& commands);
void AddStudioCommands(Commands& commands);
void AddLessonCommands(Commands& commands);
void AddBotCommands(Commands& commands);

}  // namespace zorvas::drive
