#include "common/trait_keys.h"

namespace otv {
namespace {

// clang-format off
constexpr std::array<std::string_view, kTraitCount> kTraitKeys = {
    "Kondycja",       "Poruszanie",   "Sila",          "Zmysly",        "Zrecznosc",
    "Zwinnosc",       "Intelekt",     "Oglada",        "Wola",          "Plywanie",
    "Wigor",          "Gornictwo",    "Czytzruchuwarg", "Empatia",      "Nasluchiwanie",
    "Polowanie",      "Przeszukiwanie", "Rzucanie",    "Sposzczeg",     "Strzelanie",
    "Tortury",        "Tropienie",    "Unik",          "Widzwciem",     "Charaktryzacja",
    "Falszowanie",    "Modlitwy",     "Magia",         "Rzezanie",      "Walkabronia",
    "Walkawrecz",     "Wlamywanie",   "Unieszkod",     "Znaki",         "Akrobatyka",
    "Gibkosc",        "Jezdziectwo",  "Powozenie",     "Ryboustwo",     "Skradanie",
    "Wspinaczka",     "Alchemia",     "Astrologia",    "Cwsp",          "Celf",
    "Ckras",          "Ekonomia",     "Hazard",        "geografia",     "Szacowanie",
    "Taktyka",        "Uzdrawianie",  "Zbieranieinf",  "Zeglarstwo",    "Dowodzenie",
    "Dyplomacja",     "Etykieta",     "Przemiawianie", "Zastraszanie",  "Dociekliwosc",
    "Koncentracja",   "Kupiectwo",    "Przenikliwosc", "Szelmostwo",    "ZimnaKrew",
    "Przekupstwo",    "Cwaniactwo",   "Jwsp",          "Jelf",          "Jkras",
    "Przetrwanie",    "Rozmawianie",  "Wiedza1",       "Wiedza2",       "Wiedza3",
    "Wiedza4",        "Rzemioslo1",   "Rzemioslo2",    "Rzemioslo3",    "Rzemioslo4",
    "Sztuka1",        "Sztuka2",      "Sztuka3",       "Sztuka4",       "Wystepy1",
    "Wystepy2",       "Wystepy3",     "Wystepy4",      "Wlasna1",       "Wlasna2",
    "wlasna3",        "Wlasna4",
};
// clang-format on

}  // namespace

std::string_view TraitKey(int position) {
  return kTraitKeys.at(static_cast<std::size_t>(position - 1));
}

}  // namespace otv
