#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "generator/model/field_ids.h"

// How every field of the character is presented, one row each: the window, both text layouts,
// the designed sheet, the history and the screen reader all read their texts here, so a field
// is named once. The object name of each field's control is its enumerator's name
// (field_ids.h). Attributes and skills have their rows in the trait table (trait_table.h).
namespace ostrogar {

template <typename Field>
struct TFieldRow {
  Field id;
  // The window's caption of the field, with its access letter; empty where a caption over a
  // whole block names it ("Obrona", "Stadia żyw.").
  std::string_view caption = {};
  // What a screen reader calls the control where the caption does not say enough; empty where
  // the caption beside it names it.
  std::string_view spoken = {};
  // The tooltip: the control's own, or its caption's where the control has one for its block.
  std::string_view hint = {};
  // The name both sheets give the field, its short form and the unit written after its value.
  std::string_view sheetName = {};
  std::string_view abbreviation = {};
  std::string_view unit = {};
  // What the history calls a change of the field ("Cofnij: Edycja: Imię"); empty for a field the
  // player does not change directly.
  std::string_view undoStep = {};
};

// clang-format off
inline constexpr std::array kTextFieldRows = [] {
  using R = TFieldRow<TTextField>;
  using enum TTextField;
  return std::array{
      R{.id = Eimie, .caption = "&Imię:", .undoStep = "Imię"},
      R{.id = ERasa, .caption = "Rasa:", .sheetName = "Rasa", .undoStep = "Rasa"},
      R{.id = EProfesja, .caption = "Profesja:", .sheetName = "Profesja", .undoStep = "Profesja"},
      R{.id = EPrzeznaczenie, .caption = "Prze&znaczenie", .hint = "Przeznaczenie postaci",
        .sheetName = "Przeznaczenie", .undoStep = "Przeznaczenie"},
      R{.id = EPozostalo, .caption = "Pozostało", .spoken = "Pozostało punktów na cechy",
        .hint = "Pozostałe do wydania punkty na cechy", .sheetName = "Nie wykorzystane"},
      R{.id = EUmiejetnosci, .caption = "Punkty", .spoken = "Punkty na umiejętności",
        .hint = "Ilość pozostałych jeszcze do wydania punktów na umiejętności",
        .sheetName = "Pozostało punktów"},
      R{.id = EIloscU, .caption = "Ilość", .spoken = "Umiejętności do nauczenia",
        .hint = "Ilość możliwych jeszcze do nauczenia umiejętności"},
      R{.id = LPunc, .hint = "Dodatkowe punkty na umiejętności wrodzone"},
      R{.id = Lplus},
      R{.id = EPM, .caption = "Punkty Mocy", .spoken = "Punkty Mocy", .hint = "Ilość Punktów Mocy",
        .sheetName = "Punkty Mocy", .abbreviation = "PM"},
      R{.id = EPW, .caption = "Punkty Walki", .spoken = "Punkty Walki",
        .hint = "Ilość Punktów Walki", .sheetName = "Punkty Walki", .abbreviation = "PW"},
      R{.id = EZyw, .caption = "Żywotność", .spoken = "Żywotność", .hint = "Żywotność postaci",
        .sheetName = "Żywotność"},
      R{.id = Eudzw, .caption = "Udźwig [kg]", .spoken = "Udźwig w kilogramach",
        .hint = "Udźwig postaci", .sheetName = "Udźwig", .unit = "kg"},
      R{.id = Eudzwm, .caption = "Udźwig max\n[kg]", .spoken = "Udźwig maksymalny w kilogramach",
        .hint = "Maksymalny udźwig postaci", .sheetName = "Udźwig maksymalny", .unit = "kg"},
      R{.id = Eszm, .caption = "Szyb. marszu\n[km/dzień]",
        .spoken = "Szybkość marszu w kilometrach na dzień", .hint = "Szybkość marszu km/8h",
        .sheetName = "Szybkość marszu", .unit = "km/8h"},
      R{.id = Eszybw, .caption = "Szyb. w walce\n[m/rundę]",
        .spoken = "Szybkość w walce w metrach na rundę", .hint = "Szybkość w walce m/rundę",
        .sheetName = "Szybkość w walce", .unit = "m/rundę"},
      R{.id = MMod, .caption = "Mod", .spoken = "Obrona magiczna: modyfikator",
        .hint = "Obrona magiczna"},
      R{.id = MC, .spoken = "Obrona magiczna przed czarami", .hint = "Obrona magiczna",
        .sheetName = "czary", .abbreviation = "C"},
      R{.id = MM, .spoken = "Obrona magiczna przed modlitwami", .hint = "Obrona magiczna",
        .sheetName = "modlitwy", .abbreviation = "M"},
      R{.id = MZ, .spoken = "Obrona magiczna przed znakami", .hint = "Obrona magiczna",
        .sheetName = "znaki", .abbreviation = "Z"},
      R{.id = FMod, .caption = "Mod", .spoken = "Obrona fizyczna: modyfikator",
        .hint = "Obrona fizyczna"},
      R{.id = FD, .spoken = "Obrona fizyczna na dystans", .hint = "Obrona fizyczna",
        .sheetName = "dystans", .abbreviation = "D"},
      R{.id = FB, .spoken = "Obrona fizyczna przed bronią", .hint = "Obrona fizyczna",
        .sheetName = "broń", .abbreviation = "B"},
      R{.id = FW, .spoken = "Obrona fizyczna wręcz", .hint = "Obrona fizyczna",
        .sheetName = "wręcz", .abbreviation = "W"},
      R{.id = EZdrowy, .spoken = "Stan zdrowia: zdrowy", .hint = "Stany zdrowia postaci",
        .sheetName = "Zdrowy", .abbreviation = "Zdr"},
      R{.id = EPoobijany, .spoken = "Stan zdrowia: poobijany", .hint = "Stany zdrowia postaci",
        .sheetName = "Poobijany", .abbreviation = "Poob"},
      R{.id = EPokaleczony, .spoken = "Stan zdrowia: pokaleczony", .hint = "Stany zdrowia postaci",
        .sheetName = "Pokaleczony", .abbreviation = "Pok"},
      R{.id = EUmierajacy, .spoken = "Stan zdrowia: umierający", .hint = "Stany zdrowia postaci",
        .sheetName = "Umierający", .abbreviation = "Umier"},
      R{.id = EMan1, .caption = "Manewry", .hint = "Ilość punktów wydanych na manewry",
        .undoStep = "Manewry (wydane)"},
      R{.id = Eman2, .caption = "Manewry", .hint = "Ilość punktów przeznaczonych na manewry",
        .undoStep = "Manewry (przeznaczone)"},
      R{.id = LHon, .caption = "Honor", .sheetName = "Honor"},
      R{.id = Lreputacja, .caption = "Reputacja", .sheetName = "Reputacja"},
      R{.id = Lprzygoda, .caption = "Przygoda", .sheetName = "Przygoda"},
      R{.id = LCzary, .caption = "Dodaj do listy:", .spoken = "Czar do dodania"},
      R{.id = Lmodlitwa, .caption = "Dodaj do listy:", .spoken = "Modlitwa do dodania"},
      R{.id = Lznak, .caption = "Dodaj do listy:", .spoken = "Znak do dodania"},
  };
}();

inline constexpr std::array kLinesFieldRows = [] {
  using R = TFieldRow<TLinesField>;
  using enum TLinesField;
  return std::array{
      R{.id = MinfoP, .caption = "In&fo Początkowe",
        .hint = "Informacje te zostaną umieszczone pod imieniem postaci",
        .undoStep = "Info Początkowe"},
      R{.id = MInfo, .caption = "Info &Końcowe",
        .hint = "Informacje te zostaną umieszczone na końcu wydruku", .undoStep = "Info Końcowe"},
      R{.id = MWypos, .caption = "&Wyposażenie", .hint = "Opis wyposażenia postaci",
        .sheetName = "Wyposażenie", .undoStep = "Wyposażenie"},
      R{.id = MBron, .caption = "&Broń", .hint = "Opis posiadanej broni", .sheetName = "Broń",
        .undoStep = "Broń"},
      R{.id = MZbroja, .caption = "Zbro&ja", .hint = "Opis posiadanej zbroi",
        .sheetName = "Zbroja", .undoStep = "Zbroja"},
      R{.id = Mczary, .caption = "C&zary", .hint = "Wykupione czary", .sheetName = "Czary",
        .undoStep = "Czary"},
      R{.id = Mznaki, .caption = "Zna&ki", .hint = "Wykupione znaki", .sheetName = "Znaki",
        .undoStep = "Znaki"},
      R{.id = MModlitwy, .caption = "Modli&twy", .hint = "Wykupione modlitwy",
        .sheetName = "Modlitwy", .undoStep = "Modlitwy"},
  };
}();

inline constexpr std::array kCheckFieldRows = [] {
  using R = TFieldRow<TCheckField>;
  using enum TCheckField;
  return std::array{
      R{.id = CProfesja, .spoken = "Drukuj profesję",
        .hint = "Pole włączające wydruk profesji/archetypu", .undoStep = "Profesja"},
      R{.id = CDolacz, .caption = "Dołącz do pliku/wydruku",
        .hint = "Pozwala dołączyć lub nie pola Info do wydruku",
        .undoStep = "Dołącz do pliku/wydruku"},
      R{.id = ZC, .caption = "Zlicza&j czary",
        .hint = "Czy ilość czarów ma być zależna od wartości Magii", .undoStep = "Zliczaj czary"},
      R{.id = RBKar, .caption = "Karta Postaci", .undoStep = "Układ wydruku"},
      R{.id = RBGraf, .caption = "Karta graficzna",
        .hint = "Zaprojektowana karta postaci do wydruku", .undoStep = "Układ wydruku"},
  };
}();

inline constexpr std::array kSliderFieldRows = [] {
  using R = TFieldRow<TSliderField>;
  using enum TSliderField;
  return std::array{
      R{.id = SOS1, .caption = "Główna\n4 pkt", .spoken = "Osobowość: główna cecha, 4 punkty",
        .hint = "Wybór cechy osobowości, która dostaje 4 punkty",
        .undoStep = "Osobowość: 4 punkty"},
      R{.id = SOS2, .caption = "Druga\n3 pkt", .spoken = "Osobowość: druga cecha, 3 punkty",
        .hint = "Wybór cechy osobowości, która dostaje 3 punkty",
        .undoStep = "Osobowość: 3 punkty"},
  };
}();
// clang-format on

constexpr const TFieldRow<TTextField>& RowOf(TTextField field) {
  return kTextFieldRows[IndexOf(field)];
}
constexpr const TFieldRow<TLinesField>& RowOf(TLinesField field) {
  return kLinesFieldRows[IndexOf(field)];
}
constexpr const TFieldRow<TCheckField>& RowOf(TCheckField field) {
  return kCheckFieldRows[IndexOf(field)];
}
constexpr const TFieldRow<TSliderField>& RowOf(TSliderField slider) {
  return kSliderFieldRows[IndexOf(slider)];
}

// The blocks in which the window and the sheets group values, each with its fields in order.
inline constexpr std::size_t kMostGroupFields = 8;

struct TFieldGroup {
  std::string_view heading;
  std::array<TTextField, kMostGroupFields> fields;
  std::size_t count;
  constexpr const TTextField* begin() const { return fields.data(); }
  constexpr const TTextField* end() const { return fields.data() + count; }
};

// clang-format off
inline constexpr TFieldGroup kPhysicalDefences{"Obrona fizyczna",
                                                {TTextField::FD, TTextField::FB, TTextField::FW}, 3};
inline constexpr TFieldGroup kMagicalDefences{"Obrona magiczna",
                                               {TTextField::MC, TTextField::MM, TTextField::MZ}, 3};
inline constexpr TFieldGroup kActionPoints{"Punkty", {TTextField::EPW, TTextField::EPM}, 2};
inline constexpr TFieldGroup kMovementAndLoad{
    "Ruch i udźwig", {TTextField::Eszm, TTextField::Eszybw, TTextField::Eudzw, TTextField::Eudzwm},
    4};
inline constexpr TFieldGroup kHealthStages{
    "Żywotność i stany zdrowia",
    {TTextField::EZdrowy, TTextField::EPoobijany, TTextField::EPokaleczony,
     TTextField::EUmierajacy},
    4};
inline constexpr TFieldGroup kPersonality{
    "Osobowość", {TTextField::Lprzygoda, TTextField::Lreputacja, TTextField::LHon}, 3};
// clang-format on

// The values the summary page lists with their captions, above the defences and health stages.
inline constexpr TFieldGroup kSummaryValues{
    "",
    {TTextField::EPM, TTextField::EPW, TTextField::EZyw, TTextField::Eudzw, TTextField::Eudzwm,
     TTextField::Eszm, TTextField::Eszybw},
    7};

// The derived values of the sheets, block by block in the sheets' order.
inline constexpr std::array kDerivedGroups = {kPhysicalDefences, kMagicalDefences, kActionPoints,
                                              kMovementAndLoad};

}  // namespace ostrogar
