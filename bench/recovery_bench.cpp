// A key press in the name of a character whose notes hold 10^5 lines (a box of so many lines is
// shown cut and cannot be typed in), on the offscreen platform, with copies of unsaved characters
// kept: the press, the repaint and the copy the press schedules, as far as they run on the
// interface thread. The copy's writing is waited for outside the timed part. Reports the median
// and the 99th percentile, and the memory one press added at most (median and worst).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/allocation_peak.h"
#include "bench/offscreen_bench_main.h"
#include "tests/gui/window_fixture.h"

namespace ostrogar {
namespace {

using testing::TWindowFixture;

otv::TPackedLines LongNotes(std::int64_t lines) {
  otv::TPackedLines notes;
  for (std::int64_t i = 0; i < lines; ++i)
    notes.push_back("Dzień " + std::to_string(i) +
                    ": spotkany kupiec z Łodzi, wóz soli i beczka miodu pitnego.");
  return notes;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_KeyPressBesideLongNotes(benchmark::State& state) {
  QTemporaryDir copies;
  TWindowFixture fixture(true, copies.filePath(QStringLiteral("kopie")).toStdString());
  fixture.Sheet().SetLines(TLinesField::MInfo, LongNotes(state.range(0)));
  auto* name = fixture.Find<QLineEdit>("Eimie");
  name->setFocus();
  QApplication::processEvents();
  std::vector<double> presses;
  std::vector<double> added;
  const QString keys = QStringLiteral("żółw");
  for (auto _ : state) {
    const std::size_t live = bench::LiveBytes();
    bench::ResetPeak();
    const auto start = std::chrono::steady_clock::now();
    testing::Type(name, keys.at(static_cast<qsizetype>(presses.size() % keys.size())));
    QApplication::processEvents();   // the repaint
    fixture.scheduler.RunPending();  // the copy, which otherwise runs a moment later
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    presses.push_back(took.count() * 1000);
    added.push_back(static_cast<double>(bench::PeakBytes() - std::min(live, bench::PeakBytes())) /
                    (1024.0 * 1024.0));
    fixture.Window().Generator().FlushRecovery();
  }
  if (fixture.Sheet().Text(TTextField::Eimie).find("ż") == std::string::npos)
    state.SkipWithError("the key presses never reached the name");
  state.counters["median_ms"] = Median(presses);
  std::sort(presses.begin(), presses.end());
  state.counters["p99_ms"] = presses[presses.size() * 99 / 100];
  state.counters["added_MiB_median"] = Median(added);
  state.counters["added_MiB_max"] = *std::max_element(added.begin(), added.end());
}
BENCHMARK(BM_KeyPressBesideLongNotes)
    ->Arg(100'000)
    ->UseManualTime()
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrogar

int main(int argc, char* argv[]) {
  return RunOffscreenBenchmarks(argc, argv);
}
