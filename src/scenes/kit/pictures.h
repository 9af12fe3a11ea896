#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/node.h"
#include "engine/ui/image.h"

namespace zorvas::kit {

// Any sprite, at its own size or laid into `size`.
Image& Picture(Node& parent, const std::string& sprite, Vec2 at = {}, Vec2 size = {});
// One of ui/icons by its short name, such as "coin", or any sprite by its full name, in a square. A big
// square gets the icon's "-large" cut; name that one too when changing its sprite later.
Image& Icon(Node& parent, const std::string& icon, Vec2 at = {}, float size = 48);
// A rig, such as "ui/sunburst", "ui/sparkles", "ui/confetti", "ui/hand", "ui/highlight" or "ui/spinner".
Animator& Animated(Node& parent, const std::string& rig, Vec2 at = {}, float scale = 1);

// Surfaces to put things on.
enum class CardLook { kPlain, kGold, kDim };
Node& Frame(Node& parent, Vec2 at, Vec2 size);
Node& Inset(Node& parent, Vec2 at, Vec2 size);
Node& Card(Node& parent, Vec2 at, Vec2 size, CardLook look = CardLook::kPlain);
// A speech bubble whose tail leaves the middle of one side, given as an anchor, moved along it by `shift`.
Node& Bubble(Node& parent, Vec2 at, Vec2 size, Vec2 tailSide = anchor::kBottom, float shift = 0);

}  // namespace zorvas::kit
