#pragma once

// The pieces that screens are built from. Each builder adds a child to `parent`, centred on `at` (art pixels,
// y up), and returns what a screen's component wants to hold; GetNode() leads from any component to its node.
// A control's `name` is its node's name, by which the driver taps it. A whole popup:
//
//   auto quit = kit::Dialog(canvas, "quit", {.size = {560, 360}, .title = kit::Key("Exit"), .onClose =
//   stay}); kit::Label(quit.contents, kit::Key("Do_you_want_to_quit_the_game"), {0, 30}, {440, 110});
//   kit::TextButton(quit.contents, "quit-yes", kit::Key("Yes"), {-115, -95}, leave, {.tone =
//   kit::Tone::kRose}); kit::TextButton(quit.contents, "quit-no", kit::Key("No"), {115, -95}, stay);
//   manager.quitPopup = quit.popup;  // later: co_await quitPopup->Open();
//
// Controls make no sound by themselves: what they call decides that.

#include "scenes/kit/buttons.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/meters.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/pictures.h"
