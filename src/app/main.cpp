#include <cstdio>
#include <cstdlib>

#include "app/frame_pacer.h"
#include "app/game.h"
#include "engine/content/content.h"
#include "engine/drawing/painter.h"
#include "engine/input.h"

namespace zorvas {
namespace {

void Play(const Options& options) {
  platform::Host host(options.host);
  platform::Window window(options.window);
  Game game(host, options);
  World& world = game.GetWorld();
  if (const auto icon = world.GetContent().TryRead("icon.png")) window.SetIcon(*icon);
  Painter painter(window.GetRenderer());

  for (FramePacer pacer; !world.QuitRequested();) {
    const int steps = pacer.WaitForSteps();
    for (platform::InputEvent& event : window.PollEvents()) world.GetInput().Push(std::move(event));
    world.SetScreenSize(window.Size());
    for (int step = 0; step < steps; ++step) game.Step();
    window.SetTextInput(world.GetInput().WantsText());

    if (window.Minimised()) continue;
    painter.Paint(world);
    window.GetRenderer().Present();
  }
  game.Quit();
}

}  // namespace
}  // namespace zorvas

int main(int argc, char** argv) {
  try {
    if (const auto options = zorvas::ParseOptions(argc, argv, zorvas::Program::kGame)) zorvas::Play(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zorvas: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
