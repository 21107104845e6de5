// Outside files of unusual shapes, 50 MB each, as each program reads and shows them: the
// generator's load (read and applied to a character), otvsheet's sheet, and the editor's load
// with the line it then shows. Beside the time, `peak_per_file_byte` is the most memory the
// step held, in bytes per byte of the file.
//   many empty lines: a character whose notes hold 25 million empty lines (CR LF each);
//   one long line: a character whose name is one line of 50 million Polish characters;
//   NULs: 50 MB of NUL bytes and no line end (the generator refuses it at its first line).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>

#include "bench/allocation_peak.h"
#include "common/atomic_file.h"
#include "editor/model/editor_model.h"
#include "generator/cli/otvsheet.h"
#include "generator/model/character_sheet.h"
#include "generator/rules/creation.h"
#include "generator/rules/standard_rules.h"
#include "generator/storage/character_file_apply.h"
#include "generator/storage/character_file_reader.h"
#include "generator/storage/character_file_writer.h"

namespace ostrogar {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFileBytes = 50'000'000;

enum class TShape { EmptyLines, LongLine, Nuls };

struct TShapedFile {
  fs::path path;
  std::size_t bytes = 0;
  int shownEntry = 1;  // the editor's entry that shows the line of the shape
};

std::string CharacterBytes(const otv::TCharacterFileData& data) {
  std::ostringstream out;
  WriteCharacterFile(data, out);
  return std::move(out).str();
}

// The line of the file (counted from 1) that starts at `offset`.
int LineAt(const std::string& file, std::size_t offset) {
  return 1 +
         static_cast<int>(std::count(file.begin(), file.begin() + static_cast<long>(offset), '\n'));
}

TShapedFile WriteShape(TShape shape, const fs::path& path) {
  otv::TCharacterFileData data = ReadCharacterFile(fs::path(OSTROGAR_TYPICAL_CHARACTER));
  std::string file;
  int shownEntry = 1;
  switch (shape) {
    case TShape::EmptyLines:
      data.CDolacz = true;
      data.MInfo = otv::TPackedLines::FromText(std::string(kFileBytes / 2 - 1, '\n'));
      file = CharacterBytes(data);
      break;
    case TShape::LongLine: {
      const std::string words = "Żółwik z Łęczycy, zwany Gęślą ";  // 30 characters
      std::string name;
      name.reserve(kFileBytes / 30 * words.size());
      while (name.size() < kFileBytes / 30 * words.size())
        name += words;
      data.Eimie = std::move(name);
      file = CharacterBytes(data);
      shownEntry = LineAt(file, file.find("\xAF\xF3\xB3w"));  // "Żółw" in the code page
      break;
    }
    case TShape::Nuls:
      file.assign(kFileBytes, '\0');
      break;
  }
  otv::WriteFileAtomically(path, file);
  return {path, file.size(), shownEntry};
}

const TShapedFile& ShapedFile(TShape shape) {
  static const fs::path folder = [] {
    fs::path made = fs::temp_directory_path() / "ostrogar-large-files-bench";
    fs::create_directories(made);
    return made;
  }();
  static const TShapedFile files[] = {
      WriteShape(TShape::EmptyLines, folder / "puste-wiersze.otv"),
      WriteShape(TShape::LongLine, folder / "dlugi-wiersz.otv"),
      WriteShape(TShape::Nuls, folder / "zera.otv"),
  };
  return files[static_cast<int>(shape)];
}

// Runs `step(file)` and reports its peak memory beside the time.
template <typename TStep>
void Measure(benchmark::State& state, TShape shape, TStep&& step) {
  const TShapedFile& file = ShapedFile(shape);
  const std::size_t before = bench::LiveBytes();
  bench::ResetPeak();
  for (auto _ : state)
    step(file);
  state.counters["peak_per_file_byte"] =
      static_cast<double>(bench::PeakBytes() - before) / static_cast<double>(file.bytes);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.bytes));
}

void BM_GeneratorLoad(benchmark::State& state, TShape shape) {
  Measure(state, shape, [](const TShapedFile& file) {
    TCharacterSheet sheet;
    sheet.AttachRules(StandardRules());
    ComputeCreationState(sheet);
    try {
      LoadCharacterFile(sheet, file.path);
    } catch (const std::exception&) {  // the NULs are refused
    }
    benchmark::DoNotOptimize(sheet);
  });
}

// Counts what otvsheet prints, as a terminal takes it.
class TDiscard : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

void BM_OtvSheet(benchmark::State& state, TShape shape) {
  Measure(state, shape, [](const TShapedFile& file) {
    TDiscard discard;
    std::ostream out(&discard);
    std::ostream err(&discard);
    benchmark::DoNotOptimize(RunOtvSheet(
        {file.path.string()}, {OSTROGAR_DATA_FOLDER, {"14.12.2026", "10:00:00"}, {}}, out, err));
  });
}

void BM_EditorLoad(benchmark::State& state, TShape shape) {
  Measure(state, shape, [](const TShapedFile& file) {
    otvedytor::TEditorModel model;
    model.Load(file.path);
    if (file.shownEntry != 1) model.LRzeczyChange(file.shownEntry);  // 1 is shown at once
    benchmark::DoNotOptimize(model.EDane().size());
  });
}

#define OSTROGAR_SHAPES(bench)                                                                   \
  BENCHMARK_CAPTURE(bench, many_empty_lines, TShape::EmptyLines)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(bench, one_long_line, TShape::LongLine)->Unit(benchmark::kMillisecond);      \
  BENCHMARK_CAPTURE(bench, nuls, TShape::Nuls)->Unit(benchmark::kMillisecond)

OSTROGAR_SHAPES(BM_GeneratorLoad);
OSTROGAR_SHAPES(BM_OtvSheet);
OSTROGAR_SHAPES(BM_EditorLoad);

}  // namespace
}  // namespace ostrogar
