#pragma once

#include <chrono>

namespace zorvas {

// Keeps the fixed step in time with the real clock, whatever the display does.
class FramePacer {
 public:
  // Sleeps until a step is due and answers how many are. After a long stall the game falls behind rather than
  // race.
  int WaitForSteps();

 private:
  std::chrono::steady_clock::time_point nextStep_ = std::chrono::steady_clock::now();
};

}  // namespace zorvas
