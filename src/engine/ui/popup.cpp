/*
 * Open and Close start their tweens at once and leave the rest, showing the contents or hiding the
 * root, to a routine that waits in real time on PopupClock. Each stops the routine it overtakes,
 * so its delayed half never runs.
 */
#include "engine/ui/popup.h"

#include "engine/animation/tween.h"
#include "engine/singleton.h"
#include "engine/ui/tap_target.h"

namespace zorvas {
namespace {

class PopupClock : public Singleton<PopupClock> {};

}  // namespace

void Popup::Show() {
  closing_.Stop();
  if (shield_) shield_->SetActive(false);
  GetNode().SetActive(true);
}

Routine Popup::Open(float scale, float seconds) {
  opening_.Stop();
  Show();
  if (contents && contentsWithBody) contents->SetActive(true);
  Animate(scale, 1, seconds);
  return opening_ = Opening(PopupClock::Instance(), this, seconds);
}

Routine Popup::Close(float seconds) {
  if (IsClosing()) {
    // Stopped during its wait, this routine gives the caller something to await that answers
    // false, and closing_ keeps the close under way.
    Routine refused = Closing(PopupClock::Instance(), this, 0);
    refused.Stop();
    return refused;
  }
  opening_.Stop();
  // Made on the first close and reused; Show and the end of Closing switch it off.
  if (!shield_) {
    shield_ = GetNode().AddChild("shield").Stretch();
    shield_->Add<TapTarget>();
    shield_->Wake();
  }
  shield_->SetActive(true);
  if (contents && !contentsWithBody) contents->SetActive(false);
  Animate(0, 0, seconds);
  return closing_ = Closing(PopupClock::Instance(), this, seconds);
}

void Popup::Animate(float scale, float backdropAlpha, float seconds) {
  ScaleTo(*body, scale, seconds, {.ease = scale > 0 ? Ease::kBack : Ease::kIn, .realTime = true});
  if (backdrop) FadeTo(*backdrop, backdropAlpha, seconds, {.realTime = true});
  sound();
}

Routine Popup::Opening(Component&, Handle<Popup> popup, float seconds) {
  co_await RealSeconds{seconds};
  // The clock outlives the popup, so the handle is checked again after the wait.
  if (popup && popup->contents) popup->contents->SetActive(true);
}

Routine Popup::Closing(Component&, Handle<Popup> popup, float seconds) {
  co_await RealSeconds{seconds};
  if (!popup) co_return;
  if (popup->contents) popup->contents->SetActive(false);
  popup->shield_->SetActive(false);
  popup->Hide();
}

}  // namespace zorvas
