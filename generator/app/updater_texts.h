#pragma once

#include <string_view>

// The updater lies beside the program; it is not part of this project.
namespace ostrogar {

#ifdef _WIN32
constexpr std::string_view kUpdaterName = "otvklupd.exe";
#else
constexpr std::string_view kUpdaterName = "otvklupd";
#endif
constexpr std::string_view kUpdaterStopArgument = "/STOP=15";
constexpr std::string_view kUpdaterTestArgument = "/TEST=2";
constexpr std::string_view kUpdaterStarted =
    "Program aktualizujący został uruchomiony\n"
    "Jeśli nowa aktualizacja będzie dostępna, bieżąca aplikacja zostanie zakończona";
constexpr std::string_view kUpdaterNotStarted =
    "Nie można uruchomić programu aktualizującego otvklupd.";
// Where no updater lies beside the program, the system's packages bring the new versions.
constexpr std::string_view kUpdatesByPackageManager =
    "Aktualizacje instaluje menedżer pakietów systemu";

}  // namespace ostrogar
