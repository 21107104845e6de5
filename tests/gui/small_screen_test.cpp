#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QtTest>

#include "tests/gui/accessibility_checks.h"
#include "tests/gui/expect_none.h"
#include "window_fixture.h"

// The main window on the small screen the test is run with (see tests/gui/CMakeLists.txt): a
// netbook's 1024 by 600, a laptop's 1280 by 720 at 125 %.
using namespace ostrogar;
using namespace ostrogar::testing;

namespace {

QString Text(const QRect& rect) {
  return QStringLiteral("%1,%2 %3×%4")
      .arg(rect.x())
      .arg(rect.y())
      .arg(rect.width())
      .arg(rect.height());
}

// The controls that take the focus and stand outside the window, where no scrolling brings
// them.
QStringList ControlsOutOfReach(QWidget* window) {
  QStringList out;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(window) || widget->focusPolicy() == Qt::NoFocus) continue;
    const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
    if (window->rect().contains(place)) continue;
    bool scrolls = false;
    for (QWidget* up = widget->parentWidget(); up && !scrolls; up = up->parentWidget())
      scrolls = qobject_cast<QAbstractScrollArea*>(up) != nullptr;
    if (!scrolls) out << widget->objectName() + QStringLiteral(" at ") + Text(place);
  }
  return out;
}

}  // namespace

class TSmallScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void theWindowOpensInsideTheScreenWithEveryPageUsable();
  void aPlaceSavedOnALargerScreenIsBroughtInside();
  void wheneverTheDesktopPlacesItTheWindowStaysInside();
};

void TSmallScreenTest::theWindowOpensInsideTheScreenWithEveryPageUsable() {
  TWindowFixture fixture;
  Tostrog1& window = fixture.Window();
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  QVERIFY2(room.width() <= 1024 && room.height() <= 600, qPrintable(Text(room)));
  QVERIFY(!window.isMaximized());
  QVERIFY2(room.contains(window.frameGeometry()),
           qPrintable(Text(window.frameGeometry()) + QStringLiteral(" out of ") + Text(room)));
  QVERIFY(window.frameGeometry() != window.geometry());  // the frame is counted
  QVERIFY(window.width() >= window.minimumSizeHint().width());
  QVERIFY(window.height() >= window.minimumSizeHint().height());
  auto* pages = fixture.Find<QTabWidget>("PageControl1");
  for (int page = 0; page < pages->count(); ++page) {
    pages->setCurrentIndex(page);
    EXPECT_NONE(otv::testing::CutControls(&window));
    EXPECT_NONE(ControlsOutOfReach(&window));
  }
}

void TSmallScreenTest::aPlaceSavedOnALargerScreenIsBroughtInside() {
  TWindowFixture fixture;
  Tostrog1& window = fixture.Window();
  window.SetPlace({900, 500, 1200, 800});
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  QVERIFY2(room.contains(window.frameGeometry()),
           qPrintable(Text(window.frameGeometry()) + QStringLiteral(" out of ") + Text(room)));
}

// A desktop places a new window below its top panel or cascaded from the last one; the window
// then sized to the screen's height would reach past its bottom.
void TSmallScreenTest::wheneverTheDesktopPlacesItTheWindowStaysInside() {
  TWindowFixture fixture;
  Tostrog1& window = fixture.Window();
  window.move(150, 120);
  window.ShowNormal();
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  QVERIFY2(room.contains(window.frameGeometry()),
           qPrintable(Text(window.frameGeometry()) + QStringLiteral(" out of ") + Text(room)));
}

QTEST_MAIN(TSmallScreenTest)
#include "small_screen_test.moc"
