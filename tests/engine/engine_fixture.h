#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/world.h"
#include "support/temp_folder.h"

namespace zorvas {

using Trace = std::vector<std::string>;

// An empty world over an empty content folder.
class EngineTest : public testing::Test {
 protected:
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) world.Step();
  }
  Trace TakeTrace() { return std::exchange(trace, {}); }

  Trace trace;
  TempFolder content;
  World world{content.Path()};
};

}  // namespace zorvas
