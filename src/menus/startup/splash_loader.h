#pragma once

#include "engine/ui/popup.h"
#include "menus/startup/loading.h"

namespace zorvas {

// Leads from the title picture to the map. The very first run asks for the language and tells the story on
// the way; each is marked as done when it opens, so an interrupted start does not repeat it.
class SplashLoader : public Component {
 public:
  // The title animation's hooks.
  void PlaySound();
  void ShowStory() { StartGame(); }

  // The picker has applied the player's choice.
  void OnLangSelection() { CloseLanguageMenu(); }

  Handle<Popup> LangUi;
  Handle<Node> StoryObject;
  Handle<Loading> Splash;

 private:
  void OnStart() override;
  // Goes on to whichever is due: the language, the story or the map.
  void StartGame();
  Routine ShowLangPopUp() { return LangUi->Open(); }
  Routine CloseLanguageMenu();

  bool StoryShown = false;
  bool LangSelected = false;
};

}  // namespace zorvas
