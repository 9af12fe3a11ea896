#pragma once

#include "app/options.h"
#include "engine/world.h"
#include "platform/audio.h"
#include "standin/stand_ins.h"

namespace zorvas {

// One run of the whole game, with or without a window: the sound, the world with its scenes, and the
// stand-ins for the outside. It starts in the start-up scene.
class Game {
 public:
  Game(platform::Host& host, const Options& options);

  void Step();
  // The orderly end: the game saves and closes its connections.
  void Quit();

  World& GetWorld() { return world_; }

 private:
  platform::Host& host_;
  platform::AudioDevice audio_;
  World world_;
  StandIns standIns_;
  double nextSettingsSave_ = 0;
};

}  // namespace zorvas
