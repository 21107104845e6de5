#include "window_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <utility>

namespace ostrogar::testing {

constexpr int kLongestStart = 10000;  // ms; a loaded machine, a sanitizing build

void WriteManeuverCatalogue(const QDir& folder) {
  QFile file(folder.filePath(QStringLiteral("manewry.dat")));
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the maneuver catalogue");
  for (const char* section : {"Walka wrecz", "Walka bronia", "Strzelanie", "Rzucanie"}) {
    file.write(section);
    file.write("\r\n2\r\nFinta\r\n2\r\n1\r\nCios mistrza\r\n4\r\n3\r\n");
  }
}

void Type(QWidget* widget, const QString& text) {
  for (const char32_t codePoint : text.toUcs4()) {
    const QString character = QString::fromUcs4(&codePoint, 1);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
    QApplication::sendEvent(widget, &release);
  }
}

TWindowFixture::TWindowFixture(bool maneuvers, std::filesystem::path recoveryFolder) {
  clock.day = 1;  // too early in the year for the daily update check to start the updater
  if (maneuvers) WriteManeuverCatalogue(QDir(folder_.path()));
  const TServices services = Services();
  TStartupArguments arguments;
  arguments.programPath = QDir(folder_.path()).filePath(QStringLiteral("ostrogar")).toStdString();
  arguments.recoveryFolder = std::move(recoveryFolder);
  window_ = std::make_unique<Tostrog1>(services, arguments);
  window_->show();
  // The hidden pages and the start actions wait for the first paint.
  QElapsedTimer waited;
  waited.start();
  while (!window_->Started() && waited.elapsed() < kLongestStart)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  if (!window_->Started()) qFatal("the main window never finished its start");
}

// Leaving a test never asks the close question of the program.
TWindowFixture::~TWindowFixture() {
  window_->hide();
}

}  // namespace ostrogar::testing
