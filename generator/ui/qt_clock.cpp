#include "generator/ui/qt_clock.h"

#include <QDate>

namespace ostrogar {

int TQtClock::DayOfYear() const {
  return QDate::currentDate().dayOfYear();
}

}  // namespace ostrogar
