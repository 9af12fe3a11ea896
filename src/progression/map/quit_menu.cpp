/*
 * Answers the quit question: yes hands over to TarvoConstant::Quit, while no only has GameManager
 * close the panel.
 */
#include "progression/map/quit_menu.h"

#include "menus/controller/game_manager.h"
#include "model/sound/sound_manager.h"
#include "model/tarvo_constant.h"

namespace zorvas {

void QuitMenu::OnYesPressed() {
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  TarvoConstant::Quit();
}

void QuitMenu::OnNoPressed() {
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  GameManager::Instance()->CloseQuitPanel();
}

}  // namespace zorvas
