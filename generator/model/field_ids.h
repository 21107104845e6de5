#pragma once

#include <cstdint>
#include <variant>

#include "generator/model/trait_id.h"

namespace ostrogar {

// One-line texts and shown numbers of the window, by the names of their controls.
// clang-format off
enum class TTextField : std::uint8_t {
  Eimie, ERasa, EProfesja, EPrzeznaczenie,
  EPozostalo, EUmiejetnosci, EIloscU, LPunc, Lplus,
  EPM, EPW, EZyw, Eudzw, Eudzwm, Eszm, Eszybw,
  MMod, MC, MM, MZ, FMod, FD, FB, FW,
  EZdrowy, EPoobijany, EPokaleczony, EUmierajacy,
  EMan1, Eman2,
  LHon, Lreputacja, Lprzygoda,
  LCzary, Lmodlitwa, Lznak,  // the texts of the three power pickers
};
// clang-format on
constexpr int kTextFieldCount = static_cast<int>(TTextField::Lznak) + 1;

// Multi-line texts and lists of lines.
// clang-format off
enum class TLinesField : std::uint8_t {
  MinfoP, MInfo, MWypos, MBron, MZbroja, Mczary, Mznaki, MModlitwy,
};
// clang-format on
constexpr int kLinesFieldCount = static_cast<int>(TLinesField::MModlitwy) + 1;

// Check boxes, and the layout choice of the print page (RBKar ticked: the card layout, else the
// description layout RBPod).
enum class TCheckField : std::uint8_t { CProfesja, CDolacz, ZC, RBKar };
constexpr int kCheckFieldCount = static_cast<int>(TCheckField::RBKar) + 1;

// The two personality scroll bars, positions 0 to 2.
enum class TSliderField : std::uint8_t { SOS1, SOS2 };
constexpr int kSliderFieldCount = 2;

// The four maneuver check lists, in the order of the catalogue file.
enum class TManeuverListId : std::uint8_t { LMan_ww, LMan_wb, LMan_ws, LMan_wr };
constexpr int kManeuverListCount = 4;

// The pages of the left tabbed area, in their order.
enum class TPage : std::uint8_t {
  TabUmiej1,
  TabUmiej2,
  TabInfo,
  TabManewry,
  TabMagia,
  TabDrukowanie
};

// What the observer of the sheet is told has changed. A trait stands for its value, bounds and
// slot name; a text field for its text, colour, visibility and enabled state; a page for a
// request to make it the active page.
using TFieldId = std::variant<TTraitId, TTextField, TLinesField, TCheckField, TSliderField,
                              TManeuverListId, TPage>;

template <typename Enum>
constexpr std::size_t IndexOf(Enum e) {
  return static_cast<std::size_t>(e);
}

}  // namespace ostrogar
