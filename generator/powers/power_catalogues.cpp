/*
 * Holds the fixed entries of the spell, prayer and sign pickers as constant string tables, and
 * hands each one out as a read-only span. The spans view static storage, so a caller may keep one
 * for the whole run. Entries that begin with "[" are group headings, kept in the same table as the
 * powers.
 */
#include "generator/powers/power_catalogues.h"

#include <array>

namespace ostrogar {
namespace {

// Entries are "name [cost in WPR/base expense of PM/base difficulty]"; "[#...#]" heads a group.
constexpr std::array<std::string_view, 54> kSpells = {
    "[#Zaklęcia Psychokinetyczne#]",
    "Knebel [30/5/0]",
    "Latanie [45/10/3]",
    "Lewitacja [30/10/2]",
    "Paraliż [50/20/2]",
    "Telekineza [35/5/1]",
    "Teleportacja [70/10/3]",
    "[#Zaklęcia Pirokinetyczne#]",
    "Grot [20/5/1]",
    "Ognista sieć [40/10/2]",
    "Piorun kulisty [50/10/3]",
    "Pirokineza [15/*/*]",
    "[#Zaklęcia Lecznicze#]",
    "Leczenie [30/20/2]",
    "Oczyszczenie krwi [40/10/2]",
    "Przekleństwo [30/15/1]",
    "Przywrócenie zdrowia [60/20/4]",
    "Uspokojenie [30/2/10]",
    "[#Zaklęcia Ochronne#]",
    "Blokada [30/*/*]",
    "Efekt zwierciadła [40/10/2]",
    "Ochrona (protekcja magiczna) [20/5/2]",
    "Krąg Ostrowida [30/8/1]",
    "[#Zaklęcia Mentalne#]",
    "Hipnoza [20/15/2]",
    "Iluzja [20/6/1]",
    "Niewidzialność [50/5/3]",
    "Psychowizja [60/20/2]",
    "Sondowanie myśli [40/15/3]",
    "Telepatia [50/15/2]",
    "Teleprojekcja [60/15/4]",
    "Urok (Szarm) [20/10/2]",
    "Uśpienie [40/5/2]",
    "Cierpienie drzew [30/10/1]",
    "Przyzywanie zwierząt [60/*/*]",
    "Atak umysłowy [40/20/3]",
    "Parawan [30/15/2]",
    "Sfera dyskrecji [40/10/2]",
    "Synopis [80/40/4]",
    "[#Zaklęcia identyfikacyjne#]",
    "Identyfikacja [30/10/2]",
    "Skanowanie (Wykrycie) [50/10/1]",
    "[#Zaklęcia Transforacji#]",
    "Kompresja artefaktowa [60/20/3]",
    "Transformacja [100/25/5]",
    "Trójkąt w trójkącie [100/65/3]",
    "Tworzenie posiłku [60/30/3]",
    "Burza Igieł [20/5/2]",
    "Paszcza ziemi [120/20/3]",
    "Magiczne wrota [100/10-50/3-6]",
    "Spojenie [60/*/*]",
    "[#Zaklęcia z Księgi Mgieł#]",
    "Analizy [50/10-30/2-6]",
    "Rekonstrukcja [50/15-40/2-3]",
};

// Unlike the spell table, this one opens with plain entries and has headings only further down.
// Some entries carry text after the closing bracket, which no known list keeps, because AddPower
// stores only the part before "[". As in the other two tables, the declared size equals the number
// of initialisers, so no span holds empty views. An added entry needs a larger size, or the build
// fails.
constexpr std::array<std::string_view, 33> kPrayers = {
    "Egzorcyzm [40/10/2]",
    "Klątwa [30/*/*]",
    "Modlitwa codzienna [0/0/1]",
    "Modlitwa o spokój umarłych [10/5/2]",
    "Modlitwa o uleczenie [25/5/2]",
    "Modlitwa o uzdrowienie [40/5-11/3-6]",
    "Modlitwa ochronna [20/10/3]",
    "Modlitwa ofiarna [10/5/4]",
    "Poświęcenie [50/20/5-22]",
    "Przyjęcie do wspólnoty [5/5/2]",
    "Negacja magii [40/20/2] (tylko kapłani Arvena i Seldry)",
    "Majestat  [20/10/2]",
    "Modlitwa prawdy [20/10/2]",
    "Mowa zwierząt [40/20/2]",
    "Objawienie [40/40/4]",
    "Ochrona (Protekcja) [20/5/3]",
    "Odwaga [20/10/2]",
    "Ogłuszenie [40/20/4]",
    "Przyjaciel roślin [20/10/2]",
    "Swięte miejsce [20/10+/1]",
    "Uspokojenie [30/10/2]",
    "Znajomość kierunku [10/5/1]",
    "[#Modlitwy z Księgi Mgieł#]",
    "Dar języków [20/10/2-3]",
    "[#Modlitwy kapłanów Morvaka#]",
    "Błędny wir [50/15/4]",
    "Dotyk jadu [30/15/2]",
    "Modlitwa cienia [25/5/2]",
    "Modlitwa do pająka [15//10/2]",
    "Oddech Morvaka [50/10-25/3-4]",
    "Modlitwa o sekret [50/15/4]",
    "Modlitwa o przychylność [35/15/2]",
    "Spętanie pamięci [60/15/4-6]",
};

// Signs have no headings, and their first bracketed figure is "-" rather than a number. NamePart
// only looks for the first "[", so the bracket's contents need no particular form.
constexpr std::array<std::string_view, 6> kSigns = {
    "Znak Aruna [-/3-5/1]", "Znak Veldy [-/5/1]",   "Znak Toruma [-/5/1]",
    "Znak Esmiry [-/5/1]",  "Znak Kaldura [-/5/2]", "Znak Ysgarda [-/5/4]",
};

}  // namespace

// The span views the whole table, headings included; a picked heading is filtered out later by
// AddPower, not here.
std::span<const std::string_view> SpellCatalogue() {
  return kSpells;
}
std::span<const std::string_view> PrayerCatalogue() {
  return kPrayers;
}
std::span<const std::string_view> SignCatalogue() {
  return kSigns;
}

}  // namespace ostrogar
