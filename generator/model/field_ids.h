#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "generator/model/trait_id.h"

// The fields of the sheet, named after the controls that show them. The names are the object
// names of those controls and are kept exactly, odd spellings included. Each list below is the
// one place its names are written: the enumeration and its table of names are both made from it,
// so they cannot be swapped or fall out of step.
namespace ostrogar {

#define OSTROGAR_ENUMERATOR(name) name,
#define OSTROGAR_NAME(name) std::string_view(#name),

// One-line texts and shown numbers of the window. The last three are the texts of the three
// power pickers.
// clang-format off
#define OSTROGAR_TEXT_FIELDS(X)                                                                 \
  X(Eimie) X(ERasa) X(EProfesja) X(EPrzeznaczenie)                                              \
  X(EPozostalo) X(EUmiejetnosci) X(EIloscU) X(LPunc) X(Lplus)                                   \
  X(EPM) X(EPW) X(EZyw) X(Eudzw) X(Eudzwm) X(Eszm) X(Eszybw)                                    \
  X(MMod) X(MC) X(MM) X(MZ) X(FMod) X(FD) X(FB) X(FW)                                           \
  X(EZdrowy) X(EPoobijany) X(EPokaleczony) X(EUmierajacy)                                       \
  X(EMan1) X(Eman2)                                                                             \
  X(LHon) X(Lreputacja) X(Lprzygoda)                                                            \
  X(LCzary) X(Lmodlitwa) X(Lznak)

// Multi-line texts and lists of lines.
#define OSTROGAR_LINES_FIELDS(X)                                                                \
  X(MinfoP) X(MInfo) X(MWypos) X(MBron) X(MZbroja) X(Mczary) X(Mznaki) X(MModlitwy)

// Check boxes, and the layout choice of the print page: RBKar ticked for the card layout, RBGraf
// for the designed sheet, neither for the description layout RBPod. RBGraf follows RBKar, so a
// window that shows the fields in order ends with the chosen one.
#define OSTROGAR_CHECK_FIELDS(X) X(CProfesja) X(CDolacz) X(ZC) X(RBKar) X(RBGraf)

// The two personality scroll bars, positions 0 to 2.
#define OSTROGAR_SLIDER_FIELDS(X) X(SOS1) X(SOS2)

// The four maneuver check lists, in the order of the catalogue file.
#define OSTROGAR_MANEUVER_LISTS(X) X(LMan_ww) X(LMan_wb) X(LMan_ws) X(LMan_wr)

// The pages of the left tabbed area, in their order.
#define OSTROGAR_PAGES(X)                                                                       \
  X(TabUmiej1) X(TabUmiej2) X(TabInfo) X(TabManewry) X(TabMagia) X(TabDrukowanie)
// clang-format on

enum class TTextField : std::uint8_t { OSTROGAR_TEXT_FIELDS(OSTROGAR_ENUMERATOR) };
enum class TLinesField : std::uint8_t { OSTROGAR_LINES_FIELDS(OSTROGAR_ENUMERATOR) };
enum class TCheckField : std::uint8_t { OSTROGAR_CHECK_FIELDS(OSTROGAR_ENUMERATOR) };
enum class TSliderField : std::uint8_t { OSTROGAR_SLIDER_FIELDS(OSTROGAR_ENUMERATOR) };
enum class TManeuverListId : std::uint8_t { OSTROGAR_MANEUVER_LISTS(OSTROGAR_ENUMERATOR) };
enum class TPage : std::uint8_t { OSTROGAR_PAGES(OSTROGAR_ENUMERATOR) };

inline constexpr std::array kTextFieldNames = {OSTROGAR_TEXT_FIELDS(OSTROGAR_NAME)};
inline constexpr std::array kLinesFieldNames = {OSTROGAR_LINES_FIELDS(OSTROGAR_NAME)};
inline constexpr std::array kCheckFieldNames = {OSTROGAR_CHECK_FIELDS(OSTROGAR_NAME)};
inline constexpr std::array kSliderFieldNames = {OSTROGAR_SLIDER_FIELDS(OSTROGAR_NAME)};
inline constexpr std::array kManeuverListNames = {OSTROGAR_MANEUVER_LISTS(OSTROGAR_NAME)};
inline constexpr std::array kPageNames = {OSTROGAR_PAGES(OSTROGAR_NAME)};

#undef OSTROGAR_ENUMERATOR
#undef OSTROGAR_NAME

constexpr int kTextFieldCount = static_cast<int>(kTextFieldNames.size());
constexpr int kLinesFieldCount = static_cast<int>(kLinesFieldNames.size());
constexpr int kCheckFieldCount = static_cast<int>(kCheckFieldNames.size());
constexpr int kSliderFieldCount = static_cast<int>(kSliderFieldNames.size());
constexpr int kManeuverListCount = static_cast<int>(kManeuverListNames.size());
constexpr int kPageCount = static_cast<int>(kPageNames.size());

// What the observer of the sheet is told has changed. A trait stands for its value, bounds and
// slot name; a text field for its text, colour, visibility and enabled state; a page for a
// request to make it the active page.
using TFieldId = std::variant<TTraitId, TTextField, TLinesField, TCheckField, TSliderField,
                              TManeuverListId, TPage>;

template <typename Enum>
constexpr std::size_t IndexOf(Enum e) {
  return static_cast<std::size_t>(e);
}

// The object name of the control that shows a field.
constexpr std::string_view NameOf(TTextField field) {
  return kTextFieldNames[IndexOf(field)];
}
constexpr std::string_view NameOf(TLinesField field) {
  return kLinesFieldNames[IndexOf(field)];
}
constexpr std::string_view NameOf(TCheckField field) {
  return kCheckFieldNames[IndexOf(field)];
}
constexpr std::string_view NameOf(TSliderField slider) {
  return kSliderFieldNames[IndexOf(slider)];
}
constexpr std::string_view NameOf(TManeuverListId list) {
  return kManeuverListNames[IndexOf(list)];
}
constexpr std::string_view NameOf(TPage page) {
  return kPageNames[IndexOf(page)];
}

// A table whose row i belongs to the enumerator of value i, for tables that pair an enumeration
// with further data: a static_assert on it fails the build when two rows are swapped or one is
// missing.
template <typename Row, std::size_t Count>
constexpr bool FollowsEnumOrder(const std::array<Row, Count>& rows, std::size_t enumCount) {
  if (Count != enumCount) return false;
  for (std::size_t i = 0; i < Count; ++i) {
    if (IndexOf(rows[i].id) != i) return false;
  }
  return true;
}

}  // namespace ostrogar
