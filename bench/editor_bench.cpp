#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "bench/allocation_peak.h"
#include "common/atomic_file.h"
#include "editor/model/line_list.h"

namespace {

std::string FileOfLines(std::int64_t lines) {
  std::string file;
  for (std::int64_t i = 0; i < lines; ++i)
    file +=
        "Zbyszko z Bogda\xF1"
        "ca\r\n";
  return file;
}

// Loading a file: the time grows with the number of lines and no faster.
void LoadLines(benchmark::State& state) {
  const std::string file = FileOfLines(state.range(0));
  for (auto _ : state) {
    std::istringstream in(file);
    benchmark::DoNotOptimize(otvedytor::TLineList::Read(in));
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(LoadLines)
    ->RangeMultiplier(8)
    ->Range(512, 512 << 12)
    ->Arg(5'000'000)  // 100 MB
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The same from a file on disk, as the editor's "Wczytaj" reads it; 3 million lines make
// 60 MB, near the largest file the editor accepts. `peak_per_file_byte`: the most memory the load held, per byte of the file.
void LoadFile(benchmark::State& state) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "ostrogar-editor-bench.otv";
  std::size_t size = 0;
  {
    const std::string file = FileOfLines(state.range(0));
    otv::WriteFileAtomically(path, file);
    size = file.size();
  }
  const std::size_t before = ostrogar::bench::LiveBytes();
  ostrogar::bench::ResetPeak();
  for (auto _ : state)
    benchmark::DoNotOptimize(otvedytor::TLineList::ReadFile(path));
  state.counters["peak_per_file_byte"] =
      static_cast<double>(ostrogar::bench::PeakBytes() - before) / static_cast<double>(size);
  std::filesystem::remove(path);
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(LoadFile)
    ->RangeMultiplier(8)
    ->Range(512, 512 << 12)
    ->Arg(3'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void SaveLines(benchmark::State& state) {
  std::istringstream in(FileOfLines(state.range(0)));
  const otvedytor::TLineList lines = otvedytor::TLineList::Read(in);
  for (auto _ : state) {
    std::ostringstream out;
    lines.Write(out);
    benchmark::DoNotOptimize(out.str());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(SaveLines)->RangeMultiplier(8)->Range(512, 512 << 12)->Complexity(benchmark::oN);

}  // namespace
