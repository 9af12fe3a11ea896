#pragma once

#include "engine/singleton.h"

namespace zorvas {

// The panel that leads to the games service's own two views. The service has no signing out.
class GooglePlayServiceScreen : public SceneSingleton<GooglePlayServiceScreen> {
 public:
  void ShowAchievements();
  void ShowLeaderBoard();
};

}  // namespace zorvas
