// The floor the station's start-up is measured against: a bare Qt window of
// the station window's size holding as many controls of each kind, with the
// default font, no pictures, no files and no registry. It ends once it has
// been painted, as the station does with --exit-when-shown.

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

#include "station/window/exit_when_shown.h"

namespace {

struct ControlKind {
  int count;
  std::function<QWidget*(QWidget* parent, const QString& caption)> create;
};

// As many of each kind as the station window holds.
const ControlKind kKinds[] = {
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
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.setFixedSize(562, 329);
  // A grid of cells, so that every control is in sight and gets painted.
  int index = 0;
  for (const ControlKind& kind : kKinds) {
    for (int i = 0; i < kind.count; ++i, ++index) {
      QWidget* control = kind.create(&window, QStringLiteral("Control %1").arg(index));
      control->setGeometry((index % 6) * 93, (index / 6) * 36, 90, 32);
    }
  }
  cirrolink::ExitWhenShown exitWhenShown(window);
  window.show();
  return app.exec();
}
