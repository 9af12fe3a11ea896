#pragma once

#include <vector>

#include "engine/singleton.h"
#include "model/ids/screen_ids.h"
#include "model/ids/sound_id.h"
#include "platform/audio.h"

namespace zorvas {

// Plays every sound of the game, each on its own source, under the player's two switches: music and effects.
// An id that content/tables/sounds.json lacks is logged and otherwise ignored.
class SoundManager : public Singleton<SoundManager> {
 public:
  SoundManager();

  bool SoundOn() const { return soundOn_; }
  bool MusicOn() const { return musicOn_; }
  // Each toggles, stores and applies its switch.
  void SwitchSound();
  void SwitchMusic();

  // Starts from the beginning, if its switch is on.
  void PlaySound(SoundId id);
  void StopSound(SoundId id);
  bool IsPlaying(SoundId id);
  int GetSoundIndex(SoundId id) const;

  // Matches the music to a screen state without restarting a track that already plays.
  void UpdateSound(ScreenState state);

  void StopAllMachineSounds();
  void StopAllSoundsExceptBg();
  void StopAllMusic();
  void StopAllSound();

 private:
  struct Sound {
    SoundId id;
    bool loop;
    platform::AudioSource source;
  };

  platform::AudioSource* SourceOf(SoundId id);
  void ChangeMusic(SoundId from, SoundId to);

  std::vector<Sound> sounds_;
  bool soundOn_ = true;
  bool musicOn_ = true;
};

inline void PlaySound(SoundId id) { SoundManager::Instance().PlaySound(id); }

}  // namespace zorvas
