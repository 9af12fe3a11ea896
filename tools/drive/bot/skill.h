#pragma once

#include <array>
#include <string_view>

namespace zorvas::drive {

// The limits of one kind of player. The levels are measured against these: tune the levels, never the limits.
struct Skill {
  std::string_view name;
  float reactionSeconds;  // until an order, a bill, a ready dish or a lesson's ring is noticed
  float tapsPerSecond;
  bool cooks;          // otherwise it only follows lessons
  bool usesBothHands;  // otherwise it sees one dish through before it picks up the next
  bool cooksAhead;
};

inline constexpr std::array kSkills = {
    Skill{"idle", 0.8f, 1.5f, false, false, false},
    Skill{"casual", 0.8f, 1.5f, true, false, false},
    Skill{"expert", 0.25f, 4, true, true, true},
};

}  // namespace zorvas::drive
