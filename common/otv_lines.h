#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/trait_keys.h"

// The 397 fixed lines of a character file, numbered from 1, and the labels under which the
// character file editor offers them. Behind line 397 the file has a variable tail.
namespace otv {

constexpr int kFixedLineCount = 397;

constexpr int MinLine(int traitPosition) {
  return traitPosition;
}
constexpr int MaxLine(int traitPosition) {
  return kTraitCount + traitPosition;
}
constexpr int ValueLine(int traitPosition) {
  return 2 * kTraitCount + traitPosition;
}

// First of the four name lines of each slot group, in the order the file keeps them.
constexpr int kWystepyNamesLine = 277;
constexpr int kWiedzaNamesLine = 281;
constexpr int kWlasnaNamesLine = 285;
constexpr int kSztukaNamesLine = 289;
constexpr int kRzemiosloNamesLine = 293;

constexpr int kDriadaDodPunktyLine = 297;
constexpr int kBudgetLine = 298;
constexpr int kBudgetCopyLine = 299;
constexpr int kPozostalePunktyLine = 300;
constexpr int kCzlowiekLine = 301;
constexpr int kPuncPozLine = 302;
constexpr int kLPuncShownLine = 303;
constexpr int kLplusShownLine = 304;
constexpr int kRasaLine = 305;
constexpr int kIloscUmiejetnossciLine = 306;
constexpr int kProfesjaLine = 307;
constexpr int kImieLine = 308;
constexpr int kUmiejetnosciTextLine = 309;
constexpr int kIloscUTextLine = 310;
constexpr int kVersion14FirstLine = 311;
constexpr int kVersion14SecondLine = 312;
constexpr int kVersion143Line = 396;
constexpr int kManewryValueLine = 397;

// Line of the not-innate flag of a skill (trait positions 10 to 92).
constexpr int NieWrodzonaLine(int skillPosition) {
  return 313 + (skillPosition - kFirstSkillPosition);
}

constexpr std::string_view kVersion14FirstText = "Plik wersja 1.4, kopatybilny z 1.3";
constexpr std::string_view kVersion14SecondText =
    "Jednak tylko 1.4 obsługuje wymuszenie niewrodzoności umiejętności";
constexpr std::string_view kVersion143Text = "Pliki w wersji 1.4+, dokładnie 1.43";
constexpr std::string_view kVersion20Text = "Wersja 2.0";

// Label of line 1 to 397 in the editor, for example "  1. Kondycja.Min" or "311 Opis".
const std::string& EditorLabel(int line);

}  // namespace otv
