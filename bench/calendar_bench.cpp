// Painting the calendar as the window does, with the shipped Japanese holiday
// script, the Japanese formats and the real fonts: a full paint of the client
// area, and a selection move (the old cell, the new cell and the footer).
#include <benchmark/benchmark.h>

#include "slib/path.h"
#include "slib/platform.h"
#include "view/calendar.h"

namespace {

struct Japanese {
  Japanese() { slib::platform::OverrideLocale(932, "ja"); }
};

class PaintedCalendar {
 public:
  PaintedCalendar() {
    slib::SArray<slib::SString> messages;
    calendar_.holidays.Load(slib::ModuleFolderFile(slib::SString("holidays.txt")), messages);
    calendar_.SetMonth(2024, 5);  // Golden Week: national holidays, a substitute day
    const slib::SSquare size = calendar_.GetClientSize();
    client_.Create(size.width, size.height, false, 24);
  }
  slib::UCalendar& Calendar() { return calendar_; }
  slib::SBitmap& Client() { return client_; }

  // Points at the centre of a cell, as the mouse does.
  void PointAt(int column, int row) {
    const slib::SRect r = calendar_.CellRect(column, row);
    calendar_.PointerMoved(slib::SPoint(r.left + r.Width() / 2, r.top + r.Height() / 2));
  }

 private:
  Japanese locale_;
  slib::UCalendar calendar_;
  slib::SBitmap client_;
};

void FullPaint(benchmark::State& state) {
  PaintedCalendar painted;
  painted.PointAt(5, 2);
  for (auto _ : state) painted.Calendar().DrawAll(painted.Client());
}

void SelectionMove(benchmark::State& state) {
  PaintedCalendar painted;
  slib::UCalendar& calendar = painted.Calendar();
  int column = 1;
  painted.PointAt(column, 3);
  painted.Calendar().DrawAll(painted.Client());
  for (auto _ : state) {
    const int old = column;
    column = column == 1 ? 5 : 1;
    painted.PointAt(column, 3);
    calendar.DrawCell(painted.Client(), old, 3);
    calendar.DrawCell(painted.Client(), column, 3);
    calendar.DrawOuterCells(painted.Client());
  }
}

// A full paint after a month change to a month far from every one before, so
// that nothing kept for dates (lunisolar month starts, the sun's degrees,
// block answers) applies: the first paint of a month the user jumps to.
void FullPaintColdMonth(benchmark::State& state) {
  PaintedCalendar painted;
  painted.PointAt(5, 2);
  int year = 1901, month = 1;
  for (auto _ : state) {
    // Five years and five months on each round, through the years 1..3999.
    year = (year + 5) % 3999 + 1;
    month = (month + 4) % 12 + 1;
    painted.Calendar().SetMonth(year, month);
    painted.Calendar().DrawAll(painted.Client());
  }
}

BENCHMARK(FullPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(FullPaintColdMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(SelectionMove)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
