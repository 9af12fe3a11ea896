/*
 * Moves play into and out of the paused state. PauseButtonPressed opens the panel and starts
 * StopPlay, which freezes the game clock a little later. The buttons that leave the menu or the
 * leave confirmation go through Answer, which checks the state and sets the clock running again
 * before anything else happens. The sound switches change only their setting and icon.
 */
#include "kitchen/screens/play_animation_manager.h"

#include "engine/game_time.h"
#include "engine/ui/image.h"
#include "kitchen/lessons/help_generator.h"
#include "kitchen/screens/ui_manager.h"
#include "model/constant.h"
#include "model/sound/sound_manager.h"
#include "services/ads/ad_mob_sdk_manager.h"

namespace zorvas {

void PlayAnimationManager::PauseButtonPressed(bool showAd) {
  const HelpGenerator* help = HelpGenerator::Instance();
  if ((help && help->isShowingHelp) || !UIManager::Instance()->Accepts(Constant::GAMEPLAY)) return;
  ShowSwitches();
  panel->Open();
  Constant::SetCurrentState(Constant::PAUSE_SCREEN);
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  // Kept in a member so that Answer can stop it before it has frozen the clock.
  stopping_ = StopPlay(showAd);
}

Routine PlayAnimationManager::StopPlay(bool showAd) {
  // The popup gets its opening time before the clock stops.
  co_await Seconds{Popup::kOpenSeconds};
  SoundManager::Instance().StopAllMachineSounds();
  Time::SetScale(0);
  if (showAd) AdMobSdkManager::Instance().ShowInterstitialAd("PauseScreen");
}

bool PlayAnimationManager::Answer(ScreenState state) {
  if (!UIManager::Instance()->Accepts(state)) return false;
  // A quick answer can come while StopPlay is still waiting. If it were not stopped first, it
  // would set the scale to 0 after play had resumed.
  stopping_.Stop();
  Time::SetScale(1);
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  return true;
}

void PlayAnimationManager::PlayButtonPressed() {
  if (!Answer(Constant::PAUSE_SCREEN)) return;
  Constant::SetCurrentState(Constant::GAMEPLAY);
  panel->Close();
}

void PlayAnimationManager::ReplayButtonPressed() {
  if (Answer(Constant::PAUSE_SCREEN)) Replay();
}

// Sets no state of its own, unlike PlayButtonPressed, because ReturnToMap relies on the one being
// left.
Routine PlayAnimationManager::Replay() {
  UIManager::Instance()->BeginLeaving();
  co_await panel->Close();
  co_await Seconds{0.2f};
  // The map knows a replay by the state that was left.
  UIManager::Instance()->ReturnToMap();
}

void PlayAnimationManager::HomeButtonPressed() {
  if (!Answer(Constant::PAUSE_SCREEN)) return;
  panel->Close();
  UIManager::Instance()->OnPauseHomePressed();
}

void PlayAnimationManager::LeaveLevelYesPressed() {
  if (Answer(Constant::LEAVE_LEVEL_POPUP_SCREEN)) UIManager::Instance()->OncloseLeaveLevelScreen(true);
}

void PlayAnimationManager::LeaveLevelNoPressed() {
  if (!Answer(Constant::LEAVE_LEVEL_POPUP_SCREEN)) return;
  UIManager::Instance()->OncloseLeaveLevelScreen(false);
  Constant::SetCurrentState(Constant::GAMEPLAY);
}

void PlayAnimationManager::SoundButtonPressed() {
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  // Switched before ShowSwitches reads the setting, so the icon shows the new one.
  SoundManager::Instance().SwitchSound();
  ShowSwitches();
}

void PlayAnimationManager::MusicButtonPressed() {
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  SoundManager::Instance().SwitchMusic();
  ShowSwitches();
}

void PlayAnimationManager::ShowSwitches() {
  const SoundManager& sound = SoundManager::Instance();
  soundImage->SetSprite(sound.SoundOn() ? "ui/icons/sound" : "ui/icons/sound-off");
  musicImage->SetSprite(sound.MusicOn() ? "ui/icons/music" : "ui/icons/music-off");
}

void PlayAnimationManager::RecipeBookPressed() {
  if (!UIManager::Instance()->Accepts(Constant::GAMEPLAY)) return;
  HelpGenerator* help = HelpGenerator::Instance();
  // A lesson is asked first; if it answers true, the book is not opened from here.
  if (help && help->IsInRecipeBookPress()) return;
  SoundManager::Instance().StopAllMachineSounds();
  UIManager::Instance()->OpenRecipeBook();
}

}  // namespace zorvas
