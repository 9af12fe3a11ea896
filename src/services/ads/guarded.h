#pragma once

#include <exception>

#include "platform/log.h"

namespace zorvas {

// No advertisement is worth stopping the game for: whatever `step` throws is only logged.
template <class Step>
void Guarded(Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    Log("{}", error.what());
  }
}

}  // namespace zorvas
