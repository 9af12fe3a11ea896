/*
 * Takes one step per StartGame call: the language, then the story, then the map. Flags from the
 * settings say which steps are done.
 */
#include "menus/startup/splash_loader.h"

#include "menus/daily/reward_manager.h"
#include "model/sound/sound_manager.h"
#include "model/stored.h"
#include "platform/host.h"

namespace zorvas {
namespace {

constexpr char kLanguageAskedKey[] = "LangSelected";
constexpr char kStoryShownKey[] = "StoryShown";

}  // namespace

void SplashLoader::OnStart() {
  // The wipe comes before the reads, so that the flags reflect the cleared settings.
  if (RewardManager::CLEAR_DATA()) Settings().DeleteAll();
  ReadStored(kStoryShownKey, StoryShown);
  ReadStored(kLanguageAskedKey, LangSelected);
}

void SplashLoader::PlaySound() { zorvas::PlaySound(SoundId::SPLASH_MUSIC); }

void SplashLoader::StartGame() {
  if (!LangSelected) {
    LangSelected = true;
    Store(kLanguageAskedKey, true);
    ShowLangPopUp();
  } else if (!StoryShown) {
    StoryShown = true;
    Store(kStoryShownKey, true);
    StoryObject->SetActive(true);
  } else {
    Splash->StartLoading();
  }
}

Routine SplashLoader::CloseLanguageMenu() {
  const bool closed = co_await LangUi->Close();
  // A close that reports false must not advance the start.
  if (closed) StartGame();
}

}  // namespace zorvas
