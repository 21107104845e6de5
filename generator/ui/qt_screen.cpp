/*
 * Reports the room desktop screens leave to windows: the primary screen's width, or 0 without a
 * screen, and each screen's available area with the primary first.
 */
#include "generator/ui/qt_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace ostrogar {

int TQtScreen::Width() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().width() : 0;
}

std::vector<TArea> TQtScreen::AvailableAreas() const {
  std::vector<TArea> areas;
  const QScreen* primary = QGuiApplication::primaryScreen();
  QList<QScreen*> screens = QGuiApplication::screens();
  // stable_partition moves the primary screen to the front and keeps the other screens in Qt's
  // order.
  std::stable_partition(screens.begin(), screens.end(),
                        [primary](const QScreen* screen) { return screen == primary; });
  for (const QScreen* screen : screens) {
    const QRect area = screen->availableGeometry();
    areas.push_back({area.x(), area.y(), area.width(), area.height()});
  }
  return areas;
}

}  // namespace ostrogar
