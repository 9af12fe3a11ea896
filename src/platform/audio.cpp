#include "platform/audio.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/audio_length.h"
#include "platform/sdl.h"

namespace zorvas::platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMixerChannels = 48;
constexpr float kMinimumPitch = 0.1f;
// Longer clips are decoded while they play. The mixer does that for one at a time, and only at its own pitch.
constexpr float kStreamedFromSeconds = 15;

using Samples = std::vector<Uint8>;

// Plays `samples` faster or slower by treating them as recorded at another rate.
Samples Repitch(const Samples& samples, float pitch) {
  SDL_AudioCVT conversion;
  SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, kSpeakers, static_cast<int>(kSampleRate * pitch), AUDIO_S16SYS,
                    kSpeakers, kSampleRate);
  Samples result = samples;
  result.resize(samples.size() * std::max(conversion.len_mult, 1));
  conversion.buf = result.data();
  conversion.len = static_cast<int>(samples.size());
  if (result.empty() || SDL_ConvertAudio(&conversion) != 0) return samples;
  result.resize(conversion.len_cvt);
  return result;
}

class FileClip : public AudioClip {
 public:
  FileClip(std::string bytes, float length) : bytes_(std::move(bytes)), length_(length) {}

  float Length() const override { return length_; }

  SDL_RWops* Open() const { return SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())); }

  // In the card's format, and kept for next time; empty if the file is damaged.
  std::shared_ptr<Samples> Decode(float pitch) {
    if (!samples_ || pitch != samplesPitch_) {
      const Owned<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV_RW(Open(), SDL_TRUE));
      Samples samples = chunk ? Samples(chunk->abuf, chunk->abuf + chunk->alen) : Samples();
      samples_ = std::make_shared<Samples>(pitch == 1 ? std::move(samples) : Repitch(samples, pitch));
      samplesPitch_ = pitch;
    }
    return samples_;
  }

 private:
  std::string bytes_;
  float length_;
  std::shared_ptr<Samples> samples_;
  float samplesPitch_ = 1;
};

// A clip on its way out of the speakers. Destroying it silences it.
class Voice {
 public:
  Voice(std::shared_ptr<FileClip> clip, bool loop, float volume, float pitch) : clip_(std::move(clip)) {
    const int repeats = loop ? -1 : 0;
    if (clip_->Length() >= kStreamedFromSeconds) {
      stream_.reset(Mix_LoadMUS_RW(clip_->Open(), SDL_TRUE));
      SetVolume(volume);
      if (stream_) Mix_PlayMusic(stream_.get(), repeats);
    } else if (samples_ = clip_->Decode(pitch); !samples_->empty()) {
      chunk_.reset(Mix_QuickLoad_RAW(samples_->data(), static_cast<Uint32>(samples_->size())));
      SetVolume(volume);
      if (chunk_) Mix_PlayChannel(-1, chunk_.get(), repeats);
    }
  }

  void SetVolume(float volume) {
    const int level = static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    if (stream_) Mix_VolumeMusic(level);
    if (chunk_) Mix_VolumeChunk(chunk_.get(), level);
  }

 private:
  // The mixer reads from the first two until the last two are freed.
  std::shared_ptr<FileClip> clip_;
  std::shared_ptr<Samples> samples_;
  Owned<Mix_Music, Mix_FreeMusic> stream_;
  Owned<Mix_Chunk, Mix_FreeChunk> chunk_;
};

// What a source is doing, by the game's clock.
struct Playback {
  Playback() { All().push_back(this); }
  Playback(const Playback&) = delete;
  ~Playback() { std::erase(All(), this); }

  static std::vector<Playback*>& All() {
    // Never destroyed, so that a source may be a static object itself.
    static auto& all = *new std::vector<Playback*>;
    return all;
  }

  std::shared_ptr<FileClip> clip;
  bool loop = false;
  float volume = 1;
  float pitch = 1;
  bool playing = false;
  double position = 0;
  // Outlasts `playing`: the card runs a little behind, and the end of a clip should not be cut off.
  std::optional<Voice> voice;
};

// Looking for a card that is not there makes ALSA print a screenful, though a silent game is no fault.
class MutedStandardError {
 public:
  MutedStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~MutedStandardError() {
    dup2(original_, STDERR_FILENO);
    close(original_);
  }

 private:
  const int original_ = dup(STDERR_FILENO);
};

bool cardOpen = false;

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromFile(std::string bytes) {
  const std::optional<double> length = AudioLength(bytes);
  return length ? std::make_shared<FileClip>(std::move(bytes), static_cast<float>(*length)) : nullptr;
}

struct AudioDevice::State {
  std::optional<Subsystem> audio;
  bool ownsCard = false;
};

AudioDevice::AudioDevice(bool silent) : state_(std::make_unique<State>()) {
  if (silent) return;
  const MutedStandardError muted;
  if (!state_->audio.emplace(SDL_INIT_AUDIO).Running()) return;
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) != 0) return;
  Mix_AllocateChannels(kMixerChannels);
  cardOpen = state_->ownsCard = true;
}

AudioDevice::~AudioDevice() {
  if (!state_->ownsCard) return;
  for (Playback* playback : Playback::All()) playback->voice.reset();
  cardOpen = false;
  Mix_CloseAudio();
  Mix_Quit();
}

void AudioDevice::Advance(float seconds) {
  for (Playback* playback : Playback::All()) {
    if (!playback->playing || playback->loop) continue;
    playback->position += seconds * playback->pitch;
    playback->playing = playback->position < playback->clip->Length();
  }
}

struct AudioSource::State : Playback {};

AudioSource::AudioSource() : state_(std::make_unique<State>()) {}
AudioSource::AudioSource(AudioSource&&) noexcept = default;
AudioSource& AudioSource::operator=(AudioSource&&) noexcept = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  Stop();
  state_->clip = std::dynamic_pointer_cast<FileClip>(std::move(clip));
}

void AudioSource::SetLoop(bool loop) { state_->loop = loop; }

void AudioSource::SetVolume(float volume) {
  state_->volume = volume;
  if (state_->playing && state_->voice) state_->voice->SetVolume(volume);
}

void AudioSource::SetPitch(float pitch) { state_->pitch = std::max(pitch, kMinimumPitch); }

void AudioSource::Play() {
  Stop();
  if (!state_->clip) return;
  state_->playing = true;
  state_->position = 0;
  if (cardOpen) state_->voice.emplace(state_->clip, state_->loop, state_->volume, state_->pitch);
}

void AudioSource::Stop() {
  state_->playing = false;
  state_->voice.reset();
}

bool AudioSource::IsPlaying() const { return state_->playing; }

}  // namespace zorvas::platform
