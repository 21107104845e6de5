#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "common/character_file_data.h"
#include "common/trait_keys.h"

// The character file described once. The file has no keys: a line means what its place says.
// kFileParts lists its parts in the order of the file, each with the way its lines are spelled,
// the value of TCharacterFileData they carry and the label under which the character file
// editor offers them. The reader, the writer and the editor's labels all walk this table.
namespace otv {

// The lines every file of the newest version holds, and the editor offers; a tail of varying
// length follows them.
constexpr int kFixedLineCount = 397;

constexpr std::string_view kVersion14FirstText = "Plik wersja 1.4, kopatybilny z 1.3";
constexpr std::string_view kVersion14SecondText =
    "Jednak tylko 1.4 obsługuje wymuszenie niewrodzoności umiejętności";
constexpr std::string_view kVersion143Text = "Pliki w wersji 1.4+, dokładnie 1.43";
constexpr std::string_view kVersion20Text = "Wersja 2.0";

enum class TLineKind {
  Number,       // a whole number, as wide as the value it fills
  Flag,         // written "-1" or "0"; read as any number, or "True" or "False" in any case
  Text,         // a text as it stands
  NumberText,   // a field's text as it stands, which must read as a 32-bit number
  LineList,     // a line with a count n, then n lines of text
  VersionText,  // a fixed text, written, and passed over when read
};

// How the editor names each line of a block after its trait.
enum class TTraitName {
  None,        // the part is one line and has a label of its own
  Key,         // the trait's key, "ZimnaKrew"
  ShortZimna,  // the trait's key, but "Zimna" for ZimnaKrew
  LowerCase,   // the trait's key in lower case, "wystepy1"
};

struct TEditorLabel {
  std::string_view text;  // a line's label; in a block, what follows each trait's name
  TTraitName traitName = TTraitName::None;
  std::string_view first = {};  // the label of a block's first line, where it reads otherwise
  bool dotAfterNumber = true;   // "311 Opis" has none
};

// The value of the file data that a part's lines carry. The lines of a block carry elements of
// an array by trait, which ends with the last trait.
using TFileField =
    std::variant<std::monostate, std::int16_t TCharacterFileData::*,
                 std::int32_t TCharacterFileData::*, bool TCharacterFileData::*,
                 std::string TCharacterFileData::*, TPackedLines TCharacterFileData::*,
                 std::array<std::int16_t, kTraitCount> TCharacterFileData::*,
                 std::array<std::int32_t, kSkillCount> TCharacterFileData::*,
                 std::array<std::string, kSlotSkillCount> TCharacterFileData::*>;

struct TFilePart {
  TLineKind kind;
  TFileField field;    // none for a version text
  TEditorLabel label;  // none behind the fixed lines
  int firstTrait = 0;  // of a block: the trait of its first line
  int lines = 1;       // of a block: one line for each trait from firstTrait on
  std::string_view versionText = {};
  // A version text that starts the part of a newer version: a file that ends right behind it
  // is of the older one.
  std::optional<TFileVersion> opens = {};
};

namespace file_parts {

using D = TCharacterFileData;
using K = TLineKind;

constexpr TFilePart Line(TLineKind kind, TFileField field, TEditorLabel label = {}) {
  return {kind, field, label};
}

constexpr TFilePart Block(TLineKind kind, TFileField field, int firstTrait, int lines,
                          TEditorLabel label) {
  return {kind, field, label, firstTrait, lines};
}

constexpr TFilePart Version(std::string_view text, TEditorLabel label,
                            std::optional<TFileVersion> opens = {}) {
  return {K::VersionText, {}, label, 0, 1, text, opens};
}

constexpr TFilePart SlotNames(std::string_view firstSlot) {
  return Block(K::Text, &D::slotNames, TraitPosition(firstSlot), 4,
               {".Text", TTraitName::LowerCase});
}

constexpr TEditorLabel kNoDot = {"Opis", TTraitName::None, {}, false};

template <class T>
constexpr bool kIsBlock = false;
template <class T, std::size_t N>
constexpr bool kIsBlock<std::array<T, N>> = true;

}  // namespace file_parts

// clang-format off
inline constexpr std::array kFileParts = [] {
  using namespace file_parts;
  using N = TTraitName;
  return std::array{
      Block(K::Number, &D::minima, 1, kTraitCount, {".Min", N::Key}),
      Block(K::Number, &D::maxima, 1, kTraitCount, {".Max", N::ShortZimna}),
      Block(K::Number, &D::values, 1, kTraitCount, {".Wartość", N::ShortZimna, "kondycja.Wartość"}),
      SlotNames("Wystepy1"),
      SlotNames("Wiedza1"),
      SlotNames("Wlasna1"),
      SlotNames("Sztuka1"),
      SlotNames("Rzemioslo1"),
      Line(K::Number, &D::driada_dod_punkty, {"driada_dod_punkty"}),
      Line(K::Number, &D::SPunkty, {"Punkty.Wartość"}),
      Line(K::Number, &D::PunktyWatrosc2, {"Punkty.Watrość2"}),
      Line(K::Number, &D::PozostalePunkty, {"PozostalePunkty"}),
      Line(K::Flag, &D::czlowiek, {"czlowiek (-1t/0n)"}),
      Line(K::Number, &D::punc_poz, {"punc_poz(0-5)"}),
      Line(K::Flag, &D::LPuncShown, {"Zmienna programu <czlowiek>"}),
      Line(K::Flag, &D::LplusShown, {"Zmienna programu <czlowiek>"}),
      Line(K::Text, &D::ERasa, {"Rasa.Text"}),
      Line(K::Number, &D::ilosc_umiejetnossci, {"ilosc_umiejetnossci"}),
      Line(K::Text, &D::EProfesja, {"profesja.Text"}),
      Line(K::Text, &D::Eimie, {"imie.text"}),
      Line(K::NumberText, &D::EUmiejetnosci, {"umiejetnosci_punkty.text"}),
      Line(K::NumberText, &D::EIloscU, {"Zmienna programu (wartość 0)"}),
      Version(kVersion14FirstText, kNoDot, TFileVersion::V1_4),
      Version(kVersion14SecondText, kNoDot),
      Block(K::Number, &D::nie_wrodzona, kFirstSkillPosition, kSkillCount,
            {".nie_wrodzona", N::ShortZimna, "Plywanie.nie_wrodzona (0 może/1 nie może)"}),
      Version(kVersion143Text, {"Tekst_informacjny_o_wersji"}, TFileVersion::V1_43),
      Line(K::Number, &D::SManewry, {"Punkty_na_manewry_wartosc"}),
      // The tail.
      Line(K::LineList, &D::MInfo),
      Line(K::Flag, &D::CDolacz),
      Version(kVersion20Text, {}, TFileVersion::V2_0),
      Line(K::Text, &D::LMan_ww),
      Line(K::Text, &D::LMan_wb),
      Line(K::Text, &D::LMan_ws),
      Line(K::Text, &D::LMan_wr),
      Line(K::NumberText, &D::EMan1),
      Line(K::Text, &D::EPrzeznaczenie),
      Line(K::Number, &D::SOS1),
      Line(K::Number, &D::SOS2),
      Line(K::LineList, &D::MinfoP),
      Line(K::LineList, &D::MWypos),
      Line(K::LineList, &D::MBron),
      Line(K::LineList, &D::MZbroja),
      Line(K::LineList, &D::Mczary),
      Line(K::LineList, &D::MModlitwy),
      Line(K::LineList, &D::Mznaki),
  };
}();
// clang-format on

// Calls `visit` with each value the lines of a part carry, in the order of the lines: the
// member itself for a part of one line, the elements by trait for a block, none for a version
// text. `TData` is TCharacterFileData, const or not.
template <class TData, class TVisit>
void ForEachValue(const TFilePart& part, TData& data, TVisit&& visit) {
  std::visit(
      [&](auto member) {
        if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
          auto& value = data.*member;
          using TValue = std::remove_cvref_t<decltype(value)>;
          if constexpr (file_parts::kIsBlock<TValue>) {
            const int first = part.firstTrait - (kTraitCount - static_cast<int>(value.size()) + 1);
            for (int i = 0; i < part.lines; ++i)
              visit(value[static_cast<std::size_t>(first + i)]);
          } else {
            visit(value);
          }
        }
      },
      part.field);
}

// Label of line 1 to 397 in the editor, for example "  1. Kondycja.Min" or "311 Opis".
const std::string& EditorLabel(int line);

}  // namespace otv
