#include "engine/ui/tap_target.h"

#include "engine/animation/tween.h"

namespace zorvas {
namespace {

constexpr float kPressedScale = 0.92f;

// Calls a copy, since an action may replace itself.
void Call(std::function<void()> action) { action(); }

}  // namespace

void TapArea::OnPress() {
  if (Responds()) Call(onTap);
}

void Button::OnPress() {
  if (Responds() && squashes) Squash(GetNode(), kPressedScale);
}

void Button::OnRelease(bool tapped) {
  Squash(GetNode(), 1);
  if (tapped && Responds()) Call(onClick);
}

}  // namespace zorvas
