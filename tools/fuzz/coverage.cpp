// Lets libFuzzer follow code that GCC built; Debian's clang cannot compile the game's coroutines under the
// sanitizers. GCC reports each block by a call, which is counted here where libFuzzer looks.

#include <cstdint>

namespace {

[[gnu::section("__libfuzzer_extra_counters"), gnu::used]] std::uint8_t counters[1 << 17];

}  // namespace

extern "C" {

[[gnu::no_sanitize_coverage, gnu::no_sanitize("address", "undefined")]] void
__wrap___sanitizer_cov_trace_pc() {
  const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  ++counters[block / 4 % sizeof counters];
}

// libFuzzer learns nothing from comparisons of fractions.
void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}
}
