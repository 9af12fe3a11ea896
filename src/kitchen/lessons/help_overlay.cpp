#include "kitchen/lessons/help_overlay.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/game_time.h"
#include "engine/ui/text.h"
#include "kitchen/chef/chef.h"

namespace zorvas {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr Vec2 kHoleMargins{14, 14};
constexpr Vec2 kRingMargins{30, 30};
constexpr float kPulse = 5;
constexpr float kPulseSeconds = 1;
constexpr Vec2 kCaptionMargins{52, 38};
// Room for the hand between the ring and the caption.
constexpr float kCaptionGap = 84;
constexpr float kScreenMargin = 12;
// Targets further out than this stand on a side counter or in a corner.
constexpr float kSideCounterX = 440;
// Those higher than this are behind the serving counter, or in the HUD.
constexpr float kServingCounterY = 70;

// The hand reaches in from the middle of the screen, where there is always room for it.
HAND_ID HandFor(Vec2 target) {
  const bool high = target.y > kServingCounterY;
  if (target.x < -kSideCounterX) return high ? HAND_ID::LEFT_TOP : HAND_ID::LEFT_BOTTOM;
  if (target.x > kSideCounterX) return high ? HAND_ID::RIGHT_TOP : HAND_ID::RIGHT_BOTOM;
  return high ? HAND_ID::UP : HAND_ID::DOWN;
}

}  // namespace

void HelpOverlay::Show(const HelpCue& cue) {
  if (cue != cue_) {
    cue_ = cue;
    Reveal();
  }
  BlackAlpha->SetActive(static_cast<bool>(cue_.target));
  CircularObject->SetActive(static_cast<bool>(cue_.target));
  if (!cue_.target) return;

  const Rect target = BoundsOf(*cue_.target);
  const Rect hole = Rect::Around(target.Centre(), target.Size() + kHoleMargins);
  PlaceRing(hole);
  PlaceHand(target);
  PlaceCaption(hole);
  // The guide is too short to hide a customer, so then it is the chef that she keeps away from.
  const bool high = target.Centre().y > kServingCounterY;
  PlaceGuide(high ? GetNode().PositionOf(Chef::Instance()->GetNode()).x : target.Centre().x);
}

void HelpOverlay::Reveal() {
  const bool worded = !cue_.words.empty();
  HandAnimator->GetNode().SetActive(cue_.tap);
  GirlObject->SetActive(worded && cue_.spoken);
  caption->SetActive(worded && !cue_.spoken && cue_.target);
  Message->SetText(cue_.words);
  captionText->SetText(cue_.words);
  FadeTo(GetNode().SetAlpha(0), 1, kFadeSeconds);
}

Rect HelpOverlay::BoundsOf(const Node& node) const {
  const Rect onScreen = node.ScreenBounds();
  const Affine toScreen = GetNode().ToScreen();
  // The screen's y points down.
  return {toScreen.Undo({onScreen.min.x, onScreen.max.y}), toScreen.Undo({onScreen.max.x, onScreen.min.y})};
}

void HelpOverlay::PlaceRing(const Rect& hole) {
  const float phase = static_cast<float>(std::fmod(Time::Now(), kPulseSeconds)) / kPulseSeconds;
  const float swell = kPulse * (1 + std::sin(Radians(360 * phase)));
  BlackAlpha->SetPosition(hole.Centre()).SetSize(hole.Size());
  CircularObject->SetPosition(hole.Centre()).SetSize(hole.Size() + kRingMargins + Vec2{swell, swell});
}

void HelpOverlay::PlaceHand(const Rect& target) {
  // Off the centre, so that the finger does not hide what it points at.
  const Vec2 centre = target.Centre();
  const float inwards = centre.y > kServingCounterY ? -1 : 1;
  HandAnimator->GetNode().SetPosition(centre + Vec2{0, inwards * target.Size().y / 4});
  HandAnimator->SetInteger("HandDirection", HandFor(centre));
}

void HelpOverlay::PlaceCaption(const Rect& hole) {
  const Vec2 size = captionText->InkBounds().Size() + kCaptionMargins;
  const Vec2 centre = hole.Centre();
  const Vec2 reach = (hole.Size() + size) / 2;
  const float gap = cue_.tap ? kCaptionGap : kRingMargins.y;
  Vec2 at = centre;
  if (centre.y > kServingCounterY) {
    at.y -= reach.y + gap;
  } else if (std::abs(centre.x) > kSideCounterX) {
    // Over the floor, so that it stays clear of the orders above a side counter.
    at.x -= std::copysign(reach.x + gap / 2, centre.x);
    at.y = std::max(at.y - size.y / 2, -GetNode().Size().y / 4);
  } else {
    at.y += reach.y + gap;
  }
  const float furthest = (GetNode().Size().x - size.x) / 2 - kScreenMargin;
  caption->SetSize(size).SetPosition({std::clamp(at.x, -furthest, furthest), at.y});
}

void HelpOverlay::PlaceGuide(float awayFromX) {
  // Mirrored as a whole; her words are mirrored back.
  const Vec2 side{awayFromX < 0 ? -1.f : 1.f, 1};
  GirlObject->SetScale(side);
  Message->GetNode().SetScale(side);
}

}  // namespace zorvas
