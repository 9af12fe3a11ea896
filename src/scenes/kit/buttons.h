#pragma once

#include <functional>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/tap_target.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "scenes/kit/labels.h"

namespace zorvas::kit {

using Action = std::function<void()>;

struct ButtonLook {
  Tone tone = Tone::kGreen;
  Vec2 size{200, 72};
  std::string icon;  // left of the words, as for Icon
  float textSize = 27;
};

struct ButtonParts {
  Node& node;
  Button& button;
  Image& face;  // SetSprite("ui/buttons/grey") changes the tone
  Text& label;
  Image* icon;  // null without one
};

struct RoundButtonParts {
  Node& node;
  Button& button;
  Image& face;
  Image& icon;
};

ButtonParts TextButton(Node& parent, std::string name, const Words& words, Vec2 at, Action onClick,
                       const ButtonLook& look = {});
RoundButtonParts RoundButton(Node& parent, std::string name, const std::string& icon, Vec2 at, Action onClick,
                             Tone tone = Tone::kTeal, float size = 72);
// Just the icon, with no face behind it.
Button& IconButton(Node& parent, std::string name, const std::string& icon, Vec2 at, Action onClick,
                   float size = 72);
// Turns a card or any other node with a size into a button.
Button& MakeButton(Node& node, std::string name, Action onClick);

// Stands on the top edge of a panel. It starts off; the face is "ui/controls/tab-on" or
// "ui/controls/tab-off".
ButtonParts Tab(Node& parent, std::string name, const Words& words, Vec2 at, Action onClick,
                float width = 200, const std::string& icon = {});
Toggle& Switch(Node& parent, std::string name, Vec2 at, std::function<void(bool on)> onChange);
TextField& Field(Node& parent, std::string name, const Words& placeholder, Vec2 at, float width);

}  // namespace zorvas::kit
