// The yardstick for the generator's start-up: a plain Qt window with 200 labels and 200 spin
// boxes, started and measured the same way as the generator (scripts/measure-startup).
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  auto* grid = new QGridLayout(&window);
  constexpr int kRows = 50;
  for (int i = 0; i < 200; ++i) {
    grid->addWidget(new QLabel(QStringLiteral("Cecha %1").arg(i)), i % kRows, 2 * (i / kRows));
    grid->addWidget(new QSpinBox, i % kRows, 2 * (i / kRows) + 1);
  }
  window.show();
  return QApplication::exec();
}
