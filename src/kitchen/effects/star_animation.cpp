/*
 * Moves a star to its target, then punches its scale and plays the sound once the flight's time is
 * up; disabling sends it back to StartPosition for the next showing.
 */
#include "kitchen/effects/star_animation.h"

#include "engine/animation/tween.h"
#include "model/sound/sound_manager.h"

namespace zorvas {
namespace {

constexpr float kFlightSeconds = 0.2f;

}  // namespace

Routine StarAnimation::FlyIn() {
  // The target may hang under another node, so its place is first converted to the parent's space.
  MoveTo(GetNode(), GetNode().Parent()->PositionOf(*TargetPosition), kFlightSeconds);
  co_await Seconds{kFlightSeconds};
  PunchScale(GetNode(), {0.1f, 0.1f}, 0.5f);
  PlaySound(SoundId::VICTORY_STAR_SOUND);
}

void StarAnimation::OnDisable() { MoveTo(GetNode(), StartPosition, kFlightSeconds); }

}  // namespace zorvas
