#include "generator/ui/qt_screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace ostrogar {

int TQtScreen::Width() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().width() : 0;
}

}  // namespace ostrogar
