/*
 * Counts the visits queued on a target and hides its tick mark once the last one is done.
 */
#include "kitchen/chef/chef_target.h"

#include "engine/animation/tween.h"

namespace zorvas {

void ChefTarget::ShowTick() {
  ++tickCount_;
  if (tickMark) PunchScale(tickMark->SetActive(true), {0.2f, 0.2f}, 0.3f);
}

Routine ChefTarget::DisableTick() {
  co_await EndOfFrame{};
  if (tickCount_ > 0 && --tickCount_ == 0 && tickMark) tickMark->SetActive(false);
}

}  // namespace zorvas
