#pragma once

#include "engine/singleton.h"
#include "model/ids/screen_ids.h"

namespace zorvas {

class Image;
class Popup;

// The kitchen's pause menu: stops play and offers resume, replay, home and the two sound switches. It also
// answers the leave confirmation's buttons and the HUD's recipe-book button, so it lives outside its panel.
class PlayAnimationManager : public SceneSingleton<PlayAnimationManager> {
 public:
  // Only in play, and not during a lesson.
  void PauseButtonPressed(bool showAd);
  void PlayButtonPressed();
  void ReplayButtonPressed();
  void HomeButtonPressed();
  void LeaveLevelYesPressed();
  void LeaveLevelNoPressed();
  // Both leave the menu open.
  void SoundButtonPressed();
  void MusicButtonPressed();
  void RecipeBookPressed();

  Handle<Popup> panel;
  Handle<Image> soundImage;
  Handle<Image> musicImage;

 private:
  Routine StopPlay(bool showAd);
  Routine Replay();
  // Restarts play for a press that counts in this state.
  bool Answer(ScreenState state);
  void ShowSwitches();

  Routine stopping_;
};

}  // namespace zorvas
