/*
 * Checks which sounds are left playing after a screen change, a flip of the sound or music switch,
 * or a stop of the machine sounds. Apart from the clip check, the tests change the state and then
 * compare Playing(), one string of names, so a stray sound fails as surely as a missing one.
 */
#include "model/constant.h"
#include "model/sound/sound_manager.h"
#include "support/model_fixture.h"

namespace zorvas {
namespace {

using enum SoundId;

class SoundTest : public ModelFixture {
 protected:
  static SoundManager& Sounds() { return SoundManager::Instance(); }
  static std::string Playing() {
    std::string names;
    // Names come in the order of AllOf, not of play: in the switch test WIN_SOUND starts before
    // the music, yet the string reads "INGAME_MUSIC WIN_SOUND".
    for (const SoundId id : AllOf<SoundId>()) {
      if (Sounds().IsPlaying(id)) names += (names.empty() ? "" : " ") + NameOf(id);
    }
    return names;
  }
};

TEST_F(SoundTest, EveryIdHasAClip) {
  for (const SoundId id : AllOf<SoundId>()) {
    PlaySound(id);
    EXPECT_TRUE(Sounds().IsPlaying(id)) << NameOf(id);
  }
  PlaySound(NONE);
  EXPECT_FALSE(Sounds().IsPlaying(NONE));
}

TEST_F(SoundTest, TheMusicFollowsTheScreen) {
  for (const auto& [state, music] : {std::pair{Constant::LOGO_STATE, ""},
                                     {Constant::MAP_SCREEN, "SPLASH_MUSIC"},
                                     {Constant::OBJECTIVE_SCREEN, "INGAME_MUSIC"},
                                     {Constant::GAME_OVER_SCREEN, "INGAME_MUSIC"},
                                     {Constant::START_SCREEN, "SPLASH_MUSIC"}}) {
    const ScreenState before = Constant::CurrentState();
    Constant::SetCurrentState(state);
    EXPECT_EQ(Playing(), music) << NameOf(state);
    EXPECT_EQ(Constant::PrevousState(), before);
  }
}

TEST_F(SoundTest, TheTwoSwitchesAreIndependentAndRemembered) {
  Constant::SetCurrentState(Constant::GAMEPLAY);
  PlaySound(OVEN_COOKING_SOUND);
  Sounds().SwitchSound();
  PlaySound(BUTTON_PRESS_SOUND);
  EXPECT_EQ(Playing(), "INGAME_MUSIC");

  Sounds().SwitchSound();
  Sounds().SwitchMusic();
  // The oven was cut off, not paused: turning sound back on does not resume it.
  EXPECT_EQ(Playing(), "");
  // Both switches must come back as they were left, sound on and music off.
  Restart();
  Constant::SetCurrentState(Constant::PAUSE_SCREEN);
  PlaySound(WIN_SOUND);
  EXPECT_EQ(Playing(), "WIN_SOUND");
  Sounds().SwitchMusic();
  EXPECT_EQ(Playing(), "INGAME_MUSIC WIN_SOUND");
}

TEST_F(SoundTest, StoppingTheMachinesLeavesMusicAndOneShots) {
  for (const SoundId id : {INGAME_MUSIC, GRILE_COOKING_SOUND, TEA_START_FEELING_SOUND, WIN_SOUND})
    PlaySound(id);
  Sounds().StopAllMachineSounds();
  EXPECT_EQ(Playing(), "INGAME_MUSIC WIN_SOUND");
}

}  // namespace
}  // namespace zorvas
