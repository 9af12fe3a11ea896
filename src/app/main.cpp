#include <cstdio>
#include <cstdlib>

#include "app/main_loop.h"

int main(int argc, char** argv) {
  try {
    if (const auto options = zorvas::ParseOptions(argc, argv, zorvas::Program::kGame)) {
      zorvas::MainLoop(*options).Run();
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zorvas: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
