#pragma once

#include <string>

#include "drive/driver.h"

namespace zorvas::bench {

// Options for a game off screen, in a data folder of its own that goes when this does.
struct ScratchOptions : Options {
  ScratchOptions();
  ScratchOptions(const ScratchOptions&) = delete;
  ~ScratchOptions();
};

// The game of a player who has won every level and bought every upgrade. It starts on the map. What cannot
// be done throws std::runtime_error.
class Veteran {
 public:
  static constexpr int kBusySteps = 5 * Time::kStepsPerSecond;

  Veteran();

  drive::Driver& GetDriver() { return driver_; }

  // Each only asks for the change of scene. The level is the area's last.
  void SetOffForKitchen(int area);
  void SetOffForMap();
  // Plays until a customer waits at every stand, then loads every burner and sends the chef to every
  // machine. The kitchen stays that busy for kBusySteps.
  void GetBusy();

  // Steps as the window's loop does, without the driver's waiting for replies.
  void Step() { driver_.GetGame().Step(); }
  // Returns when the frame is on the screen.
  void Draw();

 private:
  void Await(const std::string& what, const std::function<bool()>& condition);

  ScratchOptions options_;
  drive::Driver driver_{options_};
};

}  // namespace zorvas::bench
