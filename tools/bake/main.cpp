/*
 * Parses the command line, then either bakes the content or, when --sheet is given, draws a
 * contact sheet, never both in one run. Failures of either arrive as exceptions, go to stderr and
 * become exit status 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "bake/baker.h"
#include "bake/contact_sheet.h"

int main(int argc, char** argv) {
  std::string source = "content";
  std::string output = "build";
  std::string cache;
  std::vector<std::string> sheet;

  CLI::App app("Bakes the game's pictures, sounds and data.");
  app.add_option("--source", source, "The folder of sources")->capture_default_str();
  app.add_option("--output", output, "Where content/ and packages-src/ go")->capture_default_str();
  app.add_option("--cache", cache, "A cache to share between checkouts")->envname("ZORVAS_BAKE_CACHE");
  app.add_option("--sheet", sheet, "Draw a contact sheet instead")
      ->expected(2)
      ->option_text("FOLDER OUT.png");
  // The macro itself returns from main after --help or a bad option, so nothing below runs then.
  CLI11_PARSE(app, argc, argv);

  try {
    if (sheet.empty()) {
      zorvas::bake::Bake({source, output, cache});
    } else {
      zorvas::bake::WriteContactSheet(sheet[0], sheet[1]);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
