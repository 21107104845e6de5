// The window as the player meets it, on the offscreen platform: the first painted main window
// against a plain window of 200 labels and 200 spin boxes, and one step of a spinner (press,
// release, repaint) with the shipped-size catalogue and with 10^5 maneuvers per group.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/offscreen_bench_main.h"
#include "bench/plain_window.h"
#include "bench/realistic_catalogue.h"
#include "generator/ui/spin_button.h"
#include "tests/gui/window_fixture.h"

namespace ostrogar {
namespace {

using testing::TWindowFixture;

void BM_FirstPaint_PlainWindow(benchmark::State& state) {
  for (auto _ : state) {
    auto window = MakePlainWindow();
    window->show();
    benchmark::DoNotOptimize(window->grab());
  }
}
BENCHMARK(BM_FirstPaint_PlainWindow)->Unit(benchmark::kMillisecond);

// The main window with its start actions (the race dialog is a fake that closes at once).
void BM_FirstPaint_MainWindow(benchmark::State& state) {
  for (auto _ : state) {
    TWindowFixture fixture(true);
    benchmark::DoNotOptimize(fixture.Window().grab());
  }
}
BENCHMARK(BM_FirstPaint_MainWindow)->Unit(benchmark::kMillisecond);

// One step of the hand-to-hand skill, up and down in turn: press, release (the maneuver tab
// follows the governing skill) and the repaint that follows. Reports the 99th percentile.
void WindowSteps(benchmark::State& state, int maneuversPerGroup) {
  TWindowFixture fixture(true);
  if (maneuversPerGroup > 0) {
    for (int i = 0; i < kManeuverListCount; ++i)
      fixture.Sheet().SetManeuverCatalogue(static_cast<TManeuverListId>(i),
                                           bench::RealisticList(maneuversPerGroup));
  }
  auto* spinner = fixture.Find<TSpinButton>("SWalkawrecz");
  QApplication::processEvents();
  std::vector<double> steps;
  bool up = true;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const QPoint arrow(spinner->width() / 2, up ? 2 : spinner->height() - 3);
    QTest::mousePress(spinner, Qt::LeftButton, {}, arrow);
    QTest::mouseRelease(spinner, Qt::LeftButton, {}, arrow);
    QApplication::processEvents();  // the repaint
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    steps.push_back(took.count());
    up = !up;
  }
  std::sort(steps.begin(), steps.end());
  state.counters["p99_ms"] = steps[steps.size() * 99 / 100] * 1000;
}

void BM_WindowStep(benchmark::State& state) {
  WindowSteps(state, 0);
}
BENCHMARK(BM_WindowStep)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_WindowStep_LargeCatalogue(benchmark::State& state) {
  WindowSteps(state, 100'000);
}
BENCHMARK(BM_WindowStep_LargeCatalogue)
    ->UseManualTime()
    ->Iterations(400)
    ->Unit(benchmark::kMicrosecond);

// A character whose notes hold `lines` lines, shown on its page: the sheet changes, the notes
// box takes the whole text at once and repaints. Two such notes in turn, so every step changes.
void BM_ShowManyNoteLines(benchmark::State& state) {
  TWindowFixture fixture(true);
  fixture.Find<QTabWidget>("PageControl1")->setCurrentIndex(static_cast<int>(TPage::TabInfo));
  std::array<otv::TPackedLines, 2> notes;
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    notes[0].push_back("Notatka " + std::to_string(i) + ": spotkany kupiec z Łodzi, wóz soli.");
    notes[1].push_back("Dzień " + std::to_string(i) + ": deszcz nad Wisłą, droga na Kraków.");
  }
  QApplication::processEvents();
  std::size_t shown = 0;
  for (auto _ : state) {
    fixture.Sheet().SetLines(TLinesField::MInfo, notes[shown]);
    QApplication::processEvents();  // the repaint
    shown = 1 - shown;
  }
}
BENCHMARK(BM_ShowManyNoteLines)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrogar

int main(int argc, char* argv[]) {
  return RunOffscreenBenchmarks(argc, argv);
}
