/*
 * Turns the command line into Options, or into an OptionError that carries one line for the
 * player. The line is parsed twice: a lenient pass looks for the data folder alone, then the
 * strict pass reads every option and may refuse. The folder from the first pass is attached to
 * whatever OptionError the second throws, since the refusal needs it to find the player's
 * language. The strict pass checks for unknown words first, then the size, then empty names.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <random>
#include <string_view>
#include <tuple>
#include <vector>

#include <fmt/core.h>

namespace zorvas {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

void ReadSize(const std::string& text, platform::WindowOptions& window) {
  char rest = 0;
  const auto sane = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
  // The trailing %c catches leftovers: "1280x720" fills two fields and passes, "1280x720p" fills
  // three and "1280" one, so both are refused. Five digits at most keep a long number from
  // overflowing an int before the range check.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &window.width, &window.height, &rest) != 2 ||
      !sane(window.width) || !sane(window.height)) {
    throw OptionError("--size takes a width and a height such as 1280x720, not " + text);
  }
}

// By the same parser, with every other word let be: the last that names a folder, though a later one lacks
// its value and refuses the line.
std::string NamedDataDir(int argc, char** argv) {
  std::vector<std::string> named;
  CLI::App app;
  // With the help flag removed, --help is one more stray word here and cannot end the scan before
  // the folder is found.
  app.set_help_flag();
  app.allow_extras();
  app.add_option("--data-dir", named)->expected(0, 1)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError&) {
    return "";
  }
  // From the back, skipping empty values: "--data-dir a --data-dir b --data-dir" gives b.
  const auto last =
      std::ranges::find_if(named.rbegin(), named.rend(), [](auto& name) { return !name.empty(); });
  return last != named.rend() ? *last : "";
}

// A flag rather than a stray word, where there are both.
std::string FirstUnknown(const std::vector<std::string>& words) {
  const auto flag =
      std::ranges::find_if(words, [](const std::string& word) { return word.starts_with('-'); });
  return flag != words.end() ? *flag : words.front();
}

std::optional<Options> Parse(int argc, char** argv, Program program) {
  Options options;
  std::string size;

  CLI::App app(program == Program::kGame ? "Dorvana Zorvas, a cooking and restaurant game"
                                         : "Runs the game without a window, by commands on standard input");
  app.set_version_flag("--version", options.window.title + " " ZORVAS_VERSION);
  app.add_option("--data-dir", options.host.dataDir, "Keep the player's data in this folder")
      ->type_name("DIR");
  app.add_option("--config", options.host.configFile, "Overlay the default configuration")->type_name("FILE");
  app.add_flag("--offline", options.host.offline, "Use no network and no embedded server");
  app.add_option("--size", size, "Size of the window")->type_name("WxH");
  app.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
  app.add_flag("--verbose", options.host.verbose, "Also log to standard error");
  if (program == Program::kDriver) {
    app.add_option("--seed", options.seed, "Seed of the game's chance");
    app.add_option("--now", options.now, "Start the wall clock here")->type_name("UNIX_SECONDS");
    app.add_option("--fail-at-write", options.failAtWrite, "Fail the Nth write, flush or rename")
        ->type_name("N");
    app.add_option("--die-at-write", options.dieAtWrite, "Be killed just before it instead")->type_name("N");
    app.add_option("--deny-read", options.denyRead, "Refuse to read this file of the data folder")
        ->type_name("NAME");
    app.add_option("--deny-write", options.denyWrite, "Fail every write of this file of the data folder")
        ->type_name("NAME");
    // The driver never opens a visible window, and keeps the default seed of 1 unless --seed gives
    // another.
    options.host.headless = options.window.offscreen = true;
  } else {
    options.seed = std::random_device()();
  }

  // So that an unknown flag can be named in the player's own words.
  app.allow_extras();
  // CLI::Success derives from CLI::ParseError, so it has to be caught first; otherwise asking for
  // help or the version would end as a refusal.
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    app.exit(request);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw OptionError(error.what());
  }
  std::vector<std::string> unknown = app.remaining();
  std::erase(unknown, "--");  // only ends the flags
  if (!unknown.empty()) {
    const std::string word = FirstUnknown(unknown);
    throw OptionError(fmt::format("{} is not a flag that the game knows", word), word);
  }
  // An untouched --size leaves the text empty, and the window keeps the size that Options gave it.
  if (!size.empty()) ReadSize(size, options.window);
  // Empty would quietly mean the default, which the player did not ask for.
  const std::tuple<const char*, const char*, const std::string&> named[] = {
      {"--data-dir", "folder", options.host.dataDir}, {"--config", "file", options.host.configFile}};
  for (const auto& [flag, what, value] : named) {
    // The count tells a flag given with an empty value from one that was not given at all; the
    // value alone is empty in both cases.
    if (app.count(flag) > 0 && value.empty())
      throw OptionError(fmt::format("{} takes a {}, not \"\"", flag, what));
  }
  return options;
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, Program program) {
  const std::string named = NamedDataDir(argc, argv);
  try {
    return Parse(argc, argv, program);
  } catch (OptionError& error) {
    // The error is caught by reference and rethrown as the same object, so the folder set here
    // travels on to the handler in main.
    error.dataDir = named;
    throw;
  }
}

}  // namespace zorvas
