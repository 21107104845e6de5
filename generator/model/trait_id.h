#pragma once

#include <cstdint>

namespace ostrogar {

// The rated values of the sheet. 1 to 92 are the traits in character-file order (9 attributes,
// 63 fixed skills, 20 named-slot skills); the attribute point budget and the hidden maneuver
// value follow them because they change through the same notification.
// clang-format off
enum class TTraitId : std::uint8_t {
  Kondycja = 1, Poruszanie, Sila, Zmysly, Zrecznosc, Zwinnosc, Intelekt, Oglada, Wola,
  Plywanie, Wigor, Gornictwo, Czytzruchuwarg, Empatia, Nasluchiwanie, Polowanie, Przeszukiwanie,
  Rzucanie, Sposzczeg, Strzelanie, Tortury, Tropienie, Unik, Widzwciem, Charaktryzacja,
  Falszowanie, Modlitwy, Magia, Rzezanie, Walkabronia, Walkawrecz, Wlamywanie, Unieszkod, Znaki,
  Akrobatyka, Gibkosc, Jezdziectwo, Powozenie, Ryboustwo, Skradanie, Wspinaczka, Alchemia,
  Astrologia, Cwsp, Celf, Ckras, Ekonomia, Hazard, geografia, Szacowanie, Taktyka, Uzdrawianie,
  Zbieranieinf, Zeglarstwo, Dowodzenie, Dyplomacja, Etykieta, Przemiawianie, Zastraszanie,
  Dociekliwosc, Koncentracja, Kupiectwo, Przenikliwosc, Szelmostwo, ZimnaKrew, Przekupstwo,
  Cwaniactwo, Jwsp, Jelf, Jkras, Przetrwanie, Rozmawianie,
  Wiedza1, Wiedza2, Wiedza3, Wiedza4, Rzemioslo1, Rzemioslo2, Rzemioslo3, Rzemioslo4,
  Sztuka1, Sztuka2, Sztuka3, Sztuka4, Wystepy1, Wystepy2, Wystepy3, Wystepy4,
  Wlasna1, Wlasna2, wlasna3, Wlasna4,
  SPunkty,   // the attribute point budget, shown in EPunkty
  SManewry,  // the hidden maneuver value, never shown
};
// clang-format on

constexpr int kTraitCount = 92;
constexpr int kRatedValueCount = 94;

constexpr int Position(TTraitId id) {
  return static_cast<int>(id);
}
constexpr TTraitId TraitAt(int position) {
  return static_cast<TTraitId>(position);
}

constexpr bool IsAttribute(TTraitId id) {
  return Position(id) >= 1 && Position(id) <= 9;
}
constexpr bool IsSkill(TTraitId id) {
  return Position(id) >= 10 && Position(id) <= kTraitCount;
}
constexpr bool IsSlotSkill(TTraitId id) {
  return Position(id) >= 73 && Position(id) <= kTraitCount;
}

// Ranges for range-for loops: `for (TTraitId id : Attributes())`.
class TTraitRange {
 public:
  class iterator {
   public:
    explicit constexpr iterator(int position) : position_(position) {}
    constexpr TTraitId operator*() const { return TraitAt(position_); }
    constexpr iterator& operator++() {
      ++position_;
      return *this;
    }
    constexpr bool operator!=(const iterator& other) const { return position_ != other.position_; }

   private:
    int position_;
  };
  constexpr TTraitRange(int first, int last) : first_(first), last_(last) {}
  constexpr iterator begin() const { return iterator(first_); }
  constexpr iterator end() const { return iterator(last_ + 1); }

 private:
  int first_;
  int last_;
};

constexpr TTraitRange Attributes() {
  return {1, 9};
}
constexpr TTraitRange Skills() {
  return {10, kTraitCount};
}
constexpr TTraitRange Traits() {
  return {1, kTraitCount};
}
constexpr TTraitRange RatedValues() {
  return {1, kRatedValueCount};
}

}  // namespace ostrogar
