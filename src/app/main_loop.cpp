/*
 * Joins window, game and painter in one loop: a frame feeds window events to the world, runs the
 * steps that are due and then paints the result.
 */
#include "app/main_loop.h"

#include "engine/content/content.h"
#include "engine/input.h"

namespace zorvas {

MainLoop::MainLoop(const Options& options)
    : host_(options.host), window_(options.window), game_(host_, options), painter_(window_.GetRenderer()) {
  if (const auto icon = Content::Current().TryRead("icon.png")) window_.SetIcon(*icon);
}

void MainLoop::Run() {
  while (!game_.GetWorld().QuitRequested()) RunFrame();
  game_.Quit();
}

void MainLoop::RunFrame() {
  World& world = game_.GetWorld();
  const int steps = pacer_.WaitForSteps();
  // Events go in before the steps, so that this frame's first step can already answer them.
  for (platform::InputEvent& event : window_.PollEvents()) world.GetInput().Push(std::move(event));
  world.SetScreenSize(window_.Size());
  for (int step = 0; step < steps; ++step) game_.Step();
  window_.SetTextInput(world.GetInput().WantsText());

  // The steps have run by now, so a minimised game plays on unseen.
  if (window_.Minimised()) return;
  painter_.Paint(world);
  window_.GetRenderer().Present();
}

}  // namespace zorvas
