/*
 * Maps each rated value to what the window shows for it: its caption and the names of its spinner,
 * value box and, for named-slot skills, name edit. The rows sit in a constant array kept in the
 * order of the trait positions. A check run at compile time confirms two things: each row stands
 * at its id's position, and each of the first kTraitCount rows names its spinner after the
 * matching otv::kTraitKeys entry. TraitInfo relies on that order and finds a row by position
 * alone, with no search.
 */
#include "generator/model/trait_table.h"

#include <array>

namespace ostrogar {
namespace {

using T = TTraitId;

// One row per rated value, in the order of TTraitId (checked below). The control names are
// spelled exactly as the window has always named them, odd ones included.
constexpr std::array<TTraitInfo, kRatedValueCount> kTraits = {{
    {T::Kondycja, "Kondycja", "SKondycja", "TKondycja", ""},
    {T::Poruszanie, "Poruszanie", "SPoruszanie", "TPoruszanie", ""},
    {T::Sila, "Siła", "SSila", "TSila", ""},
    {T::Zmysly, "Zmysły", "SZmysly", "TZmysly", ""},
    {T::Zrecznosc, "Zręczność", "SZrecznosc", "TZrecznosc", ""},
    {T::Zwinnosc, "Zwinność", "SZwinnosc", "TZwinnosc", ""},
    {T::Intelekt, "Intelekt", "SIntelekt", "TIntelekt", ""},
    {T::Oglada, "Ogłada", "SOglada", "TOglada", ""},
    {T::Wola, "Wola", "SWola", "TWola", ""},
    {T::Plywanie, "Pływanie", "SPlywanie", "TPlywanie", ""},
    {T::Wigor, "Wigor", "SWigor", "TWigor", ""},
    {T::Gornictwo, "Górnictwo", "SGornictwo", "TGornictwo", ""},
    {T::Czytzruchuwarg, "Czytanie z ruchu warg", "SCzytzruchuwarg", "TCzytzruchuwarg", ""},
    {T::Empatia, "Empatia", "SEmpatia", "TEmpatia", ""},
    {T::Nasluchiwanie, "Nasłuchiwanie", "SNasluchiwanie", "TNasluchiwanie", ""},
    {T::Polowanie, "Polowanie", "SPolowanie", "TPolowanie", ""},
    {T::Przeszukiwanie, "Przeszukiwanie", "SPrzeszukiwanie", "TPrzeszukiwanie", ""},
    {T::Rzucanie, "Rzucanie", "SRzucanie", "TRzucanie", ""},
    {T::Sposzczeg, "Spostrzegawczość", "SSposzczeg", "TSzposzczeg", ""},
    {T::Strzelanie, "Strzelanie", "SStrzelanie", "TStrzelanie", ""},
    {T::Tortury, "Tortury", "STortury", "TTortury", ""},
    {T::Tropienie, "Tropienie", "STropienie", "TTropienie", ""},
    {T::Unik, "Unik", "SUnik", "TUnik", ""},
    {T::Widzwciem, "Widzenie w ciemnościach", "SWidzwciem", "TWidzwciem", ""},
    {T::Charaktryzacja, "Charakteryzacja", "SCharaktryzacja", "LCharaktryzacja", ""},
    {T::Falszowanie, "Fałszowanie", "SFalszowanie", "TFalszowanie", ""},
    {T::Modlitwy, "Modlitwy", "SModlitwy", "TModlitwy", ""},
    {T::Magia, "Magia", "SMagia", "TMagia", ""},
    {T::Rzezanie, "Rzezanie mieszków", "SRzezanie", "TRzezanie", ""},
    {T::Walkabronia, "Walka bronią", "SWalkabronia", "TWalkabronia", ""},
    {T::Walkawrecz, "Walka wręcz", "SWalkawrecz", "TWalkawrecz", ""},
    {T::Wlamywanie, "Włamywanie", "SWlamywanie", "TWlamywanie", ""},
    {T::Unieszkod, "Unieszkodliwianie pułapek", "SUnieszkod", "TUnieszkod", ""},
    {T::Znaki, "Znaki ostrogarskie", "SZnaki", "TZnaki", ""},
    {T::Akrobatyka, "Akrobatyka", "SAkrobatyka", "TAkrobatyka", ""},
    {T::Gibkosc, "Gibkość", "SGibkosc", "TGibkosc", ""},
    {T::Jezdziectwo, "Jeździectwo", "SJezdziectwo", "TJezdziectwo", ""},
    {T::Powozenie, "Powożenie", "SPowozenie", "TPowozenie", ""},
    {T::Ryboustwo, "Rybołówstwo", "SRyboustwo", "TRyboustwo", ""},
    {T::Skradanie, "Skradanie", "SSkradanie", "TSkradanie", ""},
    {T::Wspinaczka, "Wspinaczka", "SWspinaczka", "TWspinaczka", ""},
    {T::Alchemia, "Alchemia", "SAlchemia", "TAlchemia", ""},
    {T::Astrologia, "Astrologia", "SAstrologia", "TAstrologia", ""},
    {T::Cwsp, "Czytanie i pisanie: wsp.", "SCwsp", "TCwsp", ""},
    {T::Celf, "Czytanie i pisanie: star.", "SCelf", "TCelf", ""},
    {T::Ckras, "Czytanie i pisanie: ojcz.", "SCkras", "TCkras", ""},
    {T::Ekonomia, "Ekonomia", "SEkonomia", "TEkonomia", ""},
    {T::Hazard, "Hazard", "SHazard", "THazard", ""},
    {T::geografia, "Geografia", "SGeografia", "EGeografia", ""},
    {T::Szacowanie, "Szacowanie", "SSzacowanie", "TSzacowanie", ""},
    {T::Taktyka, "Taktyka", "STaktyka", "TTaktyka", ""},
    {T::Uzdrawianie, "Uzdrawianie", "SUzdrawianie", "TUzdrawianie", ""},
    {T::Zbieranieinf, "Zbieranie informacji", "SZbieranieinf", "TZbieranieinf", ""},
    {T::Zeglarstwo, "Żeglarstwo", "SZeglarstwo", "TZeglarstwo", ""},
    {T::Dowodzenie, "Dowodzenie", "SDowodzenie", "TDowodzenie", ""},
    {T::Dyplomacja, "Dyplomacja", "SDyplomacja", "TDyplomacja", ""},
    {T::Etykieta, "Etykieta", "SEtykieta", "TEtykieta", ""},
    {T::Przemiawianie, "Przemiawianie", "SPrzemiawianie", "TPrzemiawianie", ""},
    {T::Zastraszanie, "Zastraszanie", "SZastraszanie", "TZastraszanie", ""},
    {T::Dociekliwosc, "Dociekliwość", "SDociekliwosc", "TDociekliwosc", ""},
    {T::Koncentracja, "Koncentracja", "SKoncentracja", "MaskEdit24", ""},
    {T::Kupiectwo, "Kupiectwo", "SKupiectwo", "TKupiectwo", ""},
    {T::Przenikliwosc, "Przenikliwość", "SPrzenikliwosc", "TPrzenikliwosc", ""},
    {T::Szelmostwo, "Szelmostwo", "SSzelmostwo", "TSzelmostwo", ""},
    {T::ZimnaKrew, "Zimna krew", "SZimna", "TZimna", ""},
    {T::Przekupstwo, "Przekupstwo", "SPrzekupstwo", "TPrzekupstwo", ""},
    {T::Cwaniactwo, "Cwaniactwo", "SCwaniactwo", "TCwaniactwo", ""},
    {T::Jwsp, "Języki: wsp.", "SJwsp", "TJwsp", ""},
    {T::Jelf, "Języki: star.", "SJelf", "TJelf", ""},
    {T::Jkras, "Języki: ojcz.", "SJkras", "TJkras", ""},
    {T::Przetrwanie, "Przetrwanie", "SPrzetrwanie", "TPrzetrwanie", ""},
    {T::Rozmawianie, "Rozmawianie", "SRozmawianie", "TRozmawianie", ""},
    {T::Wiedza1, "Wiedza o ...", "SWiedza1", "TWiedza1", "EWiedza1"},
    {T::Wiedza2, "Wiedza o ...", "SWiedza2", "TWiedza2", "EWiedza2"},
    {T::Wiedza3, "Wiedza o ...", "SWiedza3", "TWiedza3", "EWiedza3"},
    {T::Wiedza4, "Wiedza o ...", "SWiedza4", "TWiedza4", "EWiedza4"},
    {T::Rzemioslo1, "Rzemiosło", "SRzemioslo1", "TRzemioslo1", "ERzemioslo1"},
    {T::Rzemioslo2, "Rzemiosło", "SRzemioslo2", "TRzemioslo2", "ERzemioslo2"},
    {T::Rzemioslo3, "Rzemiosło", "SRzemioslo3", "TRzemioslo3", "ERzemioslo3"},
    {T::Rzemioslo4, "Rzemiosło", "SRzemioslo4", "TRzemioslo4", "ERzemioslo4"},
    {T::Sztuka1, "Sztuka", "SSztuka1", "TSztuka1", "ESztuka1"},
    {T::Sztuka2, "Sztuka", "SSztuka2", "TSztuka2", "ESztuka2"},
    {T::Sztuka3, "Sztuka", "SSztuka3", "TSztuka3", "ESztuka3"},
    {T::Sztuka4, "Sztuka", "SSztuka4", "TSztuka4", "ESztuka4"},
    {T::Wystepy1, "Występy", "SWystepy1", "TWystepy1", "EWystepy1"},
    {T::Wystepy2, "Występy", "SWystepy2", "TWystepy2", "EWystepy2"},
    {T::Wystepy3, "Występy", "SWystepy3", "TWystepy3", "EWystepy3"},
    {T::Wystepy4, "Występy", "SWystepy4", "TWystepy4", "EWystepy4"},
    {T::Wlasna1, "Własne umiejętności", "SWlasna1", "TWlasna1", "EWlasna1"},
    {T::Wlasna2, "Własne umiejętności", "SWlasna2", "TWlasna2", "EWlasna2"},
    {T::wlasna3, "Własne umiejętności", "SWlasna3", "TWlasna3", "EWlasna3"},
    {T::Wlasna4, "Własne umiejętności", "SWlasna4", "TWlasna4", "EWlasna4"},
    {T::SPunkty, "Punkty", "SPunkty", "EPunkty", ""},
    {T::SManewry, "Manewry", "SManewry", "", ""},
}};

// Folds only ASCII 'A'–'Z'. Every other byte, UTF-8 bytes included, is compared unchanged. It is
// written by hand so that the constant-evaluated check below can call it.
constexpr char LowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether a trait's spinner is named after its key: "S" and the key, or its start ("SZimna" for
// ZimnaKrew), letter case aside ("SGeografia" for geografia).
constexpr bool SpinnerFitsKey(std::string_view spinner, std::string_view key) {
  // The spinner needs at least one character after the 'S'. Its tail may be no longer than the
  // key, which keeps key[i - 1] in range in the loop. The key may be longer, so a prefix match
  // passes.
  if (spinner.size() < 2 || spinner.front() != 'S' || spinner.size() - 1 > key.size()) return false;
  // Index 1 of the spinner lines up with index 0 of the key. For "SKondycja" the loop compares
  // eight characters, "Kondycja", with the first eight of the key, ignoring case.
  for (std::size_t i = 1; i < spinner.size(); ++i) {
    if (LowerCase(spinner[i]) != LowerCase(key[i - 1])) return false;
  }
  return true;
}

// Row p - 1 belongs to the trait at position p, and the rows of the 92 traits name their
// spinners after the keys of common/trait_keys.h: two swapped rows fail the build.
constexpr bool RowsFollowTheTraits() {
  // Checks every row, including those past kTraitCount. Those later rows get only the position
  // test, not a key comparison.
  for (std::size_t i = 0; i < kTraits.size(); ++i) {
    const TTraitInfo& row = kTraits[i];
    // Row 0 must hold the trait at position 1, row 1 the one at position 2, and so on. This is
    // also what lets otv::kTraitKeys[i] below stand for this row's key.
    if (Position(row.id) != static_cast<int>(i) + 1) return false;
    // Only spinner names are compared with keys. Value-box and name-edit names are not checked, so
    // a typo in them still compiles.
    if (Position(row.id) <= kTraitCount && !SpinnerFitsKey(row.spinner, otv::kTraitKeys[i])) {
      return false;
    }
  }
  return true;
}
// Runs the whole check at compile time, so nothing of it is left to do when the program runs.
static_assert(RowsFollowTheTraits());

}  // namespace

const TTraitInfo& TraitInfo(TTraitId id) {
  // Row index is position minus one, which the check above guarantees. Kondycja is in row 0, so it
  // is at position 1. A position of 0 or one past the table becomes an index .at() rejects, and it
  // throws std::out_of_range.
  return kTraits.at(static_cast<std::size_t>(Position(id) - 1));
}

}  // namespace ostrogar
