/*
 * Maps each field identifier to the object name of its control by reading the name at the
 * identifier's index in a fixed array, one array per field kind. The names are plain ASCII, so
 * converting them from Latin-1 gives them unchanged. Each array except the one for pages is sized
 * by its kind's count constant.
 */
#include "generator/ui/field_names.h"

#include <array>
#include <string_view>

namespace ostrogar {
namespace {

// One line per group of fields, in the order of TTextField.
// clang-format off
constexpr std::array<std::string_view, kTextFieldCount> kTextNames = {
    "Eimie", "ERasa", "EProfesja", "EPrzeznaczenie",
    "EPozostalo", "EUmiejetnosci", "EIloscU", "LPunc", "Lplus",
    "EPM", "EPW", "EZyw", "Eudzw", "Eudzwm", "Eszm", "Eszybw",
    "MMod", "MC", "MM", "MZ", "FMod", "FD", "FB", "FW",
    "EZdrowy", "EPoobijany", "EPokaleczony", "EUmierajacy",
    "EMan1", "Eman2",
    "LHon", "Lreputacja", "Lprzygoda",
    "LCzary", "Lmodlitwa", "Lznak",
};
// clang-format on

constexpr std::array<std::string_view, kLinesFieldCount> kLinesNames = {
    "MinfoP", "MInfo", "MWypos", "MBron", "MZbroja", "Mczary", "Mznaki", "MModlitwy",
};

constexpr std::array<std::string_view, kCheckFieldCount> kCheckNames = {"CProfesja", "CDolacz",
                                                                        "ZC", "RBKar"};
constexpr std::array<std::string_view, kSliderFieldCount> kSliderNames = {"SOS1", "SOS2"};
constexpr std::array<std::string_view, kManeuverListCount> kManeuverNames = {"LMan_ww", "LMan_wb",
                                                                             "LMan_ws", "LMan_wr"};
// The pages have a fixed count of six rather than a count constant.
constexpr std::array<std::string_view, 6> kPageNames = {"TabUmiej1",  "TabUmiej2", "TabInfo",
                                                        "TabManewry", "TabMagia",  "TabDrukowanie"};

// Gets the position through IndexOf and converts using the explicit length, because a string_view
// need not end in a null. For example, index 1 in kSliderNames gives "SOS2". The at() call throws
// std::out_of_range for an index past the array instead of reading beyond it.
template <typename Enum, std::size_t Count>
QString NameIn(const std::array<std::string_view, Count>& names, Enum value) {
  const std::string_view name = names.at(IndexOf(value));
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

// Each overload passes its own kind's array, so the type of the field alone chooses the list to
// search.
QString ObjectName(TTextField field) {
  return NameIn(kTextNames, field);
}
QString ObjectName(TLinesField field) {
  return NameIn(kLinesNames, field);
}
QString ObjectName(TCheckField field) {
  return NameIn(kCheckNames, field);
}
QString ObjectName(TSliderField slider) {
  return NameIn(kSliderNames, slider);
}
QString ObjectName(TManeuverListId list) {
  return NameIn(kManeuverNames, list);
}
QString ObjectName(TPage page) {
  return NameIn(kPageNames, page);
}

}  // namespace ostrogar
