// One repaint of the tape at the control's design size (3000 x 495 twips):
// the whole control rendered into an image, as a host's paint would.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "headingtape/ctl_heading_tape.h"

namespace {

void ensureApplication() {
  static int argc = 1;
  static char name[] = "headingtape_bench";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance() == nullptr) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
  }
}

void BM_RepaintAtDesignSize(benchmark::State& state) {
  ensureApplication();
  ctlHeadingTape tape;
  tape.setCHeading(123);
  QImage image(tape.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    tape.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_RepaintAtDesignSize)->Unit(benchmark::kMicrosecond);

}  // namespace
