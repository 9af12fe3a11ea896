#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/progress_bar.h"
#include "scenes/kit/labels.h"

namespace zorvas::kit {

struct AmountParts {
  Node& node;
  Image& icon;
  Text& value;
};

// A figure in a cream capsule with an icon over its left end, as in a status bar.
AmountParts Pill(Node& parent, const std::string& icon, Vec2 at, float width = 140);
// An icon and then a figure, such as a price or a reward. The icon grows with the style's size.
AmountParts Amount(Node& parent, const std::string& icon, Vec2 at, float width = 140,
                   const Style& style = kBody);
// A red dot with a count in it; hide it through the text's parent node.
Text& Badge(Node& parent, Vec2 at);
// Starts empty.
ProgressBar& Bar(Node& parent, Vec2 at, Vec2 size = {240, 28}, Tone tone = Tone::kGreen);

}  // namespace zorvas::kit
