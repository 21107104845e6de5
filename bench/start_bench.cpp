// The start of the main window on the offscreen platform, with the shipped maneuver catalogue
// beside the program and with a made-up one of 10^5 maneuvers per group: the time to the first
// painted window (the figure the catalogue must stay out of), and the time until the start
// actions have run with the catalogue in the lists. Also the reading of a large catalogue file
// alone, per maneuver.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/offscreen_bench_main.h"
#include "bench/realistic_catalogue.h"
#include "common/atomic_file.h"
#include "generator/powers/maneuver_catalogue.h"
#include "generator/ui/main_window.h"
#include "tests/support/fake_services.h"

namespace ostrogar {
namespace {

namespace fs = std::filesystem;
constexpr int kLargeCatalogue = 100'000;  // per group

// A program folder holding a catalogue: the shipped one (perGroup 0) or a made-up one.
class TProgramFolder {
 public:
  explicit TProgramFolder(int perGroup) {
    const fs::path catalogue = Path() / "manewry.dat";
    if (perGroup == 0)
      fs::copy_file(OSTROGAR_SHIPPED_CATALOGUE, catalogue);
    else
      otv::WriteFileAtomically(catalogue, bench::RealisticCatalogueFile(perGroup));
  }
  fs::path Path() const { return folder_.path().toStdString(); }

 private:
  QTemporaryDir folder_;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The window is made, shown and painted once; then the rest of the start runs.
void StartWindow(benchmark::State& state, int perGroup) {
  const TProgramFolder folder(perGroup);
  std::vector<double> started;
  for (auto _ : state) {
    testing::TFakeServices services;
    services.clock.day = 1;                     // no daily update check
    services.settings.values = {{"pok", "0"}};  // no race dialog
    TStartupArguments arguments;
    arguments.programPath = folder.Path() / "ostrogar";
    const auto start = std::chrono::steady_clock::now();
    auto window = std::make_unique<Tostrog1>(services.Services(), arguments);
    window->show();
    benchmark::DoNotOptimize(window->grab());  // the first paint
    const std::chrono::duration<double> painted = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(painted.count());
    QElapsedTimer waited;
    waited.start();
    while (!window->Started() && waited.elapsed() < 60'000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const std::chrono::duration<double> ready = std::chrono::steady_clock::now() - start;
    started.push_back(ready.count() * 1000);
    if (window->Generator().Sheet().Maneuvers(TManeuverListId::LMan_ww).records.empty())
      state.SkipWithError("the catalogue never reached the lists");
    window->hide();
  }
  state.counters["started_ms"] = Median(started);
}

void BM_FirstPaint_ShippedCatalogue(benchmark::State& state) {
  StartWindow(state, 0);
}
BENCHMARK(BM_FirstPaint_ShippedCatalogue)
    ->UseManualTime()
    ->Iterations(15)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

void BM_FirstPaint_LargeCatalogue(benchmark::State& state) {
  StartWindow(state, kLargeCatalogue);
}
BENCHMARK(BM_FirstPaint_LargeCatalogue)
    ->UseManualTime()
    ->Iterations(15)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

// The catalogue file read as the start reads it, a piece at a time; counted per maneuver.
void BM_ReadCatalogueFile(benchmark::State& state) {
  const TProgramFolder folder(static_cast<int>(state.range(0)));
  std::size_t maneuvers = 0;
  for (auto _ : state) {
    const TManeuverCatalogue catalogue = ReadManeuverCatalogueBeside(folder.Path());
    maneuvers = 0;
    for (const TManeuverRecords& list : catalogue.lists)
      maneuvers += list.size();
    benchmark::DoNotOptimize(catalogue);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * maneuvers));
}
BENCHMARK(BM_ReadCatalogueFile)->Arg(kLargeCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrogar

int main(int argc, char* argv[]) {
  return RunOffscreenBenchmarks(argc, argv);
}
