#pragma once

#include <exception>
#include <string_view>

#include "platform/log.h"

namespace zorvas {

// No outside service is worth stopping the game for: whatever `step` throws is only logged, after `label`.
template <class Step>
void Guarded(Step step, std::string_view label = "") {
  try {
    step();
  } catch (const std::exception& error) {
    Log("{}{}", label, error.what());
  }
}

}  // namespace zorvas
