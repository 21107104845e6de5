#include <QApplication>
#include <QIcon>

#include "common/otv_file_type.h"
#include "editor/ui/edytor_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("otvedytor"));
  // Lets the desktop match the window to its menu entry and icon (Wayland asks for this name).
  QGuiApplication::setDesktopFileName(QString::fromUtf8(
      otv::kEditorDesktopId.data(), static_cast<qsizetype>(otv::kEditorDesktopId.size())));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/otvedytor.svg")));

  otvedytor::TFEdytor window;
  window.show();
  return QApplication::exec();
}
