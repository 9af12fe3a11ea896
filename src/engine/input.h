#pragma once

#include <optional>
#include <vector>

#include "engine/handle.h"
#include "platform/window.h"

namespace zorvas {

class Node;
class ScrollView;
class TapTarget;
class TextField;

// Turns the player's events into presses, drags and typing at the start of each step. A tap goes to the one
// target that is drawn on top at that point.
class Input {
 public:
  // A tap target that a tap can reach now.
  struct Reachable {
    TapTarget* target;
    Rect bounds;  // on the screen, as far as it is not clipped
    Vec2 point;   // a tap here hits it
  };

  // Queues an event for the next step.
  void Push(platform::InputEvent event) { queue_.push_back(std::move(event)); }
  void PushTap(Vec2 screenPoint);
  void Dispatch();

  // The back key went down in this step, and no Interruption took it.
  bool BackPressed() const { return backPressed_; }
  // The control that was pressed last, or null.
  Node* SelectedControl() const;
  bool WantsText() const;

  static TapTarget* TargetAt(Vec2 screenPoint);
  static std::vector<Reachable> ReachableTargets();

 private:
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release(Vec2 point);

  std::vector<platform::InputEvent> queue_;
  Handle<TapTarget> pressed_;
  Handle<TapTarget> selected_;
  Handle<ScrollView> scroller_;
  Handle<TextField> field_;
  Vec2 pressPoint_;
  Vec2 lastPoint_;
  bool dragging_ = false;
  bool backPressed_ = false;
};

}  // namespace zorvas
