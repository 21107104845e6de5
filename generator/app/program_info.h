#pragma once

#include <string_view>

// Texts and addresses the program shows about itself.
namespace ostrogar {

constexpr std::string_view kMainWindowCaption = "Ostrogar: Tarvenia Kadrelin 2.5";
constexpr std::string_view kApplicationTitle = "Ostrogar: Tarvenia - Kadrelin";
constexpr std::string_view kCloseQuestion = "Czy chcesz zakończyć program?";

constexpr std::string_view kAuthorName = "Zespół programu Ostrogar";
constexpr std::string_view kAuthorMail = "autorzy@ostrogar.example.org";
constexpr std::string_view kProgramSite = "https://ostrogar.example.org/";
constexpr std::string_view kProgramSiteCaption = "O:TV KL";
constexpr std::string_view kGameSite = "https://tarvenia.example.org/";
constexpr std::string_view kGameSiteCaption = "Ostrogar: Tarvenia Oficjalnie";

// The updater lies beside the program; it is not part of this project.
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
