#include <benchmark/benchmark.h>

#include "generator/model/character_sheet.h"
#include "generator/rules/creation.h"
#include "generator/rules/derived.h"
#include "generator/rules/random_roll.h"
#include "generator/rules/standard_rules.h"

namespace ostrogar {
namespace {

class TCountingObserver : public TSheetObserver {
 public:
  void FieldChanged(const TFieldId&) override { ++changes; }
  long changes = 0;
};

void PrepareSheet(TCharacterSheet& sheet, TCountingObserver& observer) {
  sheet.AttachRules(StandardRules());
  ComputeCreationState(sheet);
  sheet.SetObserver(&observer);
}

// One click on an attribute arrow and its release: the rule, the counters, the change events
// and the attribute group's recomputation, as the window runs them.
void BM_UserStepAndRelease(benchmark::State& state) {
  TCharacterSheet sheet;
  TCountingObserver observer;
  PrepareSheet(sheet, observer);
  bool up = true;
  for (auto _ : state) {
    sheet.StepTrait(TTraitId::Zwinnosc, up ? TStepDirection::StepUp : TStepDirection::StepDown);
    sheet.ReleaseSpinner(TTraitId::Zwinnosc);
    up = !up;
  }
  benchmark::DoNotOptimize(observer.changes);
}
BENCHMARK(BM_UserStepAndRelease);

void BM_RecomputeDerived(benchmark::State& state) {
  TCharacterSheet sheet;
  TCountingObserver observer;
  PrepareSheet(sheet, observer);
  int level = 1;
  for (auto _ : state) {
    sheet.SetTraitValue(TTraitId::Kondycja, level);  // so that every run writes new texts
    RecomputeDerived(sheet);
    level = level == 1 ? 4 : 1;
  }
  benchmark::DoNotOptimize(observer.changes);
}
BENCHMARK(BM_RecomputeDerived);

void BM_RandomRoll(benchmark::State& state) {
  TCharacterSheet sheet;
  TCountingObserver observer;
  PrepareSheet(sheet, observer);
  TLinearCongruentialRandom random(2026);
  for (auto _ : state)
    BLosujCechyClick(sheet, random);
  benchmark::DoNotOptimize(observer.changes);
}
BENCHMARK(BM_RandomRoll);

}  // namespace
}  // namespace ostrogar
