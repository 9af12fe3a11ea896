/*
 * Builds one audio source per row of the sounds table, then restores the two switches from the
 * settings. Lookups by id go through SourceOf, so an id without a row ends as a logged no-op.
 * Starting a sound depends on a switch, while stopping one does not. UpdateSound picks the track
 * for a screen state and ChangeMusic swaps it in.
 */
#include "model/sound/sound_manager.h"

#include <cctype>

#include "engine/content/content.h"
#include "model/constant.h"
#include "model/stored.h"
#include "model/tables/table.h"
#include "platform/log.h"

namespace zorvas {
namespace {

constexpr std::string_view kSoundKey = "SoundOn";
constexpr std::string_view kMusicKey = "MusicOn";

// Decides which switch rules a sound: musicOn_ for these two ids, soundOn_ for the rest.
bool IsMusic(SoundId id) { return id == SoundId::SPLASH_MUSIC || id == SoundId::INGAME_MUSIC; }

// A missing clip leaves its sound silent; that is no reason to keep the game from starting.
std::shared_ptr<platform::AudioClip> LoadClip(SoundId id) {
  std::string path = "audio/" + NameOf(id) + ".ogg";
  for (char& letter : path) letter = static_cast<char>(std::tolower(letter));
  std::optional<std::string> bytes = Content::Current().TryRead(path);
  auto clip = bytes ? platform::AudioClip::FromFile(std::move(*bytes)) : nullptr;
  if (!clip) Log("The clip {} is missing or unreadable", path);
  return clip;
}

}  // namespace

SoundManager::SoundManager() {
  for (const Table& row : Table::Load("sounds")["sounds"].Rows()) {
    row.AllowOnly({"id", "loop", "volume", "pitch"});
    Sound sound{.id = row.Get<SoundId>("id"), .loop = row.Get("loop", false)};
    // Sources are set up even when the clip is null, so the id still has a row and is not logged
    // as unknown on each use.
    sound.source.SetClip(LoadClip(sound.id));
    sound.source.SetLoop(sound.loop);
    sound.source.SetVolume(row.Get("volume", 1.f));
    sound.source.SetPitch(row.Get("pitch", 1.f));
    sounds_.push_back(std::move(sound));
  }
  Log("Sound Loaded");
  // With nothing stored yet, both switches keep their initial true.
  ReadStored(kSoundKey, soundOn_);
  ReadStored(kMusicKey, musicOn_);
}

void SoundManager::SwitchSound() {
  soundOn_ = !soundOn_;
  Store(kSoundKey, soundOn_);
  // Switching on starts nothing by itself; effects are heard again from the next PlaySound.
  if (!soundOn_) StopAllSoundsExceptBg();
}

void SoundManager::SwitchMusic() {
  musicOn_ = !musicOn_;
  Store(kMusicKey, musicOn_);
  // The flag is already flipped here, as it must be: UpdateSound ends in PlaySound, which tests
  // musicOn_.
  if (musicOn_) {
    UpdateSound(Constant::CurrentState());
  } else {
    StopAllMusic();
  }
}

int SoundManager::GetSoundIndex(SoundId id) const { return RowIndex(sounds_, &Sound::id, id); }

platform::AudioSource* SoundManager::SourceOf(SoundId id) {
  const int index = GetSoundIndex(id);
  // The pointer stays valid because only the constructor adds to sounds_.
  if (index >= 0) return &sounds_[index].source;
  Log("Sound Not Found ID = {}", NameOf(id));
  return nullptr;
}

void SoundManager::PlaySound(SoundId id) {
  platform::AudioSource* source = SourceOf(id);
  if (source && (IsMusic(id) ? musicOn_ : soundOn_)) source->Play();
}

void SoundManager::StopSound(SoundId id) {
  if (platform::AudioSource* source = SourceOf(id)) source->Stop();
}

bool SoundManager::IsPlaying(SoundId id) {
  const platform::AudioSource* source = SourceOf(id);
  return source && source->IsPlaying();
}

void SoundManager::UpdateSound(ScreenState state) {
  // In a state that is neither map nor level, the current music is left as it is.
  if (IsMapState(state)) ChangeMusic(SoundId::INGAME_MUSIC, SoundId::SPLASH_MUSIC);
  if (IsLevelState(state)) ChangeMusic(SoundId::SPLASH_MUSIC, SoundId::INGAME_MUSIC);
}

void SoundManager::ChangeMusic(SoundId from, SoundId to) {
  StopSound(from);
  // With the music switched off, the old track still stops and the new one does not start.
  if (!IsPlaying(to)) PlaySound(to);
}

void SoundManager::StopAllMachineSounds() {
  for (Sound& sound : sounds_) {
    if (sound.loop && !IsMusic(sound.id)) sound.source.Stop();
  }
  // Stopped by name, whether or not its row loops.
  StopSound(SoundId::TEA_START_FEELING_SOUND);
}

void SoundManager::StopAllSoundsExceptBg() {
  for (Sound& sound : sounds_) {
    if (!IsMusic(sound.id)) sound.source.Stop();
  }
}

void SoundManager::StopAllMusic() {
  StopSound(SoundId::SPLASH_MUSIC);
  StopSound(SoundId::INGAME_MUSIC);
}

void SoundManager::StopAllSound() {
  for (Sound& sound : sounds_) sound.source.Stop();
}

}  // namespace zorvas
