/*
 * Times whole programs from outside, and an idle window from within. TimeStart launches a
 * neighbouring program and reads the line it prints after its first frame; FirstFrame compares the
 * bare window with this program started again. Minimised hides the game's window and sets the CPU
 * time of its loop against the time that passed.
 */
#include <cstdio>
#include <cstdlib>

#include "app/main_loop.h"
#include "bench/benchmarks.h"
#include "bench/card_calls.h"
#include "bench/measure.h"
#include "bench/veteran.h"
#include "platform/files.h"

namespace zorvas::bench {
namespace {

constexpr int kStarts = 9;

// The program lies beside this one, and calls ReportStart().
Start TimeStart(const std::string& command) {
  // The shell takes the folder from a quoted variable, so spaces or special characters in the path
  // do no harm.
  setenv("ZORVAS_PROGRAMS", platform::ExecutableFolder().c_str(), 1);
  const auto watch = Stopwatch::Wall();
  std::FILE* output = popen(("exec \"$ZORVAS_PROGRAMS\"/" + command).c_str(), "r");
  Start start{};
  // Blocks until the child has printed its line, so the watch read next covers the launch and the
  // frame but not the shutdown.
  const bool shown = output && std::fscanf(output, "%lf %lf", &start.cpuSeconds, &start.peakMebibytes) == 2;
  start.seconds = watch.Seconds();
  // Waits for the child to exit, which keeps one start from overlapping the next.
  if (output) pclose(output);
  if (!shown) throw std::runtime_error(command + " showed no frame");
  return start;
}

}  // namespace

Start StartBareWindow() { return TimeStart("zorvas-bare-window"); }

void ShowFirstFrame() {
  const ScratchOptions options;
  MainLoop loop(options);
  loop.RunFrame();
  WaitForCard();
  ReportStart();
}

void FirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<double> bare, game, cpuRatios;
    for (int start = 0; start < kStarts; ++start) {
      const Start bareStart = StartBareWindow();
      const Start gameStart = TimeStart(std::string("zorvas-bench ") + kFirstFrameFlag);
      bare.push_back(bareStart.seconds);
      game.push_back(gameStart.seconds);
      cpuRatios.push_back(gameStart.cpuSeconds / bareStart.cpuSeconds);
    }
    state.counters["cpu_ratio"] = Median(cpuRatios);
    state.SetIterationTime(Median(game));
    state.counters["bare_ms"] = Median(bare) * 1e3;
    Judge(state, {{"first frame against a bare window", Median(game) / Median(bare), 1.5}});
  }
}

void Minimised(benchmark::State& state) {
  const ScratchOptions options;
  MainLoop loop(options);
  // HideWindow finds the window through the last renderer drawn with, so a frame has to come
  // first.
  loop.RunFrame();
  WaitForCard();
  HideWindow();
  for (auto _ : state) {
    const auto wall = Stopwatch::Wall(), cpu = Stopwatch::Cpu();
    int frames = 0;
    const std::vector<CardCall> calls = RecordCalls([&] {
      for (; wall.Seconds() < 1; ++frames) loop.RunFrame();
    });
    state.SetIterationTime(cpu.Seconds());
    // CPU time of 0.02 s in 1 s gives 98. Every thread counts, so several busy ones could push it
    // below zero.
    state.counters["asleep_percent"] = 100 * (1 - cpu.Seconds() / wall.Seconds());
    state.counters["wakes"] = frames;
    Judge(state, {{"draw calls", static_cast<double>(calls.size()), 0}});
  }
}

}  // namespace zorvas::bench
