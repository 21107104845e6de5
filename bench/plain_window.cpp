// The plain window alone, started and measured the same way as the generator
// (scripts/measure-startup).
#include "bench/plain_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const auto window = MakePlainWindow();
  window->show();
  return QApplication::exec();
}
