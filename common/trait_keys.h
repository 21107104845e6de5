#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The 92 rated traits of a character in the order of the character file: 9 attributes, 63 fixed
// skills, 20 named-slot skills. Position p (1 to 92) is the trait's place in each of the file's
// blocks of minima, maxima and values. Both programs name the traits by these keys, spelled as
// the file's entry list spells them ("geografia", "wlasna3").
//
// This is the one list of the keys: OTV_TRAIT_KEYS(FIRST, NEXT) applies FIRST to the first key
// and NEXT to each further one, so that the generator's enumeration of the traits and the key
// table below are made from it and cannot fall out of step.
// clang-format off
#define OTV_TRAIT_KEYS(FIRST, NEXT)                                                              \
  FIRST(Kondycja) NEXT(Poruszanie) NEXT(Sila) NEXT(Zmysly) NEXT(Zrecznosc) NEXT(Zwinnosc)        \
  NEXT(Intelekt) NEXT(Oglada) NEXT(Wola)                                                         \
  NEXT(Plywanie) NEXT(Wigor) NEXT(Gornictwo) NEXT(Czytzruchuwarg) NEXT(Empatia)                  \
  NEXT(Nasluchiwanie) NEXT(Polowanie) NEXT(Przeszukiwanie) NEXT(Rzucanie) NEXT(Sposzczeg)        \
  NEXT(Strzelanie) NEXT(Tortury) NEXT(Tropienie) NEXT(Unik) NEXT(Widzwciem)                      \
  NEXT(Charaktryzacja) NEXT(Falszowanie) NEXT(Modlitwy) NEXT(Magia) NEXT(Rzezanie)               \
  NEXT(Walkabronia) NEXT(Walkawrecz) NEXT(Wlamywanie) NEXT(Unieszkod) NEXT(Znaki)                \
  NEXT(Akrobatyka) NEXT(Gibkosc) NEXT(Jezdziectwo) NEXT(Powozenie) NEXT(Ryboustwo)               \
  NEXT(Skradanie) NEXT(Wspinaczka) NEXT(Alchemia) NEXT(Astrologia) NEXT(Cwsp) NEXT(Celf)         \
  NEXT(Ckras) NEXT(Ekonomia) NEXT(Hazard) NEXT(geografia) NEXT(Szacowanie) NEXT(Taktyka)         \
  NEXT(Uzdrawianie) NEXT(Zbieranieinf) NEXT(Zeglarstwo) NEXT(Dowodzenie) NEXT(Dyplomacja)        \
  NEXT(Etykieta) NEXT(Przemiawianie) NEXT(Zastraszanie) NEXT(Dociekliwosc) NEXT(Koncentracja)    \
  NEXT(Kupiectwo) NEXT(Przenikliwosc) NEXT(Szelmostwo) NEXT(ZimnaKrew) NEXT(Przekupstwo)         \
  NEXT(Cwaniactwo) NEXT(Jwsp) NEXT(Jelf) NEXT(Jkras) NEXT(Przetrwanie) NEXT(Rozmawianie)         \
  NEXT(Wiedza1) NEXT(Wiedza2) NEXT(Wiedza3) NEXT(Wiedza4)                                        \
  NEXT(Rzemioslo1) NEXT(Rzemioslo2) NEXT(Rzemioslo3) NEXT(Rzemioslo4)                            \
  NEXT(Sztuka1) NEXT(Sztuka2) NEXT(Sztuka3) NEXT(Sztuka4)                                        \
  NEXT(Wystepy1) NEXT(Wystepy2) NEXT(Wystepy3) NEXT(Wystepy4)                                    \
  NEXT(Wlasna1) NEXT(Wlasna2) NEXT(wlasna3) NEXT(Wlasna4)
// clang-format on

namespace otv {

#define OTV_TRAIT_KEY_TEXT(key) std::string_view(#key),
inline constexpr std::array kTraitKeys = {OTV_TRAIT_KEYS(OTV_TRAIT_KEY_TEXT, OTV_TRAIT_KEY_TEXT)};
#undef OTV_TRAIT_KEY_TEXT

constexpr int kTraitCount = static_cast<int>(kTraitKeys.size());
constexpr int kAttributeCount = 9;
constexpr int kFirstSkillPosition = kAttributeCount + 1;
constexpr int kFirstSlotSkillPosition = 73;  // Wiedza1; the 20 named-slot skills end the list
constexpr int kSkillCount = kTraitCount - kAttributeCount;
static_assert(kTraitCount == 92, "the character file holds 92 traits");
static_assert(kTraitKeys[kFirstSlotSkillPosition - 1] == "Wiedza1");

// Key of the trait at position 1 to 92.
std::string_view TraitKey(int position);

// Position of the trait with that key; 0 when there is none.
constexpr int TraitPosition(std::string_view key) {
  for (std::size_t i = 0; i < kTraitKeys.size(); ++i) {
    if (kTraitKeys[i] == key) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace otv
