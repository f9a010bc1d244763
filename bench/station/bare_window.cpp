// The floors the station's start-up is measured against: a bare Qt window
// of the station window's size, with the default font, no pictures, no
// files and no registry, ending once it has been painted, as the station
// does with --exit-when-shown. Plain (the default): 24 labels, 10 push
// buttons, 8 line edits, 2 combo boxes and a list, the plainest window a
// newcomer would write. --rich: as many controls of each kind as the
// station window holds, frames, tool buttons and check boxes included.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <span>

#include "station/window/exit_when_shown.h"

namespace {

struct ControlKind {
  int count;
  std::function<QWidget*(QWidget* parent, const QString& caption)> create;
};

QWidget* label(QWidget* p, const QString& c) { return new QLabel(c, p); }
QWidget* pushButton(QWidget* p, const QString& c) { return new QPushButton(c, p); }
QWidget* lineEdit(QWidget* p, const QString& c) { return new QLineEdit(c, p); }
QWidget* comboBox(QWidget* p, const QString& c) {
  auto* combo = new QComboBox(p);
  combo->addItem(c);
  return combo;
}
QWidget* listWidget(QWidget* p, const QString&) { return new QListWidget(p); }

const ControlKind kPlain[] = {
    {24, label}, {10, pushButton}, {8, lineEdit}, {2, comboBox}, {1, listWidget},
};

// As many of each kind as the station window holds.
const ControlKind kRich[] = {
    {24, [](QWidget* p, const QString& c) { return new QLabel(c, p); }},
    {9, [](QWidget* p, const QString& c) { return new QGroupBox(c, p); }},
    {5, [](QWidget* p, const QString& c) {
       auto* button = new QToolButton(p);
       button->setText(c);
       return button;
     }},
    {3, [](QWidget* p, const QString& c) { return new QPushButton(c, p); }},
    {2, [](QWidget* p, const QString& c) { return new QCheckBox(c, p); }},
    {8, [](QWidget* p, const QString& c) { return new QLineEdit(c, p); }},
    {2, [](QWidget* p, const QString& c) {
       auto* combo = new QComboBox(p);
       combo->setEditable(true);
       combo->setEditText(c);
       return combo;
     }},
    {1, [](QWidget* p, const QString&) { return new QListWidget(p); }},
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const bool rich = QApplication::arguments().contains(QStringLiteral("--rich"));
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.setFixedSize(562, 329);
  // A grid of cells, so that every control is in sight and gets painted.
  int index = 0;
  for (const ControlKind& kind : rich ? std::span<const ControlKind>(kRich) : std::span<const ControlKind>(kPlain)) {
    for (int i = 0; i < kind.count; ++i, ++index) {
      QWidget* control = kind.create(&window, QStringLiteral("Control %1").arg(index));
      control->setGeometry((index % 6) * 93, (index / 6) * 36, 90, 32);
    }
  }
  cirrolink::ExitWhenShown exitWhenShown(window);
  window.show();
  return app.exec();
}
