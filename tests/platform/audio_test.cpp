/*
 * Builds small WAV files in memory to check that bad bytes give no clip, and that sources start
 * and end by the time passed to Advance(), whether or not the audio driver can be opened.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zorvas::platform {
namespace {

// Copies the bytes in the machine's own order, which suits WAV only on a little-endian machine.
std::string Word(std::uint32_t value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }

// Mono, one byte a sample.
std::string Wav(int seconds) {
  constexpr int kRate = 8000;
  // The first and last words each pack two 16-bit fields, low half first: PCM and one channel,
  // then one byte a frame and 8 bits.
  const std::string format = Word(1 | 1 << 16) + Word(kRate) + Word(kRate) + Word(1 | 8 << 16);
  const std::string samples(seconds * kRate, '\x80');
  const std::string body =
      "WAVEfmt " + Word(format.size()) + format + "data" + Word(samples.size()) + samples;
  return "RIFF" + Word(body.size()) + body;
}

TEST(AudioTest, RefusesWhatIsNotSound) {
  // Thirty bytes end inside the format block, which runs from byte 20 to 36.
  for (const std::string& bytes :
       {std::string(), std::string("OggS"), Wav(1).substr(0, 30), std::string("<html>")}) {
    EXPECT_EQ(AudioClip::FromFile(bytes), nullptr);
  }
}

TEST(AudioTest, SourcesFollowTheGamesClockWithOrWithoutACard) {
  for (const char* driver : {"dummy", "no-such-card"}) {
    SCOPED_TRACE(driver);
    setenv("SDL_AUDIODRIVER", driver, 1);
    AudioSource once, fast, looping, music, empty;  // these outlive the device
    AudioDevice device(false);
    for (AudioSource* source : {&once, &fast, &looping}) source->SetClip(AudioClip::FromFile(Wav(1)));
    music.SetClip(AudioClip::FromFile(Wav(20)));
    fast.SetPitch(2);
    looping.SetLoop(true);
    for (AudioSource* source : {&once, &fast, &looping, &music, &empty}) source->Play();
    EXPECT_FALSE(empty.IsPlaying());

    device.Advance(0.75f);
    EXPECT_FALSE(fast.IsPlaying());
    // Playing again restarts the one-second clip: it is at 0.75 after the next step and over at
    // 1.05.
    once.Play();
    device.Advance(0.75f);
    EXPECT_TRUE(once.IsPlaying());
    device.Advance(0.3f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    looping.Stop();
    EXPECT_FALSE(looping.IsPlaying());
  }
}

}  // namespace
}  // namespace zorvas::platform
