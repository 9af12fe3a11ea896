#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvas::bake {

// A stereo sound being put together. It goes to and from other programs as raw 32-bit floats.
class Mix {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  Mix() = default;
  explicit Mix(std::string_view raw);
  std::string_view Raw() const;

  void Add(const Mix& other, double seconds);
  // Lays whatever rings on after `seconds` over the start, so that the sound repeats without a seam.
  void Loop(double seconds);
  // Drops the silence at the end and takes both ends to zero, so that neither clicks.
  void Trim();
  // Brings the loudest moment to this many decibels below full scale, or as near as leaves room for the
  // peaks. False if there is only silence.
  bool Level(double decibels);

 private:
  std::vector<float> samples_;
};

}  // namespace zorvas::bake
