// Converting every day of a year to the lunisolar calendar in order, as a
// year of calendar cells or a holiday script does: with the month starts
// kept between days, and recomputed for each day.
#include <benchmark/benchmark.h>

#include "dates/lunisolar.h"

namespace {

constexpr int32_t kJapan = 9 * 3600000;

template <slib::SDateParts (*Convert)(slib::SDate, int32_t)>
void ConvertYear(benchmark::State& state) {
  const slib::SDate first(2024, 1, 1);
  const slib::SDate end(2025, 1, 1);
  int32_t zone = kJapan;
  for (auto _ : state) {
    // A zone one second further on each round finds no month starts kept
    // from the round before: every round starts cold.
    zone += 1000;
    for (slib::SDate d = first; d < end; d += 1) benchmark::DoNotOptimize(Convert(d, zone));
  }
  state.SetItemsProcessed(state.iterations() * (end - first));
}

BENCHMARK_TEMPLATE(ConvertYear, slib::LunisolarDateParts)->Name("LunisolarYear/kept")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(ConvertYear, slib::ComputeLunisolarDateParts)->Name("LunisolarYear/plain")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
