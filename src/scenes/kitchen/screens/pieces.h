#pragma once

#include "kitchen/chef/chef.h"
#include "scenes/kit/kit.h"
#include "scenes/kitchen/kitchen_scene.h"

// What several of a level's screens are made of.
namespace zorvas {

class StarBar;

// A panel whose contents grow with it. By default it leaves dimming to the screen manager's shared layer. Its
// close button is named NAMEClose.
kit::DialogParts LevelPanel(Node& parent, const std::string& name, kit::DialogLook look,
                            kit::Backdrop backdrop = kit::Backdrop::kClear);

// The player's chef, with the feet at `at`.
Animator& ChefFigure(Node& parent, Vec2 at, float scale, Chef::Pose pose);
// The same, holding two of this kitchen's dishes.
Animator& ServingChef(const KitchenScene& kitchen, Node& parent, Vec2 at, float scale, Chef::Pose pose);

StarBar& BuildStarBar(Node& parent, Vec2 at, Vec2 size, float starSize);

struct PurseParts {
  Node& coinIcon;
  Node& gemIcon;
};
// The player's coins and gems, in the top left corner of `screen`.
PurseParts BuildPurse(Node& screen);

struct TwoLineButton {
  Node& node;
  Text& upper;
  Text& lower;
};
TwoLineButton VideoButton(Node& parent, std::string name, const kit::Words& upper, const kit::Words& lower,
                          Vec2 at, kit::Action onClick);
inline constexpr Vec2 kMainButtonSize{236, 84};

}  // namespace zorvas
