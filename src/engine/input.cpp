/*
 * Turns queued events into presses, drags, scrolling and typing. Each hit test lists the targets
 * on the screen afresh from the display list and takes the last one that contains the point. A
 * press remembers its target, the scroll view around it and the text field, if it is one. A move
 * past the threshold cancels the press in favour of the scroll view, and a release ends both.
 * These are held as handles, so one that is destroyed between events reads as absent.
 */
#include "engine/input.h"

#include <ranges>

#include "engine/display_list.h"
#include "engine/ui/interruption.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/world.h"

namespace zorvas {
namespace {

using Kind = platform::InputEvent::Kind;

// A press that moves further than this share of the screen's height is a drag.
constexpr float kDragThreshold = 0.016f;

// Where to try a target, as shares of its size from its middle, since something else may cover the middle.
constexpr Vec2 kProbes[] = {{0, 0},    {0, -0.4f},       {0, 0.4f},     {-0.4f, 0},
                            {0.4f, 0}, {-0.45f, -0.45f}, {0.45f, 0.45f}};

struct Placed {
  TapTarget* target;
  Rect bounds;
};

// Keeps the order of the display list, which TopmostAt reads from the back. Targets that are
// clipped away or off the screen are left out.
std::vector<Placed> PlaceTargets() {
  const Rect screen{{}, World::Current().ScreenSize()};
  std::vector<Placed> placed;
  DisplayList().ForEach<TapTarget>([&](TapTarget& target, const DisplayList::Entry& entry) {
    const Rect bounds = entry.toScreen.Bounds(entry.node->Bounds()).Intersection(entry.clip.value_or(screen));
    if (!bounds.Intersection(screen).Empty()) placed.push_back({&target, bounds.Intersection(screen)});
  });
  return placed;
}

// Does not ask whether a target responds, so one that ignores taps still shields whatever lies
// beneath it.
TapTarget* TopmostAt(const std::vector<Placed>& placed, Vec2 point) {
  for (const Placed& candidate : placed | std::views::reverse) {
    if (candidate.bounds.Contains(point)) return candidate.target;
  }
  return nullptr;
}

bool MovedFar(Vec2 from, Vec2 to) {
  // On a screen 1000 pixels high, a finger may stray 16 pixels before it drags.
  return Distance(from, to) > kDragThreshold * World::Current().ScreenSize().y;
}

// Looks no further than the nearest scroll view: if that one is not scrollable, the result is null
// even when an outer one is.
ScrollView* ScrollerOf(const TapTarget* target) {
  ScrollView* view = target ? target->GetNode().GetInParents<ScrollView>() : nullptr;
  return view && view->scrollable ? view : nullptr;
}

}  // namespace

TapTarget* Input::TargetAt(Vec2 screenPoint) { return TopmostAt(PlaceTargets(), screenPoint); }

std::vector<Input::Reachable> Input::ReachableTargets() {
  const std::vector<Placed> placed = PlaceTargets();
  std::vector<Reachable> reachable;
  for (const auto& [target, bounds] : placed) {
    if (!target->Responds()) continue;
    // The first probe that hits wins. For bounds of 200 by 100 around (300, 400), the second probe
    // is (300, 360). A target covered at all the probes counts as unreachable, even if other parts
    // of it show.
    for (const Vec2 probe : kProbes) {
      const Vec2 point = bounds.Centre() + bounds.Size() * probe;
      if (TopmostAt(placed, point) != target) continue;
      reachable.push_back({target, bounds, point});
      break;
    }
  }
  return reachable;
}

void Input::PushTap(Vec2 screenPoint) {
  Push({Kind::kPress, screenPoint});
  Push({Kind::kRelease, screenPoint});
}

void Input::Dispatch() {
  backPressed_ = false;
  // The queue is emptied first, so events pushed by a handler wait for the next Dispatch and do
  // not disturb this loop.
  for (const platform::InputEvent& event : std::exchange(queue_, {})) {
    switch (event.kind) {
      case Kind::kPress: Press(event.position); break;
      case Kind::kMove: Move(event.position); break;
      case Kind::kRelease: Release(event.position); break;
      case Kind::kWheel:
        if (ScrollView* view = ScrollerOf(TargetAt(event.position))) view->Wheel(event.wheel);
        break;
      case Kind::kBack:
        if (const Interruption* interruption = Interruption::Current()) {
          interruption->onBack();
        } else {
          backPressed_ = true;
        }
        break;
      case Kind::kText:
        if (WantsText()) field_->Type(event.text);
        break;
      case Kind::kErase:
        if (WantsText()) field_->Erase();
        break;
      case Kind::kQuit: World::Current().RequestQuit(); break;
    }
  }
}

Node* Input::SelectedControl() const { return selected_ ? &selected_->GetNode() : nullptr; }

bool Input::WantsText() const { return field_ && field_->Running(); }

void Input::Press(Vec2 point) {
  // A press that never saw its release is cancelled before a new one replaces it.
  if (pressed_) pressed_->OnRelease(false);
  TapTarget* target = TargetAt(point);
  pressed_ = selected_ = target;
  pressPoint_ = lastPoint_ = point;
  dragging_ = false;

  if (scroller_) scroller_->EndDrag();
  scroller_ = ScrollerOf(target);
  if (scroller_) scroller_->StopMovement();

  // Pressing anything but a text field, or nothing at all, ends typing. Pressing the same field
  // again clears the focus and sets it back.
  if (field_) field_->focused_ = false;
  field_ = dynamic_cast<TextField*>(target);
  if (field_) field_->focused_ = true;

  if (target) target->OnPress();
}

void Input::Move(Vec2 point) {
  if (!scroller_ || !scroller_->scrollable) return;
  // Once dragging_ is set, coming back near the press point does not end the drag.
  if (!dragging_ && !MovedFar(pressPoint_, point)) return;
  dragging_ = true;
  if (const auto pressed = std::exchange(pressed_, nullptr)) pressed->OnRelease(false);
  // lastPoint_ stays at the press point until the threshold is passed, so the first drag covers
  // the whole distance and the content catches up with the finger.
  scroller_->Drag(std::exchange(lastPoint_, point), point);
}

void Input::Release(Vec2 point) {
  if (const auto scroller = std::exchange(scroller_, nullptr)) scroller->EndDrag();
  const auto pressed = std::exchange(pressed_, nullptr);
  // Absent after a drag, which has already cancelled the press, or when the press hit nothing.
  if (!pressed) return;
  // A squashed button shrinks away from under a finger at its edge; that finger has not left it.
  const bool rested =
      !MovedFar(pressPoint_, point) && TargetAt(pressed->GetNode().ScreenPosition()) == pressed.Get();
  pressed->OnRelease(rested || TargetAt(point) == pressed.Get());
}

}  // namespace zorvas
