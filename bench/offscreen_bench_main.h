#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

// The main of a benchmark of real windows: they are drawn on the offscreen platform, so no
// display is needed and no window manager takes part.
inline int RunOffscreenBenchmarks(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
