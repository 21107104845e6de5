#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "generator/model/character_sheet.h"
#include "generator/powers/maneuver_catalogue.h"
#include "generator/powers/maneuver_tab.h"
#include "generator/rules/creation.h"
#include "generator/rules/standard_rules.h"

namespace ostrogar {
namespace {

std::vector<TManeuver> LargeList(int count) {
  std::vector<TManeuver> list;
  list.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    list.push_back({"Manewr " + std::to_string(i), 1 + i % 5, 1 + i % 4});
  }
  return list;
}

// The show action over four lists of 10,000 maneuvers each, a third of them taken, while the
// governing skills move between 1 and 4 so that items are disabled, refunded and enabled.
void BM_ManeuverTabShow(benchmark::State& state) {
  const int perList = static_cast<int>(state.range(0));
  TCharacterSheet sheet;
  sheet.AttachRules(StandardRules());
  ComputeCreationState(sheet);
  for (int i = 0; i < kManeuverListCount; ++i) {
    sheet.SetManeuverCatalogue(static_cast<TManeuverListId>(i), LargeList(perList));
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
                               LargeList(static_cast<int>(state.range(0))));
  }
  TabManewryShow(sheet);
  for (auto _ : state)
    TabManewryShow(sheet);
}
BENCHMARK(BM_ManeuverTabShowUnchanged)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// Reading a catalogue of the given number of maneuvers per group from its text.
void BM_ReadManeuverCatalogue(benchmark::State& state) {
  std::string text;
  for (int group = 0; group < kManeuverListCount; ++group) {
    text += "Grupa\r\n" + std::to_string(state.range(0)) + "\r\n";
    for (int i = 0; i < state.range(0); ++i)
      text += "Cios " + std::to_string(i) + "\r\n" + std::to_string(1 + i % 7) + "\r\n" +
              std::to_string(1 + i % 4) + "\r\n";
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(ReadManeuverCatalogue(std::string_view(text)));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadManeuverCatalogue)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrogar
