#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// What a program is asked to do by its command line: `PROGRAM [FILE]`, `--help`, `--version`.
namespace otv {

struct TCommandLine {
  enum class TAction { OpenWindow, PrintHelp, PrintVersion };
  TAction action = TAction::OpenWindow;
  std::filesystem::path file;  // opened at start; empty for none
  // How many arguments, from the first, this took; the rest are the window toolkit's.
  std::size_t used = 0;
};

// `arguments` without the program's name. The first argument is the file, whatever it looks
// like, unless it asks for help or the version; "--" first makes the second one the file.
TCommandLine ReadCommandLine(const std::vector<std::string>& arguments);

// What `--help` prints: the usage line, what the program does with a file, then the options.
std::string UsageText(std::string_view program, std::string_view whatItDoes);
// What `--version` prints.
std::string VersionText(std::string_view program);

}  // namespace otv
