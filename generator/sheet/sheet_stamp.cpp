/*
 * Formats a broken-down local time as the sheet's date and time strings, or takes the current
 * time.
 */
#include "generator/sheet/sheet_stamp.h"

#include <cstdio>

#include "common/program_environment.h"

namespace ostrogar {

TSheetStamp SheetStampOf(const std::tm& local) {
  char date[32];
  char time[32];
  // tm_mon counts from 0 and tm_year from 1900, hence the corrections.
  std::snprintf(date, sizeof date, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1,
                local.tm_year + 1900);
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  return {date, time};
}

TSheetStamp SheetStampNow() {
  return SheetStampOf(otv::LocalTime(std::time(nullptr)));
}

}  // namespace ostrogar
