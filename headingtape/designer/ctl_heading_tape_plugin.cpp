/*
 * Describes the control to a form designer and creates instances on request. The strings must
 * agree with each other: the class in domXml is the one name() reports, and includeFile names the
 * header that declares it.
 */
#include "headingtape/designer/ctl_heading_tape_plugin.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include "headingtape/ctl_heading_tape.h"

namespace cirrolink {
namespace {

// The toolbox picture: the control itself, drawn small.
QIcon tapeIcon() {
  // A temporary control is rendered without ever being shown, which still needs a running
  // QApplication. At 96 dpi its 200 x 33 pixels shrink to about 32 x 5, since the aspect ratio is
  // kept.
  ctlHeadingTape tape;
  QPixmap pixmap(tape.sizeHint());
  tape.render(&pixmap);
  return QIcon(pixmap.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

CtlHeadingTapePlugin::CtlHeadingTapePlugin(QObject* parent) : QObject(parent) {}

QString CtlHeadingTapePlugin::name() const { return QStringLiteral("ctlHeadingTape"); }

QString CtlHeadingTapePlugin::group() const { return QStringLiteral("Cirrolink"); }

QString CtlHeadingTapePlugin::toolTip() const { return QStringLiteral("Heading tape"); }

QString CtlHeadingTapePlugin::whatsThis() const {
  return QStringLiteral("A horizontal compass tape for the heading set in cHeading.");
}

QString CtlHeadingTapePlugin::includeFile() const {
  return QStringLiteral("headingtape/ctl_heading_tape.h");
}

QIcon CtlHeadingTapePlugin::icon() const { return tapeIcon(); }

bool CtlHeadingTapePlugin::isContainer() const { return false; }

// The parent owns the new control, as usual for Qt widgets.
QWidget* CtlHeadingTapePlugin::createWidget(QWidget* parent) { return new ctlHeadingTape(parent); }

bool CtlHeadingTapePlugin::isInitialized() const { return initialized_; }

// Nothing is needed from the form editor, so only the flag changes.
void CtlHeadingTapePlugin::initialize(QDesignerFormEditorInterface*) { initialized_ = true; }

QString CtlHeadingTapePlugin::domXml() const {
  return QStringLiteral(
      "<ui language=\"c++\">\n"
      " <widget class=\"ctlHeadingTape\" name=\"ctlHeadingTape1\"/>\n"
      "</ui>\n");
}

}  // namespace cirrolink
