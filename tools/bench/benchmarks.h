#pragma once

#include <benchmark/benchmark.h>

#include <initializer_list>

// Each runs once and takes its own samples, since the game must not move on for as long as a library's
// iterations would move it. Its time is the figure named first below. docs/performance.md has the results.
namespace zorvas::bench {

// The longest stall at a change of scene; the peak memory above a bare window's, and its growth. The peak is
// the process's, so this must come first.
void RoundTrips(benchmark::State& state);
// The median step of a busy kitchen; the argument is the area.
void KitchenStep(benchmark::State& state);
// The median step of a crowd of moving objects, and the cost of each against that in a small crowd.
void CrowdStep(benchmark::State& state);
// The median CPU time of a busy kitchen's frame, against a replay of its vertices; its most draw calls.
void KitchenFrame(benchmark::State& state);
// The same with the pause popup and its blur.
void PausedFrame(benchmark::State& state);
// From starting the program to its first frame, against a bare window.
void FirstFrame(benchmark::State& state);
// The CPU time of a second with the window minimised, and the draw calls made in it.
void Minimised(benchmark::State& state);

// FirstFrame starts this program again with the flag, and it then only does ShowFirstFrame().
inline constexpr char kFirstFrameFlag[] = "--first-frame";
void ShowFirstFrame();

struct Start {
  double seconds;
  double cpuSeconds;
  double peakMebibytes;
};
Start StartBareWindow();

struct Target {
  const char* name;
  double figure;
  double most;
};
// Labels the result with each figure, its limit and whether it is met.
void Judge(benchmark::State& state, std::initializer_list<Target> targets);

}  // namespace zorvas::bench
