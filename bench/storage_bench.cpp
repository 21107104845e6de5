#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "generator/model/character_sheet.h"
#include "generator/rules/creation.h"
#include "generator/rules/standard_rules.h"
#include "generator/storage/character_file_apply.h"
#include "generator/storage/character_file_reader.h"
#include "generator/storage/character_file_writer.h"
#include "tests/support/temporary_folder.h"

namespace ostrogar {
namespace {

using T = TTraitId;
using L = TManeuverListId;

class TCountingObserver : public TSheetObserver {
 public:
  void FieldChanged(const TFieldId&) override { ++changes; }
  long changes = 0;
};

void PrepareSheet(TCharacterSheet& sheet) {
  sheet.AttachRules(StandardRules());
  ComputeCreationState(sheet);
  TManeuverRecords maneuvers;
  for (int i = 0; i < 12; ++i)
    maneuvers.Add("Podcięcie", 2, 1);
  for (L list : {L::LMan_ww, L::LMan_wb, L::LMan_ws, L::LMan_wr})
    sheet.SetManeuverCatalogue(list, maneuvers);
}

// A character as players keep them: a race's limits, a dozen skills, names with Polish letters,
// a few lines of notes and equipment, some maneuvers and powers. `memoLines` more lines of notes
// make the large variant.
std::string SavedCharacter(std::size_t memoLines) {
  TCharacterSheet sheet;
  PrepareSheet(sheet);
  for (T id : Traits())
    sheet.SetTraitMax(id, 9);
  for (T id : {T::Kondycja, T::Sila, T::Zrecznosc, T::Intelekt, T::Walkabronia, T::Unik,
               T::Jezdziectwo, T::Magia, T::Wiedza1, T::Jwsp, T::Skradanie, T::Tropienie})
    sheet.SetTraitValue(id, 3);
  sheet.SetSlotName(T::Wiedza1, "o górach i przełęczach");
  sheet.SetText(TTextField::Eimie, "Żółwik z Łęczycy");
  sheet.SetText(TTextField::EProfesja, "Kowal");
  sheet.SetText(TTextField::EPrzeznaczenie, "Zginie w ogniu smoka");
  sheet.SetLines(TLinesField::MWypos, {"Plecak", "Lina 10 m", "Krzesiwo", "Bukłak"});
  sheet.SetLines(TLinesField::MBron, {"Miecz półtoraręczny", "Sztylet"});
  sheet.SetLines(TLinesField::Mczary, {"Knebel", "Strach", "Światło"});
  otv::TPackedLines notes = {"Urodzony w górach.", "Szuka zaginionego brata."};
  for (std::size_t i = 0; i < memoLines; ++i)
    notes.push_back("Notatka numer " + std::to_string(i) + ": spotkany kupiec z Łodzi.");
  sheet.SetLines(TLinesField::MInfo, std::move(notes));
  for (std::size_t item : {0U, 3U, 5U})
    sheet.SetManeuverCheckMark(L::LMan_wb, item, true);
  std::ostringstream out;
  WriteCharacterFile(sheet, out);
  return std::move(out).str();
}

void Load(TCharacterSheet& sheet, const std::string& bytes) {
  std::istringstream in(bytes);
  ApplyCharacterFile(sheet, ReadCharacterFile(in));
}

void SaveLoop(benchmark::State& state, std::size_t memoLines) {
  TCharacterSheet sheet;
  PrepareSheet(sheet);
  Load(sheet, SavedCharacter(memoLines));
  for (auto _ : state) {
    std::ostringstream out;
    WriteCharacterFile(sheet, out);
    benchmark::DoNotOptimize(out.tellp());
  }
}

// Read, check and apply, with an observer as the window has one.
void LoadLoop(benchmark::State& state, std::size_t memoLines) {
  const std::string bytes = SavedCharacter(memoLines);
  TCharacterSheet sheet;
  PrepareSheet(sheet);
  TCountingObserver observer;
  sheet.SetObserver(&observer);
  for (auto _ : state)
    Load(sheet, bytes);
  benchmark::DoNotOptimize(observer.changes);
}

void BM_SaveTypicalCharacter(benchmark::State& state) {
  SaveLoop(state, 0);
}
BENCHMARK(BM_SaveTypicalCharacter)->Unit(benchmark::kMicrosecond);

void BM_LoadTypicalCharacter(benchmark::State& state) {
  LoadLoop(state, 0);
}
BENCHMARK(BM_LoadTypicalCharacter)->Unit(benchmark::kMicrosecond);

// The cost grows with the lines of the memos, and only linearly.
void BM_SaveWithMemoLines(benchmark::State& state) {
  SaveLoop(state, static_cast<std::size_t>(state.range(0)));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveWithMemoLines)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_LoadWithMemoLines(benchmark::State& state) {
  LoadLoop(state, static_cast<std::size_t>(state.range(0)));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadWithMemoLines)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// A game master's campaign folder: N characters with Polish names, read one after the other as
// `otvsheet` reads them. The folder is swept for leftovers once, so the cost per file stays
// the same however many files the folder holds.
void BM_LoadEveryFileOfAFolder(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  otv::testing::TTemporaryFolder folder;
  const std::string bytes = SavedCharacter(0);
  std::vector<std::filesystem::path> files;
  for (std::size_t i = 0; i < count; ++i) {
    files.push_back(folder / ("Żółwik z Łęczycy " + std::to_string(i) + ".otv"));
    std::ofstream(files.back(), std::ios::binary) << bytes;
  }
  TCharacterSheet sheet;
  PrepareSheet(sheet);
  for (auto _ : state) {
    for (const std::filesystem::path& file : files)
      LoadCharacterFile(sheet, file);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadEveryFileOfAFolder)
    ->Arg(250)
    ->Arg(1000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrogar
