#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

// What a program learns from the system it runs on, other than files: its arguments, its own
// file, the local time. The same answers on every system, in UTF-8.
namespace otv {

// The arguments without the program's name, as UTF-8. On Windows they are read from the wide
// command line: `argv` there holds the ANSI code page's approximation of each name.
std::vector<std::string> ProgramArguments(int argc, char* argv[]);

// The running program's file, whole; empty when the system does not say.
std::filesystem::path ProgramFile();

// Standard output and error carry the bytes they are given: on Windows they are switched out of
// the text mode that would turn every "\n" into "\r\n", and a console shows them as UTF-8.
void UseBytesForStandardOutput();

// Whether standard output is a terminal, where the bytes written are also commands to it.
bool StandardOutputIsTerminal();

// The moment in local time.
std::tm LocalTime(std::time_t moment);

}  // namespace otv
