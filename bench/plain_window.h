#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QWidget>
#include <memory>

// The yardstick the generator's start is measured against: a plain window with 200 labels and
// 200 spin boxes, in four columns of pairs. One definition for the program and the benchmark,
// so both compare with the same window.
inline std::unique_ptr<QWidget> MakePlainWindow() {
  auto window = std::make_unique<QWidget>();
  auto* grid = new QGridLayout(window.get());
  constexpr int kRows = 50;
  for (int i = 0; i < 200; ++i) {
    grid->addWidget(new QLabel(QStringLiteral("Cecha %1").arg(i)), i % kRows, 2 * (i / kRows));
    grid->addWidget(new QSpinBox, i % kRows, 2 * (i / kRows) + 1);
  }
  return window;
}
