/*
 * Lets a menu button work where no MapHelpGenerator exists: without a gate, each press clicks and
 * is accepted.
 */
#include "menus/controller/press.h"

#include "model/sound/sound_manager.h"
#include "progression/help/map_help_generator.h"

namespace zorvas {

bool AcceptPress() {
  MapHelpGenerator* gate = MapHelpGenerator::Instance();
  if (gate && gate->IsInValidPress()) return false;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  return true;
}

}  // namespace zorvas
