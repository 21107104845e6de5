#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/realistic_catalogue.h"
#include "generator/model/character_sheet.h"
#include "generator/powers/maneuver_catalogue.h"
#include "generator/powers/maneuver_tab.h"
#include "generator/rules/creation.h"
#include "generator/rules/standard_rules.h"

namespace ostrogar {
namespace {

// The show action over four lists of 10,000 maneuvers each, a third of them taken, while the
// governing skills move between 1 and 4 so that items are disabled, refunded and enabled.
void BM_ManeuverTabShow(benchmark::State& state) {
  const int perList = static_cast<int>(state.range(0));
  TCharacterSheet sheet;
  sheet.AttachRules(StandardRules());
  ComputeCreationState(sheet);
  for (int i = 0; i < kManeuverListCount; ++i) {
    sheet.SetManeuverCatalogue(static_cast<TManeuverListId>(i), bench::RealisticList(perList));
  }
  int level = 4;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kManeuverListCount; ++i) {
      const auto list = static_cast<TManeuverListId>(i);
      sheet.SetTraitValue(GoverningSkill(list), level);
      for (std::size_t item = 0; item < static_cast<std::size_t>(perList); item += 3) {
        if (level == 4) ManeuverClickCheck(sheet, list, item, true);
      }
    }
    state.ResumeTiming();
    TabManewryShow(sheet);
    level = level == 4 ? 1 : 4;
  }
}
BENCHMARK(BM_ManeuverTabShow)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// What most releases of a governing spinner cost: a show in which no item changes.
void BM_ManeuverTabShowUnchanged(benchmark::State& state) {
  TCharacterSheet sheet;
  sheet.AttachRules(StandardRules());
  ComputeCreationState(sheet);
  for (int i = 0; i < kManeuverListCount; ++i) {
    sheet.SetManeuverCatalogue(static_cast<TManeuverListId>(i),
                               bench::RealisticList(static_cast<int>(state.range(0))));
  }
  TabManewryShow(sheet);
  for (auto _ : state)
    TabManewryShow(sheet);
}
BENCHMARK(BM_ManeuverTabShowUnchanged)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// Reading a catalogue of the given number of maneuvers per group from its text, with names like
// the shipped ones.
void BM_ReadManeuverCatalogue(benchmark::State& state) {
  const std::string text = bench::RealisticCatalogueFile(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(ReadManeuverCatalogue(std::string_view(text)));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadManeuverCatalogue)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrogar
