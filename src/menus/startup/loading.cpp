/*
 * Shows the loading screen, starts its animation and changes the scene after kLoadingSeconds.
 */
#include "menus/startup/loading.h"

#include "engine/animation/animator.h"
#include "engine/world.h"
#include "menus/controller/loading.h"
#include "model/design/level_designer.h"
#include "model/sound/sound_manager.h"

namespace zorvas {

void Loading::PlaySound() { zorvas::PlaySound(SoundId::LOADING_SOUND); }

void Loading::StartLoading() {
  // The first call sets the flag and finds it false; later ones find it true, so the scene is
  // loaded once.
  if (std::exchange(loadingMap_, true)) return;
  GetNode().SetActive(true);
  loadingAnimator->SetTrigger(kLoadingTrigger);
  Invoke(kLoadingSeconds, loadMapScreen);
}

void Loading::loadMapScreen() { World::Current().LoadScene(LevelDesigner::MAP_SCENE_INDEX); }

}  // namespace zorvas
