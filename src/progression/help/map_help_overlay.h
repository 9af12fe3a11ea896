#pragma once

#include <string>

#include "engine/node.h"

namespace zorvas {

class Animator;
class Text;
struct MAP_HELP_STEPS;

// What a map help looks like: the welcome, or a dark screen with one lit control, a hand and perhaps the
// guide. Only the welcome takes taps.
class MapHelpOverlay : public Component {
 public:
  void ShowIntro(std::string message);
  // Follows the step's control. Shows nothing and answers false when that cannot be tapped. The guide comes
  // only with a line to say.
  bool PointAt(const MAP_HELP_STEPS& step, std::string line);
  void Hide();

  Handle<Node> IntroHelp;
  Handle<Text> IntroHelpMsg;
  // Holds the rest.
  Handle<Node> BlackAlpha;
  Handle<Node> CircularObject;
  Handle<Animator> HandAnimator;
  Handle<Node> GirlObject;
  Handle<Text> Message;

 private:
  static void FadeIn(Node& node);
};

}  // namespace zorvas
