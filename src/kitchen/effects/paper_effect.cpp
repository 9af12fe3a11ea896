/*
 * Drives three animators through one integer parameter: PlayEffect sets it on the middle, left and
 * right in turn, 0.3 s apart, and a clip's exit or disabling the component sets it back to idle.
 */
#include "kitchen/effects/paper_effect.h"

#include "engine/animation/animator.h"

namespace zorvas {
namespace {

constexpr const char* kParameter = "PaperEffectId";
constexpr Seconds kGap{0.3f};

// A burst that has ended goes back to idle, so that it can be started again.
void PaperEffectOver(Animator& burst) { burst.SetInteger(kParameter, PaperEffect::kIdle); }

}  // namespace

void PaperEffect::OnCreate() {
  for (const Handle<Animator>& burst : {middlePaperEffect, leftPaperEffect, rightPaperEffect}) {
    // Both clips are hooked on each animator, because PlayEffect's arguments may give either one
    // to any burst.
    for (const char* clip : {"shower", "fountain"}) {
      burst->OnExit(clip, [burst] { PaperEffectOver(*burst); });
    }
  }
}

void PaperEffect::OnDisable() {
  for (const Handle<Animator>& burst : {middlePaperEffect, leftPaperEffect, rightPaperEffect}) {
    // An animator may already be gone when this runs.
    if (burst) PaperEffectOver(*burst);
  }
}

Routine PaperEffect::PlayEffect(int middle, int left, int right) {
  middlePaperEffect->SetInteger(kParameter, middle);
  co_await kGap;
  leftPaperEffect->SetInteger(kParameter, left);
  co_await kGap;
  rightPaperEffect->SetInteger(kParameter, right);
}

}  // namespace zorvas
