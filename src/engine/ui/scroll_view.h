#pragma once

#include "engine/node.h"
#include "engine/ui/tap_target.h"

namespace zorvas {

// A clipped window onto longer content, moved by drag, wheel and inertia. Buttons inside still take taps; a
// press that moves becomes a drag.
class ScrollView : public TapTarget {
 public:
  enum class Axis { kVertical, kHorizontal };

  // Makes `viewport` a scroll view of its own size.
  static ScrollView& AddTo(Node& viewport, Axis axis = Axis::kVertical);

  // Holds the items. Its origin is the middle of the content's top edge (left edge when horizontal).
  Node& GetContent() const { return *content_; }
  void SetContentLength(float length);

  // How far the content has moved from its start.
  float Offset() const { return offset_; }
  float MaxOffset() const;
  void SetOffset(float offset);
  // Scrolls just far enough to show the whole item with that margin.
  void Reveal(const Node& item, float margin = 0);
  void StopMovement() { velocity_ = 0; }

  bool Vertical() const { return axis_ == Axis::kVertical; }

  // When false the player cannot move it.
  bool scrollable = true;

 protected:
  void OnUpdate() override;

 private:
  friend class Input;

  void Drag(Vec2 from, Vec2 to);
  void EndDrag() { held_ = false; }
  void Wheel(float notches);
  float Along(Vec2 vector) const { return Vertical() ? vector.y : -vector.x; }
  float ViewLength() const;

  Handle<Node> content_;
  Axis axis_ = Axis::kVertical;
  float length_ = 0;
  float offset_ = 0;
  float velocity_ = 0;
  float dragged_ = 0;
  bool held_ = false;
};

}  // namespace zorvas
