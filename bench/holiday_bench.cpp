// Classifying every day of a year with the shipped Japanese holiday script,
// as rcal days and a year of calendar cells ask: the kind and the festivals
// of each day in order, with the kept quantities and plainly recomputed.
// Each round takes the next year of 1900..2100, so nothing kept from the
// round before applies.
#include <benchmark/benchmark.h>

#include "holidays/holiday_script.h"
#include "slib/path.h"
#include "slib/platform.h"

namespace {

void ClassifyYear(benchmark::State& state, bool plain) {
  slib::platform::OverrideLocale(932, "ja");
  slib::SHolidayScript script;
  slib::SArray<slib::SString> messages;
  if (script.Load(slib::ModuleFolderFile(slib::SString("holidays.txt")), messages)) {
    state.SkipWithError("holidays.txt not found beside the benchmark");
    return;
  }
  script.SetPlainEvaluation(plain);
  int year = 1900;
  int64_t days = 0;
  for (auto _ : state) {
    const slib::SDate end(year + 1, 1, 1);
    for (slib::SDate d(year, 1, 1); d < end; d += 1) {
      benchmark::DoNotOptimize(script.GetDayKind(d));
      benchmark::DoNotOptimize(script.GetFestivals(d));
      ++days;
    }
    year = year == 2100 ? 1900 : year + 1;
  }
  state.SetItemsProcessed(days);
}

BENCHMARK_CAPTURE(ClassifyYear, kept, false)->Name("HolidayYear/kept")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ClassifyYear, plain, true)->Name("HolidayYear/plain")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
