/*
 * Reads one line of text and runs the command that its first word names. Execute builds the table
 * on its first call and keeps it. The command then takes its arguments from the same word stream,
 * left to right, and adds to an answer that starts as {"ok":true}.
 */
#include "drive/command.h"

#include <cctype>
#include <stdexcept>

namespace zorvas::drive {
namespace {

// Below 2147483647, so Integer can convert whatever Number lets through to a 32-bit int.
constexpr double kLargestNumber = 2e9;

Commands AllCommands() {
  Commands commands;
  AddInputCommands(commands);
  AddViewCommands(commands);
  AddStateCommands(commands);
  AddStudioCommands(commands);
  AddLessonCommands(commands);
  AddBotCommands(commands);
  return commands;
}

}  // namespace

// Empty goes first because it skips the spaces; peek then sees the next word's first character.
bool Arguments::NumberFollows() { return !Empty() && (std::isdigit(words_.peek()) || words_.peek() == '-'); }

std::string Arguments::Word() {
  std::string word;
  if (!(words_ >> word)) throw std::runtime_error("a word is missing");
  return word;
}

std::string Arguments::Rest() {
  std::string rest;
  if (!std::getline(words_ >> std::ws, rest)) throw std::runtime_error("a word is missing");
  return rest;
}

double Arguments::Number() {
  double number = 0;
  if (!(words_ >> number) || std::abs(number) > kLargestNumber)
    throw std::runtime_error("a number is missing");
  return number;
}

// A braced list is evaluated left to right, so x is read before y.
Vec2 Arguments::Point() { return {static_cast<float>(Number()), static_cast<float>(Number())}; }

Answer Execute(Driver& driver, const std::string& line) {
  static const Commands commands = AllCommands();
  try {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    if (!commands.contains(name)) throw std::runtime_error("unknown command " + name);
    Answer answer = {{"ok", true}};
    commands.at(name)(driver, arguments, answer);
    return answer;
  } catch (const std::runtime_error& error) {
    // Only what was asked can fail here. A logic error is a fault of the game, and ends the run.
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace zorvas::drive
