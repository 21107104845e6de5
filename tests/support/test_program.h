#pragma once

#include <string>
#include <string_view>

// Where the tests say the generator lies, in the form of the system they run on, and what the
// fake program starter logs when the updater beside it is started.
namespace ostrogar::testing {

#ifdef _WIN32
inline const std::string kTestProgram = R"(C:\Gry\Ostrogar\ostrogar.exe)";
inline const std::string kTestProgramFolder = R"(C:\Gry\Ostrogar)";
inline const std::string kTestUpdater = R"(C:\Gry\Ostrogar\otvklupd.exe)";
#else
inline const std::string kTestProgram = "/opt/ostrogar/bin/ostrogar";
inline const std::string kTestProgramFolder = "/opt/ostrogar/bin";
inline const std::string kTestUpdater = "/opt/ostrogar/bin/otvklupd";
#endif

inline std::string UpdaterStart(std::string_view argument) {
  return "start " + kTestUpdater + " " + std::string(argument) + " in " + kTestProgramFolder;
}

}  // namespace ostrogar::testing
