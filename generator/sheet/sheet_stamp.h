#pragma once

#include <ctime>
#include <string_view>

#include "generator/sheet/sheet_lines.h"

// When a sheet was made, as every sheet writes it, the window's and the command line's alike:
// the local date and time, "13.12.2026" and "11:45:07".
namespace ostrogar {

TSheetStamp SheetStampOf(const std::tm& local);
TSheetStamp SheetStampNow();

// The names of the layouts, as the print page offers them.
inline constexpr std::string_view kDescriptionLayoutName = "Opis BNa";
inline constexpr std::string_view kCardLayoutName = "Karta Postaci";
inline constexpr std::string_view kDesignedLayoutName = "Karta graficzna";

constexpr std::string_view LayoutName(TSheetLayout layout) {
  return layout == TSheetLayout::Card ? kCardLayoutName : kDescriptionLayoutName;
}

}  // namespace ostrogar
