#include "generator/ui/qt_clock.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace ostrogar {

int TQtClock::DayOfYear() const {
  return QDate::currentDate().dayOfYear();
}

std::string TQtClock::SheetDate() const {
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

std::string TQtClock::SheetTime() const {
  return QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat).toStdString();
}

}  // namespace ostrogar
