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

// Plays through a change of scene and answers the longest wait between two frames. To save time it draws
// only the new scene's first frame and then two a second, which leaves each more to load than in play.
double Stall(Veteran& veteran) {
  const World& world = veteran.GetDriver().GetWorld();
  const int loads = world.SceneLoads();
  double longest = 0;
  for (int sinceArrival = 0; sinceArrival <= kArrivalSteps;) {
    const auto watch = Stopwatch::Wall();
    veteran.Step();
    if (world.SceneLoads() > loads && sinceArrival++ % kStepsPerFrame == 0) veteran.Draw();
    longest = std::max(longest, watch.Seconds());
  }
  return longest;
}

}  // namespace

void RoundTrips(benchmark::State& state) {
  const double bare = StartBareWindow().peakMebibytes;
  Veteran veteran;
  veteran.Draw();
  for (auto _ : state) {
    std::vector<double> toKitchen, toMap, resident;
    for (int trip = 0; trip < state.range(); ++trip) {
      veteran.SetOffForKitchen(trip % kAreaCount);
      toKitchen.push_back(Stall(veteran));
      veteran.GetBusy();
      veteran.Draw();
      veteran.SetOffForMap();
      toMap.push_back(Stall(veteran));
      resident.push_back(ResidentMebibytes());
    }
    const double longest = std::max(Quantile(toKitchen, 1), Quantile(toMap, 1));
    const double settled = Median({resident.begin() + kSettlingTrips, resident.begin() + 2 * kSettlingTrips});
    const double last = Median({resident.end() - kSettlingTrips, resident.end()});
    state.SetIterationTime(longest);
    state.counters["median_to_kitchen_ms"] = Median(toKitchen) * 1e3;
    state.counters["median_to_map_ms"] = Median(toMap) * 1e3;
    state.counters["bare_MiB"] = bare;
    Judge(state, {{"longest stall in ms", longest * 1e3, 150},
                  {"peak MiB above a bare window", PeakMebibytes() - bare, 100},
                  {"growth in MiB", last - settled, 2}});
  }
}

}  // namespace zorvas::bench
