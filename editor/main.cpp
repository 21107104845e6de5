#include <QApplication>
#include <QIcon>

#include "editor/ui/edytor_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("otvedytor"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/otvedytor.svg")));

  otvedytor::TFEdytor window;
  window.show();
  return QApplication::exec();
}
