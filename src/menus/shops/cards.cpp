/*
 * Scales a shop's cards up from wherever they stand, or down to nothing.
 */
#include "menus/shops/cards.h"

#include "engine/animation/tween.h"

namespace zorvas {
namespace {

constexpr float kGrowSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.1f;
constexpr Vec2 kPunch{-0.1f, -0.1f};

}  // namespace

// Takes its own copy of the list, because the second loop reads it after the wait.
Routine DealCards(Component&, Cards cards) {
  for (const Handle<Node>& card : cards) ScaleTo(*card, 1, kGrowSeconds);
  co_await Seconds{kGrowSeconds};
  for (const Handle<Node>& card : cards) PunchScale(*card, kPunch, kGrowSeconds, /*vibrato=*/1);
}

void ShrinkCards(const Cards& cards) {
  for (const Handle<Node>& card : cards) ScaleTo(*card, 0, kShrinkSeconds);
}

}  // namespace zorvas
