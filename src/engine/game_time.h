#pragma once

namespace zorvas {

// The game's own time, which moves in fixed steps. The wall clock is the platform's.
class Time {
 public:
  static constexpr int kStepsPerSecond = 60;
  static constexpr float kStep = 1.f / kStepsPerSecond;

  // Game time that this step covers; 0 while the time scale is 0 or an Interruption is up.
  static float Delta() { return interrupted_ ? 0 : kStep * scale_; }
  static float Scale() { return scale_; }
  static void SetScale(float scale) { scale_ = scale; }

  // Seconds since the start, with and without the time scale.
  static double Now() { return now_; }
  static double RealNow() { return static_cast<double>(frame_) / kStepsPerSecond; }
  static long Frame() { return frame_; }

 private:
  friend class World;

  static inline float scale_ = 1;
  static inline bool interrupted_ = false;
  static inline double now_ = 0;
  static inline long frame_ = 0;
};

}  // namespace zorvas
