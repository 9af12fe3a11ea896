#include "menus/startup/loading.h"

#include "engine/animation/animator.h"
#include "engine/world.h"
#include "model/sound/sound_manager.h"

namespace zorvas {
namespace {

constexpr int kMapScene = 1;
constexpr float kLoadingSeconds = 1.25f;

}  // namespace

void Loading::PlaySound() { zorvas::PlaySound(SoundId::LOADING_SOUND); }

void Loading::LoadMap() {
  if (std::exchange(loadingMap_, true)) return;
  GetNode().SetActive(true);
  loadingAnimator->SetTrigger("OpenGame");
  Invoke(kLoadingSeconds, [] { World::Current().LoadScene(kMapScene); });
}

}  // namespace zorvas
