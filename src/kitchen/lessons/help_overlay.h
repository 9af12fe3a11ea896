#pragma once

#include <string>

#include "engine/node.h"
#include "kitchen/lessons/help_ids.h"

namespace zorvas {

class Animator;
class Text;

// What the player is shown of a step.
struct HelpCue {
  Handle<Node> target;  // ringed; without one the kitchen is not darkened
  bool tap = false;     // the hand taps the target
  std::string words;
  bool spoken = false;  // by the guide

  bool operator==(const HelpCue&) const = default;
};

// Draws a lesson's step over the kitchen: the darkness with its hole, the ring, the hand and the words. All
// are placed anew each frame from where the target is on the screen. It takes no taps.
class HelpOverlay : public Component {
 public:
  // An empty cue hides everything.
  void Show(const HelpCue& cue);
  const HelpCue& Cue() const { return cue_; }

  Handle<Node> BlackAlpha;
  Handle<Node> CircularObject;
  Handle<Animator> HandAnimator;
  Handle<Node> GirlObject;  // with her bubble; built for the screen's left half
  Handle<Text> Message;
  Handle<Node> caption;
  Handle<Text> captionText;

 private:
  void Reveal();
  Rect BoundsOf(const Node& node) const;
  void PlaceRing(const Rect& hole);
  void PlaceHand(const Rect& target);
  void PlaceCaption(const Rect& hole);
  void PlaceGuide(float awayFromX);

  HelpCue cue_;
};

}  // namespace zorvas
