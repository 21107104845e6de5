/*
 * Reads the day of the year from Qt's current date, and the sheet's date and time from
 * SheetStampNow.
 */
#include "generator/ui/qt_clock.h"

#include <QDate>

#include "generator/sheet/sheet_stamp.h"

namespace ostrogar {

int TQtClock::DayOfYear() const {
  return QDate::currentDate().dayOfYear();
}

std::string TQtClock::SheetDate() const {
  return SheetStampNow().date;
}

std::string TQtClock::SheetTime() const {
  return SheetStampNow().time;
}

}  // namespace ostrogar
