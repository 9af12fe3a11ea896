#include <cstdio>
#include <cstdlib>

#include "app/main_loop.h"
#include "app/refusal_box.h"
#include "platform/log.h"

// Every refusal to start ends here: one line for the terminal, and a notice for the player.
int main(int argc, char** argv) {
  zorvas::Options options;
  try {
    const auto parsed = zorvas::ParseOptions(argc, argv, zorvas::Program::kGame);
    if (!parsed) return EXIT_SUCCESS;
    options = *parsed;
    zorvas::MainLoop(options).Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zorvas: %s\n", zorvas::platform::Printable(error.what()).c_str());
    if (const auto* refused = dynamic_cast<const zorvas::OptionError*>(&error))
      options.host.dataDir = refused->dataDir;
    // A game started from the desktop's menu has no terminal to print to.
    zorvas::ShowRefusal(error, options);
    return EXIT_FAILURE;
  }
}
