#pragma once

#include <string_view>

#include "common/program_names.h"

// What the three programs say about themselves: the version and the texts and addresses of their
// windows; their names are in program_names.h. The version is the project's, which the build
// passes in (OSTROGAR_VERSION), so the programs, their --version and the package can never
// disagree.
#ifndef OSTROGAR_VERSION
#error "OSTROGAR_VERSION comes from the build: link ostrogar_common"
#endif

namespace otv {

constexpr std::string_view kVersion = OSTROGAR_VERSION;

constexpr std::string_view kAuthorName = kPublisher;

}  // namespace otv

// The generator.
namespace ostrogar {

constexpr std::string_view kMainWindowCaption = "Ostrogar: Tarvenia Kadrelin " OSTROGAR_VERSION;
constexpr std::string_view kApplicationTitle = "Ostrogar: Tarvenia - Kadrelin";
constexpr std::string_view kAboutVersion = "Wersja: " OSTROGAR_VERSION;

using otv::kAuthorName;
constexpr std::string_view kAuthorMail = "autorzy@ostrogar.example.org";
constexpr std::string_view kProgramSite = otv::kProductSite;
constexpr std::string_view kProgramSiteCaption = "O:TV KL";
constexpr std::string_view kGameSite = "https://tarvenia.example.org/";
constexpr std::string_view kGameSiteCaption = "Ostrogar: Tarvenia Oficjalnie";

}  // namespace ostrogar

// The editor. Its about box names the edition of the editor itself, which is not the project's
// version.
namespace otvedytor {

constexpr std::string_view kApplicationTitle = "O:TV KL Rezezi OTV";
constexpr std::string_view kAboutVersion = "Wersja: 1.0";

using otv::kAuthorName;
constexpr std::string_view kAuthorMail = "edytor@ostrogar.example.org";
constexpr std::string_view kProgramSite = "https://rezezi.ostrogar.example.org/";
constexpr std::string_view kProgramSiteCaption = "Rezezi OTV";
constexpr std::string_view kGameSite = "https://pliki.tarvenia.example.org/";
constexpr std::string_view kGameSiteCaption = "Tarvenia: pliki postaci";

}  // namespace otvedytor
