/*
 * Plays one fixed sequence of growing, rising and fading, each tween paired with a wait of its own
 * length, then destroys the node.
 */
#include "kitchen/effects/dustbin_value.h"

#include "engine/animation/tween.h"
#include "engine/node.h"
#include "engine/ui/text.h"

namespace zorvas {

Routine DustbinValue::Init(int value) {
  constexpr float kEndHeight = -0.8f * kWorldUnit;
  // Callers pass the loss as a positive number: 20 is shown as -20.
  ValueText->SetNumber(-value);
  ScaleTo(GetNode().SetScale(0), 1, 0.2f);
  co_await Seconds{0.2f};
  // The end height is absolute; only x comes from where the node stands.
  MoveTo(GetNode(), {GetNode().Position().x, kEndHeight}, 1.5f);
  co_await Seconds{1.5f};
  FadeTo(GetNode(), 0, 0.2f, {Ease::kLinear});
  co_await Seconds{0.2f};
  GetNode().Destroy();
}

}  // namespace zorvas
