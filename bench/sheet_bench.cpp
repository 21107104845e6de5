#include <benchmark/benchmark.h>

#include "generator/sheet/rtf_writer.h"
#include "generator/sheet/sheet_pages.h"
#include "generator/sheet/sheet_renderer.h"
#include "generator/sheet/text_export.h"
#include "generator/sheet/text_pages.h"
#include "tests/sheet/fixed_measure.h"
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

// The rich character with the lists of a long campaign: a dozen things carried, weapons,
// armour, spells and notes, enough for the second page.
void BuildCampaignCharacter(testing::TRuledSheet& sheet) {
  testing::BuildRichCharacter(sheet);
  using L = TLinesField;
  sheet.SetLines(L::MWypos,
                 {"Plecak ze skóry jelenia", "Koc z wełny", "Krzesiwo i hubka", "Bukłak z wodą",
                  "Racje podróżne na pięć dni", "Lina jedwabna 15 m", "Torba z ziołami leczniczymi",
                  "Księga zaklęć oprawna w korę", "Sakiewka: 23 złote i 41 srebrnych monet",
                  "Flet z drewna wiśniowego", "Lampa oliwna", "Kociołek alchemiczny"});
  sheet.SetLines(L::MBron, {"Topór bojowy", "Kusza, 20 bełtów", "Sztylet", "Młot kowalski"});
  sheet.SetLines(L::MZbroja, {"Kolczuga", "Hełm", "Karwasze skórzane"});
  sheet.SetLines(L::Mczary, {"Knebel", "Grot", "Leczenie", "Iluzja", "Identyfikacja", "Ochrona"});
  sheet.SetLines(L::MInfo, {"Dług: 40 złotych monet u kupca Gerwazego w Ostrogarze.",
                            "Wróg: łowca Bożydar Ćwik, zwany Jastrzębiem.",
                            "Zna hasło do ukrytej przystani przemytników na rzece Źródlanej.",
                            "Nosi list polecający od arcykapłanki Seldry."});
}

// What the designed sheet costs before Qt paints it: the description of the character and its
// layout on A4 pages, with text measured at a fixed width per character.
void BM_DescribeAndLayOutSheet(benchmark::State& state) {
  testing::TRuledSheet sheet;
  BuildCampaignCharacter(sheet);
  const testing::TFixedMeasure measure;
  for (auto _ : state)
    benchmark::DoNotOptimize(LayOutSheet(DescribeSheet(sheet), measure));
}
BENCHMARK(BM_DescribeAndLayOutSheet)->Unit(benchmark::kMicrosecond);

// A character of a long campaign written down in full: 300 things carried and 300 notes of up to
// 300 characters, every line of which goes on paper, over as many pages as it takes.
void BM_DescribeAndLayOutLongSheet(benchmark::State& state) {
  testing::TRuledSheet sheet;
  BuildCampaignCharacter(sheet);
  const std::string entry =
      "Spotkanie z kupcem Gerwazym w gospodzie pod Złotym Żurawiem: obiecał przewieźć nas przez "
      "Źródlaną w zamian za eskortę karawany do Ostrogaru i milczenie o przemycanych skórach. ";
  otv::TPackedLines things;
  otv::TPackedLines notes;
  for (int i = 0; i < 300; ++i) {
    things.push_back("Przedmiot z wyprawy nr " + std::to_string(i) + ", zawinięty w płótno");
    notes.push_back(std::to_string(i) + ". " + entry.substr(0, 60 + (i * 37) % 240));
  }
  sheet.SetLines(TLinesField::MWypos, things);
  sheet.SetLines(TLinesField::MInfo, notes);
  const testing::TFixedMeasure measure;
  for (auto _ : state)
    benchmark::DoNotOptimize(LayOutSheet(DescribeSheet(sheet), measure));
  state.counters["pages"] =
      static_cast<double>(LayOutSheet(DescribeSheet(sheet), measure).pages.size());
}
BENCHMARK(BM_DescribeAndLayOutLongSheet)->Unit(benchmark::kMicrosecond);

// The card laid out on paper: the size from its longest line, pages, headings kept with their
// lines, footers.
void BM_LayOutCardOnPaper(benchmark::State& state) {
  testing::TRuledSheet sheet;
  BuildCampaignCharacter(sheet);
  const TStyledText card = StyledSheet(RenderSheet(sheet, TSheetLayout::Card, testing::kStamp));
  const testing::TFixedMeasure measure;
  for (auto _ : state)
    benchmark::DoNotOptimize(LayOutStyledText(card, "Borgil", measure));
}
BENCHMARK(BM_LayOutCardOnPaper)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrogar
