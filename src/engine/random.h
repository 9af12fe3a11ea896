#pragma once

#include <cstdint>

namespace zorvas {

// A seeded generator that gives the same numbers on every machine. The game draws from World::Chance().
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // From `min` up to but not including `max`; `min` when that is empty.
  int Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    return span <= 0 ? min : static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
  }
  float Between(float min, float max) {
    return min + (max - min) * static_cast<float>(Next() >> 40) / (1 << 24);
  }

 private:
  std::uint64_t Next() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
  }

  std::uint64_t state_;
};

}  // namespace zorvas
