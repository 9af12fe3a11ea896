#pragma once

#include "engine/singleton.h"

namespace zorvas {

class Popup;

// Congratulates the player, over the result screen, on winning the last level of the last restaurant, and
// offers another of the maker's games.
class GameOver : public SceneSingleton<GameOver> {
 public:
  // Nothing opens if the player has left the result by then.
  Routine OpenGameOverPopUp(float waitTime);
  void OnClosePressed();
  void OnInstallPressed();

  Handle<Popup> panel;

 private:
  Routine Close();
};

}  // namespace zorvas
