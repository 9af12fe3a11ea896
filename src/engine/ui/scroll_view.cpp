/*
 * Keeps an offset between 0 and MaxOffset and places the content by it. Drag moves the content
 * directly and gathers the distance, which OnUpdate turns into a velocity while the view is held;
 * after release OnUpdate moves the content by that velocity and slows it. Wheel only changes the
 * velocity.
 */
#include "engine/ui/scroll_view.h"

#include "engine/game_time.h"

namespace zorvas {
namespace {

constexpr float kFriction = 0.93f;  // of the speed is left after each step
constexpr float kRestingSpeed = 8;
constexpr float kWheelSpeed = 420;

}  // namespace

ScrollView& ScrollView::AddTo(Node& viewport, Axis axis) {
  ScrollView& view = viewport.SetClipping(true).Add<ScrollView>();
  view.axis_ = axis;
  view.content_ = viewport.AddChild("Content").SetAnchor(view.Vertical() ? anchor::kTop : anchor::kLeft);
  return view;
}

void ScrollView::SetContentLength(float length) {
  length_ = length;
  // Sets the same offset again to clamp it, as the content may have become shorter.
  SetOffset(offset_);
}

float ScrollView::ViewLength() const { return std::abs(Along(GetNode().Size())); }

float ScrollView::MaxOffset() const { return std::max(0.f, length_ - ViewLength()); }

void ScrollView::SetOffset(float offset) {
  offset_ = std::clamp(offset, 0.f, MaxOffset());
  content_->SetPosition(Vertical() ? Vec2{0, offset_} : Vec2{-offset_, 0});
}

void ScrollView::Reveal(const Node& item, float margin) {
  // By positions, not through the screen: the view may still be at scale 0 in an opening popup.
  Vec2 position;
  for (const Node* node = &item; node && node != content_.Get(); node = node->Parent())
    position += node->Position();
  const float middle = -Along(position);
  const float reach = std::abs(Along(item.Size())) / 2 + margin;
  StopMovement();
  // With a view of 400, an item's middle at 600 and a reach of 50, offsets from 250 to 550 show
  // it; the nearest is taken. For an item longer than the view the outer min wins and shows its
  // start.
  SetOffset(std::min(std::max(offset_, middle + reach - ViewLength()), middle - reach));
}

void ScrollView::OnUpdate() {
  if (held_) {
    // Clearing the distance lets a finger held still halve the velocity at each step.
    velocity_ = (velocity_ + std::exchange(dragged_, 0) / Time::kStep) / 2;
  } else if (scrollable && std::abs(velocity_) > kRestingSpeed) {
    SetOffset(offset_ + velocity_ * Time::kStep);
    velocity_ *= offset_ > 0 && offset_ < MaxOffset() ? kFriction : 0;
  } else {
    StopMovement();
  }
}

void ScrollView::Drag(Vec2 from, Vec2 to) {
  const Affine toScreen = GetNode().ToScreen();
  const float distance = Along(toScreen.Undo(to) - toScreen.Undo(from));
  // Several drags within one step add up; the first of a press discards any leftover.
  dragged_ = (held_ ? dragged_ : 0) + distance;
  held_ = true;
  SetOffset(offset_ + distance);
}

void ScrollView::Wheel(float notches) { velocity_ -= notches * kWheelSpeed; }

}  // namespace zorvas
