/*
 * Runs either one first frame, for a parent process that times it, or the benchmarks that the
 * command line selects. AddAll registers them with their arguments, and each hands its figures to
 * Judge, which writes them into the result's label.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <string>

#include "bench/benchmarks.h"
#include "model/progress/game_data.h"

namespace zorvas::bench {
namespace {

constexpr int kRoundTrips = 100;

// With manual time the library reports what SetIterationTime is given. That is in seconds,
// whatever unit is chosen here for display.
benchmark::internal::Benchmark& Add(const char* name, void (*run)(benchmark::State&),
                                    benchmark::TimeUnit unit = benchmark::kMillisecond) {
  return *benchmark::RegisterBenchmark(name, run)->Iterations(1)->UseManualTime()->Unit(unit);
}

void AddAll() {
  Add("RoundTrips", RoundTrips).Arg(kRoundTrips);
  Add("KitchenStep", KitchenStep, benchmark::kMicrosecond).DenseRange(0, kAreaCount - 1);
  Add("CrowdStep", CrowdStep, benchmark::kMicrosecond).Arg(1000)->Arg(10000);
  Add("KitchenFrame", KitchenFrame).DenseRange(0, kAreaCount - 1);
  Add("PausedFrame", PausedFrame);
  Add("FirstFrame", FirstFrame);
  Add("Minimised", Minimised);
}

}  // namespace

// A figure equal to its limit is met, so 30 of at most 30 passes. A miss shows in the label and
// leaves the exit code alone.
void Judge(benchmark::State& state, std::initializer_list<Target> targets) {
  std::string label;
  for (const auto& [name, figure, most] : targets) {
    label += fmt::format("\n    {}: {:.3g}, at most {}: {}", name, figure, most,
                         figure <= most ? "met" : "MISSED");
  }
  state.SetLabel(label);
}

}  // namespace zorvas::bench

int main(int argc, char** argv) {
  try {
    // Must come before the library sees the arguments, since it would reject this flag as
    // unrecognized.
    if (argc == 2 && argv[1] == std::string(zorvas::bench::kFirstFrameFlag)) {
      zorvas::bench::ShowFirstFrame();
      return EXIT_SUCCESS;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    zorvas::bench::AddAll();
    benchmark::RunSpecifiedBenchmarks();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "zorvas-bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
