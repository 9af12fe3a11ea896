/*
 * Keeps a sound as interleaved stereo floats and mixes, loops, trims and levels it in place.
 * Lengths in seconds all pass through SamplesIn, which counts whole frames, so left and right stay
 * in step. Level measures the samples as they stand, so whatever changes the sum of the sounds,
 * such as Add and Loop, belongs before it.
 */
#include "bake/mix.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace zorvas::bake {
namespace {

// Encoding adds a little to the peaks, and the game plays several sounds at once.
constexpr double kCeilingDecibels = -4;
constexpr double kSilenceDecibels = -60;
// The ear judges loudness over about this long, and makes little of what lies below this pitch.
constexpr double kMomentSeconds = 0.2;
constexpr double kRumbleHertz = 150;
constexpr double kFadeInSeconds = 0.001;
constexpr double kFadeOutSeconds = 0.02;

// Rounds to frames before it multiplies by the channels, so that no offset can swap left and
// right: 0.001 s is 44.1 frames, which becomes 44, or 88 samples.
std::size_t SamplesIn(double seconds) { return std::lround(seconds * Mix::kRate) * Mix::kChannels; }

double Amplitude(double decibels) { return std::pow(10, decibels / 20); }

// The root mean square of the loudest moment.
double Loudness(const std::vector<float>& samples) {
  const std::size_t window = SamplesIn(kMomentSeconds);
  std::vector<float> squares(samples.size());
  double rumble[Mix::kChannels] = {};
  double energy = 0, most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double& low = rumble[i % Mix::kChannels];
    // A one-pole low-pass filter for each channel, moving about 0.021 of the way to each new
    // sample. Subtracting its output leaves what lies above the rumble.
    low += (samples[i] - low) * (2 * std::numbers::pi * kRumbleHertz / Mix::kRate);
    squares[i] = (samples[i] - low) * (samples[i] - low);
    // A running sum over the last 17640 samples. A shorter sound is still divided by the whole
    // window, so a brief click counts as quieter than a long tone of the same height.
    energy += squares[i] - (i >= window ? squares[i - window] : 0);
    most = std::max(most, energy);
  }
  return std::sqrt(most / window);
}

}  // namespace

Mix::Mix(std::string_view raw) : samples_(raw.size() / sizeof(float)) {
  if (!samples_.empty()) std::memcpy(samples_.data(), raw.data(), samples_.size() * sizeof(float));
}

std::string_view Mix::Raw() const {
  return {reinterpret_cast<const char*>(samples_.data()), samples_.size() * sizeof(float)};
}

void Mix::Add(const Mix& other, double seconds) {
  const std::size_t start = SamplesIn(std::max(seconds, 0.0));
  samples_.resize(std::max(samples_.size(), start + other.samples_.size()));
  for (std::size_t i = 0; i < other.samples_.size(); ++i) samples_[start + i] += other.samples_[i];
}

void Mix::Loop(double seconds) {
  // At least one frame, so that the modulo never divides by zero. With a length of 6, sample 15
  // lands on 3, in the same channel because the length is even.
  const std::size_t length = std::max<std::size_t>(SamplesIn(seconds), kChannels);
  for (std::size_t i = length; i < samples_.size(); ++i) samples_[i % length] += samples_[i];
  samples_.resize(length);
}

void Mix::Trim() {
  const double silence = Amplitude(kSilenceDecibels);
  std::size_t length = samples_.size();
  while (length > 0 && std::abs(samples_[length - 1]) < silence) --length;
  // An odd length ends on a left sample; one more completes the frame.
  samples_.resize(length + length % kChannels);

  const double fadeIn = SamplesIn(kFadeInSeconds), fadeOut = SamplesIn(kFadeOutSeconds);
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    // The first and last samples get a factor of 0. In a sound shorter than both fades together,
    // the smaller factor wins.
    samples_[i] *= std::min({1.0, i / fadeIn, (samples_.size() - 1 - i) / fadeOut});
  }
}

bool Mix::Level(double decibels) {
  float peak = 0;
  for (float sample : samples_) peak = std::max(peak, std::abs(sample));
  if (peak < Amplitude(kSilenceDecibels)) return false;
  // Silence has been turned away above, so the peak is not zero here. A peak of 0.5 allows a gain
  // of at most 0.631 / 0.5, about 1.26, however quiet the sound is.
  const double gain = std::min(Amplitude(decibels) / Loudness(samples_), Amplitude(kCeilingDecibels) / peak);
  for (float& sample : samples_) sample *= gain;
  return true;
}

}  // namespace zorvas::bake
