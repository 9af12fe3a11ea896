/*
 * Times single steps of the simulation, with no drawing. KitchenStep samples a busy kitchen, while
 * CrowdStep fills a world of its own with strollers and compares the cost of each with that in a
 * crowd of 100.
 */
#include "bench/benchmarks.h"
#include "bench/measure.h"
#include "bench/veteran.h"
#include "engine/animation/animator.h"

namespace zorvas::bench {
namespace {

constexpr int kSmallCrowd = 100;
constexpr int kCrowdSteps = 300;

// Too short for the CPU clock; the median leaves out the steps that another program interrupted.
std::vector<double> TimeSteps(int count, const std::function<void()>& step) {
  std::vector<double> seconds;
  while (std::ssize(seconds) < count) {
    const auto watch = Stopwatch::Wall();
    step();
    seconds.push_back(watch.Seconds());
  }
  return seconds;
}

// Uses what a customer does: an update, a routine and, beside it, an animator.
class Stroller : public Component {
  void OnStart() override { Turn(); }
  void OnUpdate() override { GetNode().SetPosition(GetNode().Position() + pace_); }
  Routine Turn() {
    // Turning round after each half second makes the stroller walk out and back, so it stays near
    // its start however long the world runs.
    for (;; pace_ = -pace_) co_await Seconds{0.5f};
  }

  Vec2 pace_{1, 0};
};

double MedianCrowdStep(long size) {
  // Declared first so that it is destroyed last: its destructor deletes the data folder, which
  // must outlast the host and the world.
  const ScratchOptions options;
  const platform::Host host(options.host);
  World world(host.contentDir);
  for (long i = 0; i < size; ++i) {
    Node& node = world.Stage().AddChild();
    node.Add<Stroller>();
    node.Add<Animator>("people/man");
  }
  // Of 300 sorted samples this takes index 149, as half of 299 is rounded down.
  return Median(TimeSteps(kCrowdSteps, [&] { world.Step(); }));
}

}  // namespace

void KitchenStep(benchmark::State& state) {
  Veteran veteran;
  veteran.SetOffForKitchen(static_cast<int>(state.range()));
  veteran.GetBusy();
  for (auto _ : state) {
    const std::vector<double> seconds = TimeSteps(Veteran::kBusySteps, [&] { veteran.Step(); });
    state.SetIterationTime(Median(seconds));
    state.counters["p99_us"] = Quantile(seconds, 0.99) * 1e6;
    Judge(state, {{"median step in microseconds", Median(seconds) * 1e6, 50}});
  }
}

void CrowdStep(benchmark::State& state) {
  // Measured once, as the yardstick for the run. If 100 objects take 20 µs and 1000 take 300 µs,
  // each costs 0.2 and then 0.3 µs, and against_100 is 1.5.
  const double smallCrowdEach = MedianCrowdStep(kSmallCrowd) / kSmallCrowd;
  for (auto _ : state) {
    const double seconds = MedianCrowdStep(state.range());
    const double each = seconds / static_cast<double>(state.range());
    state.SetIterationTime(seconds);
    state.counters["ns_per_object"] = each * 1e9;
    state.counters["against_100"] = each / smallCrowdEach;
  }
}

}  // namespace zorvas::bench
