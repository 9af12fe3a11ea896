#pragma once

#include <array>

#include "engine/node.h"
#include "menus/startup/loading.h"

namespace zorvas {

// The three slides of the opening story. The animation says when each line is spoken and when a touch may
// turn the page; the last slide ends by itself.
class StoryBoard : public Component {
 public:
  static constexpr int kLines = 4;

  void OnTochToContinue();
  void SkipStory();

  // The animation's hooks.
  void Say(int line);
  void EnableTouch() { SetTouch(true); }
  void DisableTouch() { SetTouch(false); }
  void StartLoading() { Splash->StartLoading(); }

  Handle<Animator> storboardAnimator;
  Handle<Loading> Splash;
  Handle<Node> TouchToContinue;
  // The speech bubbles, in the order they are spoken.
  std::array<Handle<Node>, kLines> StoryText;

 private:
  void IncrementStory();
  void SetTouch(bool enabled);

  bool IsTouchEnable = false;
  int storycount = 0;
};

}  // namespace zorvas
