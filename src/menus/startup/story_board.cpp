/*
 * Turns the story's slides on touch. The animation drives the speech and the touch lock through
 * its hooks, and storycount holds the slide on show.
 */
#include "menus/startup/story_board.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"

namespace zorvas {
namespace {

constexpr int kLastSlide = 2;
constexpr float kBubbleSeconds = 0.3f;

}  // namespace

void StoryBoard::OnTochToContinue() {
  if (IsTouchEnable) IncrementStory();
}

void StoryBoard::SkipStory() {
  // Brings the count to at least 2, so a touch after skipping can't turn a page.
  storycount += kLastSlide;
  StartLoading();
}

void StoryBoard::Say(int line) {
  Node& bubble = StoryText.at(line)->SetScale(0.6f).SetAlpha(0).SetActive(true);
  ScaleTo(bubble, 1, kBubbleSeconds, {.ease = Ease::kBack});
  FadeTo(bubble, 1, kBubbleSeconds);
}

void StoryBoard::IncrementStory() {
  if (storycount >= kLastSlide) return;
  // Locked until the animation calls EnableTouch again, so a double tap turns one page.
  DisableTouch();
  for (const Handle<Node>& bubble : StoryText) bubble->SetActive(false);
  storboardAnimator->SetInteger("Slide", ++storycount);
}

void StoryBoard::SetTouch(bool enabled) {
  IsTouchEnable = enabled;
  TouchToContinue->SetActive(enabled);
}

}  // namespace zorvas
