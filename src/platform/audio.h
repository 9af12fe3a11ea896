#pragma once

#include <memory>
#include <string>

namespace zorvas::platform {

// A sound file's contents. Its length is known at once; it is decoded only if it is ever heard, and long
// clips in a way that does not stall a frame.
class AudioClip {
 public:
  // Takes the bytes of an Ogg Vorbis or WAV file; null if they are neither.
  static std::shared_ptr<AudioClip> FromFile(std::string bytes);

  virtual ~AudioClip() = default;
  virtual float Length() const = 0;
};

// The sound card. Without one, or when `silent`, sources keep the same state and nothing is heard. One at a
// time.
class AudioDevice {
 public:
  explicit AudioDevice(bool silent);
  ~AudioDevice();

  // Moves every source on. Their state follows this clock, never the card's, so that runs repeat exactly.
  void Advance(float seconds);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Plays one clip at a time. It is harmless with no clip or no device.
class AudioSource {
 public:
  AudioSource();
  AudioSource(AudioSource&&) noexcept;
  AudioSource& operator=(AudioSource&&) noexcept;
  ~AudioSource();

  void SetClip(std::shared_ptr<AudioClip> clip);
  void SetLoop(bool loop);
  void SetVolume(float volume);
  void SetPitch(float pitch);

  // Starts from the beginning. A change of loop or pitch is heard from here on.
  void Play();
  void Stop();
  bool IsPlaying() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zorvas::platform
