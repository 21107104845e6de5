/*
 * Gives each program its arguments, its own file, its output mode and the local time alike on
 * Windows and POSIX: Windows reads the wide command line and module name and converts them through
 * Utf8FromPath, POSIX passes the system's bytes through.
 */
#include "common/program_environment.h"

#ifdef _WIN32
#include "common/windows_api.h"
// After windows.h, which they need.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#else
#include <unistd.h>
#endif

#include <system_error>

#include "common/path_text.h"

namespace otv {

#ifdef _WIN32

std::vector<std::string> ProgramArguments(int, char*[]) {
  std::vector<std::string> arguments;
  int count = 0;
  // Element 0 is the program's name, skipped by starting at 1; the array is freed with LocalFree.
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) return arguments;
  for (int i = 1; i < count; ++i)
    arguments.push_back(Utf8FromPath(std::filesystem::path(wide[i])));
  ::LocalFree(wide);
  return arguments;
}

std::filesystem::path ProgramFile() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A length equal to the buffer's size means the name was cut short: the buffer doubles,
    // MAX_PATH then twice that, until the name fits.
    if (length < path.size()) {
      path.resize(length);
      return std::filesystem::path(path);
    }
    path.resize(path.size() * 2);
  }
}

void UseBytesForStandardOutput() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  ::SetConsoleOutputCP(CP_UTF8);
}

bool StandardOutputIsTerminal() {
  return _isatty(_fileno(stdout)) != 0;
}

std::tm LocalTime(std::time_t moment) {
  std::tm local{};
  localtime_s(&local, &moment);
  return local;
}

#else

std::vector<std::string> ProgramArguments(int argc, char* argv[]) {
  // With argc 0 nothing is skipped and the range is empty.
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::filesystem::path ProgramFile() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

void UseBytesForStandardOutput() {}

bool StandardOutputIsTerminal() {
  return ::isatty(STDOUT_FILENO) != 0;
}

std::tm LocalTime(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  return local;
}

#endif

}  // namespace otv
