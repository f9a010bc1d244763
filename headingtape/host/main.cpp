// A small window that hosts ctlHeadingTape: the heading is set from a spin
// box or a slider over the whole 16-bit range, and every Resize the control
// raises is logged below it.

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <limits>

#include "headingtape/ctl_heading_tape.h"
#include "cirrolink_version.h"

// Answers --help and --version from the arguments, otherwise builds the window and runs the event
// loop. The spin box is the hub: the slider reaches the tape only through it, and the tape reports
// back only through its Resize signal, which fills the log. Everything is connected before the
// window is shown, so the resize that comes with showing it is logged too.
int main(int argc, char** argv) {
  // Answered before the application exists: no display needed.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::printf(
          "Usage: headingtape-host [Qt options]\n"
          "A window hosting the ctlHeadingTape compass tape: set the heading (cHeading)\n"
          "with the spin box or the slider; every Resize the control raises is logged.\n\n"
          "  --help     show this help and exit\n"
          "  --version  show the program's version and exit\n");
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0) {
      std::printf("headingtape-host %s\n", CIRROLINK_VERSION);
      return 0;
    }
  }
  QApplication app(argc, argv);
  // Declared after the application, so it is destroyed first, taking its child widgets with it.
  QWidget window;
  window.setWindowTitle(QStringLiteral("HeadingTape host"));

  auto* tape = new ctlHeadingTape(&window);
  // The tape follows the window's width but keeps the height of its size hint.
  tape->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

  auto* spinBox = new QSpinBox(&window);
  auto* slider = new QSlider(Qt::Horizontal, &window);
  slider->setRange(std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
  spinBox->setRange(std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
  spinBox->setPrefix(QStringLiteral("cHeading "));

  auto* log = new QPlainTextEdit(&window);
  log->setReadOnly(true);

  // The two controls drive each other without looping, because setValue emits nothing when the
  // value is unchanged: spin box 90 sets slider 90, which sets spin box 90, and there it stops.
  QObject::connect(spinBox, &QSpinBox::valueChanged, slider, &QSlider::setValue);
  QObject::connect(slider, &QSlider::valueChanged, spinBox, &QSpinBox::setValue);
  QObject::connect(spinBox, &QSpinBox::valueChanged, tape,
                   [tape](int value) { tape->setCHeading(static_cast<qint16>(value)); });
  QObject::connect(tape, &ctlHeadingTape::Resize, log, [tape, log] {
    log->appendPlainText(
        QStringLiteral("Resize: %1 x %2 pixels").arg(tape->width()).arg(tape->height()));
  });

  auto* headingRow = new QHBoxLayout;
  headingRow->addWidget(spinBox);
  headingRow->addWidget(slider, 1);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(tape);
  layout->addLayout(headingRow);
  layout->addWidget(log, 1);

  window.resize(480, 240);
  window.show();
  return QApplication::exec();
}
