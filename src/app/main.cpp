#include <cstdio>
#include <cstdlib>

#include "app/main_loop.h"

// Every refusal to start ends here, as one line.
int main(int argc, char** argv) {
  try {
    if (const auto options = zorvas::ParseOptions(argc, argv, zorvas::Program::kGame)) {
      zorvas::MainLoop(*options).Run();
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zorvas: %s\n", error.what());
    // A game started from the desktop's menu has no terminal to print to.
    zorvas::platform::ShowRefusal(zorvas::Options().window.title, error.what());
    return EXIT_FAILURE;
  }
}
