#pragma once

#include "app/frame_pacer.h"
#include "app/game.h"
#include "engine/drawing/painter.h"

namespace zorvas {

// The game in its window, in real time.
class MainLoop {
 public:
  // Throws std::runtime_error with one clear line when the game cannot start.
  explicit MainLoop(const Options& options);

  // Until the player quits.
  void Run();
  // Sleeps until a step is due, takes the input, steps and, unless the window is minimised, draws.
  void RunFrame();

 private:
  platform::Host host_;
  platform::Window window_;
  Game game_;
  Painter painter_;
  FramePacer pacer_;
};

}  // namespace zorvas
