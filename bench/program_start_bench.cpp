// otvsheet as the shell runs it, against what its figures are held to: the start of a text
// export against a plain C++ program without Qt, and the sheets of a folder of 1,000 characters
// against `cat` of the same files. The figure is the CPU time of the started processes
// (user and system), `child_cpu_ms` per run; the wall time is noisier on a shared machine.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the program with its output thrown away and waits for it.
void RunQuietly(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (failed || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0)
    throw std::runtime_error("cannot run " + command.front());
}

void Measure(benchmark::State& state, const std::vector<std::string>& command) {
  const double before = ChildrenCpuSeconds();
  for (auto _ : state) RunQuietly(command);
  state.counters["child_cpu_ms"] = benchmark::Counter(
      (ChildrenCpuSeconds() - before) * 1e3 / static_cast<double>(state.iterations()));
}

// Copies of a character saved by the old program, under Polish names, in one folder.
std::vector<std::string> CampaignFolder(const fs::path& folder, std::size_t count) {
  std::ifstream in(OSTROGAR_TYPICAL_CHARACTER, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  std::vector<std::string> files;
  for (std::size_t i = 0; i < count; ++i) {
    files.push_back((folder / ("Żółwik z Łęczycy " + std::to_string(i) + ".otv")).string());
    std::ofstream(files.back(), std::ios::binary) << bytes;
  }
  return files;
}

void BM_StartPlainProgram(benchmark::State& state) {
  Measure(state, {OSTROGAR_PLAIN_PROGRAM, OSTROGAR_TYPICAL_CHARACTER});
}
BENCHMARK(BM_StartPlainProgram)->Unit(benchmark::kMillisecond);

void BM_StartTextExport(benchmark::State& state) {
  Measure(state, {OSTROGAR_OTVSHEET, OSTROGAR_TYPICAL_CHARACTER});
}
BENCHMARK(BM_StartTextExport)->Unit(benchmark::kMillisecond);

void BM_CatOfAFolder(benchmark::State& state) {
  otv::testing::TTemporaryFolder folder;
  std::vector<std::string> command = {"/bin/cat"};
  for (std::string& file : CampaignFolder(folder.Path(), 1000)) command.push_back(std::move(file));
  Measure(state, command);
}
BENCHMARK(BM_CatOfAFolder)->Unit(benchmark::kMillisecond);

void BM_TextExportOfAFolder(benchmark::State& state) {
  otv::testing::TTemporaryFolder folder;
  std::vector<std::string> command = {OSTROGAR_OTVSHEET};
  for (std::string& file : CampaignFolder(folder.Path(), 1000)) command.push_back(std::move(file));
  Measure(state, command);
}
BENCHMARK(BM_TextExportOfAFolder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
