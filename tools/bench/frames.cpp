/*
 * Measures the CPU time of drawing a frame. KitchenFrame moves a busy kitchen on between frames
 * and draws each state twice, first to record its calls and then to time it, before it replays the
 * recording with plain SDL. PausedFrame draws one paused scene again and again without a step in
 * between.
 */
#include "bench/benchmarks.h"
#include "bench/card_calls.h"
#include "bench/measure.h"
#include "bench/veteran.h"
#include "platform/renderer.h"

namespace zorvas::bench {
namespace {

constexpr int kFrames = 60;

double CpuSecondsOf(const std::function<void()>& work) {
  const auto watch = Stopwatch::Cpu();
  work();
  return watch.Seconds();
}

}  // namespace

void KitchenFrame(benchmark::State& state) {
  Veteran veteran;
  veteran.SetOffForKitchen(static_cast<int>(state.range()));
  veteran.GetBusy();
  for (auto _ : state) {
    std::vector<double> frames, ratios, paints;
    std::size_t mostCalls = 0, mostQuads = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      // Spreads the frames over the time that the kitchen stays busy. The division rounds down, so
      // they cannot outlast it.
      for (int step = 0; step < Veteran::kBusySteps / kFrames; ++step) veteran.Step();
      const std::vector<CardCall> calls = RecordCalls([&] { veteran.Draw(); });
      std::size_t quads = 0;
      // Four vertices count as one quad, so a call with 400 adds 100.
      for (const CardCall& call : calls) quads += call.vertices.size() / 4;
      mostCalls = std::max(mostCalls, calls.size());
      mostQuads = std::max(mostQuads, quads);

      // The recorded draw is left out of the timing because copying the vertices would add to it.
      // Draw() waits for the card, as the replay below does, so both times cover the same kind of
      // work.
      frames.push_back(CpuSecondsOf([&] { veteran.Draw(); }));
      ratios.push_back(frames.back() / CpuSecondsOf([&] {
                         Replay(calls);
                         WaitForCard();
                       }));
      paints.push_back(CpuSecondsOf([&] { veteran.GetDriver().Paint(); }));
    }
    state.SetIterationTime(Median(frames));
    state.counters["quads"] = static_cast<double>(mostQuads);
    // The game's own share, which a faster card does not shrink.
    state.counters["paint_us"] = Median(paints) * 1e6;
    Judge(state, {{"draw calls", static_cast<double>(mostCalls), 30},
                  {"frame against a bare replay", Median(ratios), 1.25}});
  }
}

void PausedFrame(benchmark::State& state) {
  Veteran veteran;
  veteran.SetOffForKitchen(0);
  veteran.GetBusy();
  veteran.GetDriver().Tap("PauseButton");
  veteran.GetDriver().Wait(1);
  for (auto _ : state) {
    // One recording is enough, as the game takes no step between the frames that follow.
    const std::size_t calls = RecordCalls([&] { veteran.Draw(); }).size();
    std::vector<double> frames;
    while (std::ssize(frames) < kFrames) frames.push_back(CpuSecondsOf([&] { veteran.Draw(); }));
    state.SetIterationTime(Median(frames));
    Judge(state, {{"draw calls", static_cast<double>(calls), 30}});
  }
}

}  // namespace zorvas::bench
