#pragma once

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace zorvas::bench {

// Seconds on one of the system's clocks since it was made.
class Stopwatch {
 public:
  static Stopwatch Wall() { return Stopwatch(CLOCK_MONOTONIC); }
  // All threads together, those of a software graphics driver included.
  static Stopwatch Cpu() { return Stopwatch(CLOCK_PROCESS_CPUTIME_ID); }
  // The game's thread alone. Unlike the wall clock, it hardly depends on how busy the machine is.
  static Stopwatch Thread() { return Stopwatch(CLOCK_THREAD_CPUTIME_ID); }

  double Seconds() const { return Now() - start_; }

 private:
  explicit Stopwatch(clockid_t clock) : clock_(clock), start_(Now()) {}

  double Now() const {
    timespec now{};
    clock_gettime(clock_, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
  }

  clockid_t clock_;
  double start_;
};

// The value that this share of the samples does not exceed.
inline double Quantile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

inline double Median(std::vector<double> samples) { return Quantile(std::move(samples), 0.5); }

inline double StatusMebibytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != field;) continue;
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

inline double ResidentMebibytes() { return StatusMebibytes("VmRSS:"); }
inline double PeakMebibytes() { return StatusMebibytes("VmHWM:"); }

// What a program that is timed from outside says once its first frame is shown.
inline void ReportStart() {
  std::printf("%f %f\n", static_cast<double>(std::clock()) / CLOCKS_PER_SEC, PeakMebibytes());
  std::fflush(stdout);
}

}  // namespace zorvas::bench
