/*
 * Constant texts the editor shows about itself: its title, an author line with a mail address, and
 * two web sites, each with a caption.
 */
#pragma once

#include <string_view>

// Texts and addresses the editor shows about itself.
namespace otvedytor {

constexpr std::string_view kApplicationTitle = "O:TV KL Rezezi OTV";

constexpr std::string_view kAuthorName = "Zespół programu Ostrogar";
constexpr std::string_view kAuthorMail = "edytor@ostrogar.example.org";
// Each site address is paired with the caption declared right after it.
constexpr std::string_view kProgramSite = "https://rezezi.ostrogar.example.org/";
constexpr std::string_view kProgramSiteCaption = "Rezezi OTV";
constexpr std::string_view kGameSite = "https://pliki.tarvenia.example.org/";
constexpr std::string_view kGameSiteCaption = "Tarvenia: pliki postaci";

}  // namespace otvedytor
