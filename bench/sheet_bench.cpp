#include <benchmark/benchmark.h>

#include "generator/sheet/rtf_writer.h"
#include "generator/sheet/sheet_renderer.h"
#include "generator/sheet/text_export.h"
#include "tests/sheet/sheet_characters.h"

namespace ostrogar {
namespace {

// Rendering the sheet of a character a player has worked on, in each layout: what showing the
// print page costs.
void RenderLayout(benchmark::State& state, TSheetLayout layout) {
  testing::TRuledSheet sheet;
  testing::BuildRichCharacter(sheet);
  for (auto _ : state)
    benchmark::DoNotOptimize(RenderSheet(sheet, layout, testing::kStamp));
}

void BM_RenderDescription(benchmark::State& state) {
  RenderLayout(state, TSheetLayout::Description);
}
BENCHMARK(BM_RenderDescription);

void BM_RenderCard(benchmark::State& state) {
  RenderLayout(state, TSheetLayout::Card);
}
BENCHMARK(BM_RenderCard);

// The exports of one rendered card: the text for the collected file and the RTF document.
void BM_ExportCard(benchmark::State& state) {
  testing::TRuledSheet sheet;
  testing::BuildRichCharacter(sheet);
  const TSheetLines lines = RenderSheet(sheet, TSheetLayout::Card, testing::kStamp);
  for (auto _ : state) {
    benchmark::DoNotOptimize(SheetTextBytes(lines));
    benchmark::DoNotOptimize(RtfDocument(StyledSheet(lines)));
  }
}
BENCHMARK(BM_ExportCard);

}  // namespace
}  // namespace ostrogar
