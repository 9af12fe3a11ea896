#pragma once

#include <exception>
#include <functional>
#include <string>

#include "app/options.h"
#include "engine/ui/text.h"

namespace zorvas {

class Node;
struct RefusalWords;

// Lays the box out on `canvas`: the notice on a panel, and the button that calls `onClose`. Answers the
// notice's text, so that its fit can be judged.
const Text& BuildRefusalBox(Node& canvas, const std::string& title, const RefusalWords& words,
                            std::function<void()> onClose);

// Runs the box in a window of its own until the player closes it. Throws when the window or the game's
// pictures cannot be had, before the box is first shown.
void RunRefusalBox(const platform::WindowOptions& options, const RefusalWords& words,
                   const std::string& contentDir);

// Tells the player why the game did not start, in a box drawn as the game's own dialogs are, and waits for
// them to close it. Where that box cannot be had, the desktop's plain one says it, in English for a
// language whose script that one cannot join. Without a display nothing is shown.
void ShowRefusal(const std::exception& error, const Options& options);

}  // namespace zorvas
