#pragma once

#include <vector>

#include "engine/singleton.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace zorvas {

// The daily-bonus panel: a box for each login day, of which only today's shows what it holds.
class RewardScreen : public SceneSingleton<RewardScreen> {
 public:
  struct Box {
    Handle<Image> card;
    Handle<Text> value;  // the day, or today the coins
    Handle<Node> todayMarker;
    Handle<Text> day;           // on that marker
    Handle<Image> otherMarker;  // a tick for the days behind, a padlock for those ahead
  };

  void SetCurrentDay();

  std::vector<Box> boxes;

 private:
  void OnEnable() override { SetCurrentDay(); }
};

}  // namespace zorvas
