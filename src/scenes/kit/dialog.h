#pragma once

#include <optional>
#include <string>

#include "engine/ui/popup.h"
#include "scenes/kit/buttons.h"

namespace zorvas::kit {

// Each kind covers the screen and takes the taps that miss what lies on it.
enum class Backdrop { kBlurred, kDimmed, kClear };

struct DialogLook {
  // Of the frame, at most about 1200 by 620. Keep 30 from its edges, and 60 from the top under a title.
  Vec2 size{560, 440};
  Vec2 at{0, -16};
  std::optional<Words> title;  // on a ribbon; "" for one that the screen fills
  Action onClose;              // adds the close button, named as the dialog plus "Close"
  Backdrop backdrop = Backdrop::kBlurred;
  bool framed = true;
  // What the popup will be opened to. It then appears at the sizes given here.
  float openScale = 1;
  bool contentsWithBody = false;
};

struct DialogParts {
  Node& root;
  Popup& popup;
  Node& panel;     // what is added here pops in with the frame, under the contents
  Node& contents;  // has the frame's size and centre
  Text* title;     // null without one, as is `close`
  Button* close;
};

// A closed popup that fills `parent`.
DialogParts Dialog(Node& parent, const std::string& name, const DialogLook& look);
// The button that `onClose` adds, for a dialog whose action needs its component first.
Button& CloseButton(const DialogParts& dialog, Action onClose);

Node& Dimmer(Node& parent, Backdrop backdrop = Backdrop::kDimmed);
// Returns the words on it.
Text& Ribbon(Node& parent, const Words& words, Vec2 at, float width = 544);

}  // namespace zorvas::kit
