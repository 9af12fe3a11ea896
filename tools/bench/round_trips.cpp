#include "bench/benchmarks.h"
#include "bench/measure.h"
#include "bench/veteran.h"
#include "model/progress/game_data.h"

namespace zorvas::bench {
namespace {

// Three visits to each kitchen fill the caches.
constexpr int kSettlingTrips = 9;
// The loading panel has lifted by then.
constexpr int kArrivalSteps = 2 * Time::kStepsPerSecond;
constexpr int kStepsPerFrame = 30;

// The longest wait between two frames at each change of scene, in milliseconds.
struct Stalls {
  std::vector<double> wall;
  std::vector<double> thread;
};

// To save time it draws only the new scene's first frame and then two a second, which leaves each more to
// load than in play.
void PlayThroughChange(Veteran& veteran, Stalls& stalls) {
  const World& world = veteran.GetDriver().GetWorld();
  const int loads = world.SceneLoads();
  double& longestWall = stalls.wall.emplace_back();
  double& longestThread = stalls.thread.emplace_back();
  for (int sinceArrival = 0; sinceArrival <= kArrivalSteps;) {
    const auto wall = Stopwatch::Wall(), thread = Stopwatch::Thread();
    veteran.Step();
    if (world.SceneLoads() > loads && sinceArrival++ % kStepsPerFrame == 0) veteran.Draw();
    longestWall = std::max(longestWall, wall.Seconds() * 1e3);
    longestThread = std::max(longestThread, thread.Seconds() * 1e3);
  }
}

}  // namespace

void RoundTrips(benchmark::State& state) {
  const double bare = StartBareWindow().peakMebibytes;
  Veteran veteran;
  veteran.Draw();
  for (auto _ : state) {
    Stalls stalls;
    std::vector<double> resident;
    for (int trip = 0; trip < state.range(); ++trip) {
      veteran.SetOffForKitchen(trip % kAreaCount);
      PlayThroughChange(veteran, stalls);
      veteran.GetBusy();
      veteran.Draw();
      veteran.SetOffForMap();
      PlayThroughChange(veteran, stalls);
      resident.push_back(ResidentMebibytes());
    }
    const double longest = std::ranges::max(stalls.wall);
    const double settled = Median({resident.begin() + kSettlingTrips, resident.begin() + 2 * kSettlingTrips});
    const double last = Median({resident.end() - kSettlingTrips, resident.end()});
    state.SetIterationTime(longest / 1e3);
    state.counters["median_ms"] = Median(stalls.wall);
    state.counters["median_cpu_ms"] = Median(stalls.thread);
    state.counters["longest_cpu_ms"] = std::ranges::max(stalls.thread);
    state.counters["bare_MiB"] = bare;
    Judge(state, {{"longest stall in ms", longest, 150},
                  {"peak MiB above a bare window", PeakMebibytes() - bare, 100},
                  {"growth in MiB", last - settled, 2}});
  }
}

}  // namespace zorvas::bench
