// The first visit to each page hidden at start, in the real window against a plain tabbed
// window of spin boxes: the tab is chosen and the pages painted at once. Both windows have had
// their idle time after the start, as a player's window has before the first click on a tab.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/offscreen_bench_main.h"
#include "tests/gui/window_fixture.h"

namespace ostrogar {
namespace {

constexpr int kPlainPageCount = 6;
constexpr int kPlainPairsPerPage = 40;

std::unique_ptr<QTabWidget> MakePlainTabbedWindow() {
  auto window = std::make_unique<QTabWidget>();
  for (int page = 0; page < kPlainPageCount; ++page) {
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    for (int i = 0; i < kPlainPairsPerPage; ++i) {
      grid->addWidget(new QLabel(QStringLiteral("Cecha %1").arg(i)), i % 20, 2 * (i / 20));
      grid->addWidget(new QSpinBox, i % 20, 2 * (i / 20) + 1);
    }
    window->addTab(content, QStringLiteral("Strona %1").arg(page));
  }
  window->resize(831, 603);
  return window;
}

void LetIdleTimePass() {
  QElapsedTimer idle;
  idle.start();
  while (idle.elapsed() < 300)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Times the first visit to every page but the first; reports the mean as the iteration's time,
// and the median and worst visit.
void VisitPages(benchmark::State& state, QTabWidget& pages, std::vector<double>& visits) {
  double total = 0;
  for (int index = 1; index < pages.count(); ++index) {
    const auto start = std::chrono::steady_clock::now();
    pages.setCurrentIndex(index);
    pages.repaint();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    visits.push_back(took.count());
    total += took.count();
  }
  state.SetIterationTime(total / (pages.count() - 1));
}

void ReportVisits(benchmark::State& state, std::vector<double> visits) {
  std::sort(visits.begin(), visits.end());
  state.counters["median_ms"] = visits[visits.size() / 2] * 1000;
  state.counters["worst_ms"] = visits.back() * 1000;
}

void BM_FirstPageVisit_PlainTabbedWindow(benchmark::State& state) {
  std::vector<double> visits;
  for (auto _ : state) {
    const auto window = MakePlainTabbedWindow();
    window->show();
    LetIdleTimePass();
    VisitPages(state, *window, visits);
  }
  ReportVisits(state, visits);
}
BENCHMARK(BM_FirstPageVisit_PlainTabbedWindow)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

void BM_FirstPageVisit_MainWindow(benchmark::State& state) {
  std::vector<double> visits;
  for (auto _ : state) {
    testing::TWindowFixture fixture(true);
    LetIdleTimePass();
    VisitPages(state, *fixture.Find<QTabWidget>("PageControl1"), visits);
  }
  ReportVisits(state, visits);
}
BENCHMARK(BM_FirstPageVisit_MainWindow)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrogar

int main(int argc, char* argv[]) {
  return RunOffscreenBenchmarks(argc, argv);
}
