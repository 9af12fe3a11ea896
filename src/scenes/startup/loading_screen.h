#pragma once

#include <string>

#include "menus/startup/loading.h"

namespace zorvas {

// The chef on her scooter, covering the canvas and its taps. It starts hidden.
Loading& BuildLoadingScreen(Node& parent, const std::string& name);

}  // namespace zorvas
