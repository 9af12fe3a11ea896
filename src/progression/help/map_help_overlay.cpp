/*
 * Draws one tutorial step over the current screen and is built to be called again each frame while
 * the step lasts. PointAt finds the control by name among those that input can reach, then places
 * the highlight, hand and guide around it; ShowIntro shows the welcome instead. Hide clears both.
 */
#include "progression/help/map_help_overlay.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/input.h"
#include "engine/ui/tap_target.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "progression/help/map_help_deiseigner.h"

namespace zorvas {
namespace {

constexpr Vec2 kHighlightMargin{24, 24};
constexpr float kFadeSeconds = 0.2f;

std::optional<Rect> ScreenBoundsOf(const std::string& control) {
  for (const auto& reachable : World::Current().GetInput().ReachableTargets()) {
    if (reachable.target->GetNode().Name() == control) return reachable.bounds;
  }
  return std::nullopt;
}

}  // namespace

void MapHelpOverlay::ShowIntro(std::string message) {
  IntroHelpMsg->SetText(std::move(message));
  FadeIn(*IntroHelp);
}

bool MapHelpOverlay::PointAt(const MAP_HELP_STEPS& step, std::string line) {
  const std::optional<Rect> control = ScreenBoundsOf(step.helpPosition);
  // Leaves before touching a node, so an earlier picture stays up until the caller hides it.
  if (!control) return false;
  const Affine toScreen = BlackAlpha->ToScreen();
  // The bounds are in screen coordinates, while the highlight is placed in the space of
  // BlackAlpha, so both corners are converted back. An axis may flip on the way: a span of (80,
  // -40) becomes a size of 104 by 64 with the margin.
  const Vec2 centre = toScreen.Undo(control->Centre());
  const Vec2 span = toScreen.Undo(control->max) - toScreen.Undo(control->min);
  CircularObject->SetPosition(centre).SetSize(Vec2{std::abs(span.x), std::abs(span.y)} + kHighlightMargin);

  HandAnimator->GetNode().SetPosition(centre + step.HandPos).SetActive(step.HandId != HAND_ID::NONE);
  HandAnimator->SetInteger("HandDirection", step.HandId);
  GirlObject->SetPosition(step.guidePosition).SetActive(!line.empty());
  Message->SetText(std::move(line));
  FadeIn(*BlackAlpha);
  return true;
}

void MapHelpOverlay::Hide() {
  IntroHelp->SetActive(false);
  BlackAlpha->SetActive(false);
}

void MapHelpOverlay::FadeIn(Node& node) {
  // Only a hidden node starts a fade; otherwise the repeated calls would set its alpha back to 0
  // each time.
  if (!node.ActiveSelf()) FadeTo(node.SetAlpha(0).SetActive(true), 1, kFadeSeconds);
}

}  // namespace zorvas
