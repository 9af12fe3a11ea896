/*
 * Keeps one of two nodes active to match a flag, and reports only the flips that taps make.
 */
#include "engine/ui/toggle.h"

#include "engine/node.h"

namespace zorvas {

Toggle::Toggle(Node& onLook, Node& offLook) : onLook_(onLook), offLook_(offLook) { SetOn(false); }

void Toggle::SetOn(bool on) {
  on_ = on;
  onLook_->SetActive(on);
  offLook_->SetActive(!on);
}

void Toggle::OnRelease(bool tapped) {
  if (!tapped) return;
  SetOn(!on_);
  if (onChange) onChange(on_);
}

}  // namespace zorvas
