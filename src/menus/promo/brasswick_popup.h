#pragma once

#include "engine/singleton.h"

namespace zorvas {

// The popup that promotes the maker's newest game.
class BrasswickPopup : public SceneSingleton<BrasswickPopup> {
 public:
  void OnClosePressed();
  // Opens the game's store page; the popup stays.
  void OnInstallPressed();
};

}  // namespace zorvas
