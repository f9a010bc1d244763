/*
 * Draws the tape on a child widget and converts between Qt's pixels and the twips in which the
 * layout and drawing are done. Construction fixes the labels and the control scale once. After
 * that, each resize recomputes the child's rectangle from that same scale, and each paint reads
 * the stored rectangle, heading and labels. The child paints through a callback into the control,
 * so all state stays in one State object.
 */
#include "headingtape/ctl_heading_tape.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <functional>
#include <utility>

#include "headingtape/heading_labels.h"
#include "headingtape/qpainter_surface.h"
#include "headingtape/tape_drawing.h"
#include "headingtape/tape_layout.h"

namespace cirrolink {
namespace {

constexpr double kDesignWidthTwips = 3000;
// With 3000 x 495 twips and 96 dpi, a pixel is 15 twips and the size hint is 200 x 33 pixels.
constexpr double kDesignHeightTwips = 495;
const QColor kPictureBackground{255, 255, 255};

// Picture1: a plain surface that hands its paint event to the control.
class PictureBox final : public QWidget {
 public:
  using PaintHandler = std::function<void(QPainter&)>;

  PictureBox(QWidget* parent, PaintHandler onPaint) : QWidget(parent), onPaint_(std::move(onPaint)) {
    // Every paint clears the whole surface first, so Qt need not.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    onPaint_(painter);
  }

 private:
  PaintHandler onPaint_;
};

int pixelsFor(double twips, double twipsPerPixel) { return qRound(twips / twipsPerPixel); }

}  // namespace
}  // namespace cirrolink

using namespace cirrolink;

struct ctlHeadingTape::State {
  qint16 heading = 0;
  HeadingLabels labels;
  ControlScale scale;
  TwipsRect pictureTwips;
  QWidget* picture = nullptr;
};

// The order matters: the initial scale is taken from height(), so the resize comes first, and
// layoutPicture moves the child, so the child must exist before UserControl_Initialize runs.
ctlHeadingTape::ctlHeadingTape(QWidget* parent) : QWidget(parent), state_(std::make_unique<State>()) {
  setAutoFillBackground(true);
  resize(sizeHint());
  state_->picture = new PictureBox(this, [this](QPainter& painter) { Picture1_Paint(painter); });
  state_->picture->setObjectName(QStringLiteral("Picture1"));
  QPalette palette = state_->picture->palette();
  palette.setColor(QPalette::Window, kPictureBackground);
  state_->picture->setPalette(palette);
  UserControl_Initialize();
}

// Defined here because unique_ptr can only delete State where the type is complete.
ctlHeadingTape::~ctlHeadingTape() = default;

qint16 ctlHeadingTape::cHeading() const { return state_->heading; }

void ctlHeadingTape::setCHeading(qint16 heading) {
  // Stored before the signal, so a slot that reads cHeading already gets the new value.
  state_->heading = heading;
  emit cHeadingChanged(heading);
  state_->picture->repaint();
}

QSize ctlHeadingTape::sizeHint() const {
  const TwipsPerPixel scale = twipsPerPixelOf(*this);
  return {pixelsFor(kDesignWidthTwips, scale.x), pixelsFor(kDesignHeightTwips, scale.y)};
}

void ctlHeadingTape::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  UserControl_Resize();
}

void ctlHeadingTape::UserControl_Initialize() {
  state_->labels = makeHeadingLabels();
  state_->scale = initialControlScale(height() * twipsPerPixelOf(*this).y);
  layoutPicture();
}

void ctlHeadingTape::UserControl_Resize() {
  layoutPicture();
  emit Resize();
}

void ctlHeadingTape::layoutPicture() {
  const TwipsPerPixel scale = twipsPerPixelOf(*this);
  // The twips rectangle is kept unrounded for Picture1_Paint; only the child's geometry is rounded
  // to whole pixels.
  state_->pictureTwips = pictureLayout(width() * scale.x, height() * scale.y, state_->scale);
  const TwipsRect& rect = state_->pictureTwips;
  state_->picture->setGeometry(pixelsFor(rect.left, scale.x), pixelsFor(rect.top, scale.y),
                               pixelsFor(rect.width, scale.x), pixelsFor(rect.height, scale.y));
}

void ctlHeadingTape::Picture1_Paint(QPainter& painter) {
  const TwipsRect& rect = state_->pictureTwips;
  QPainterSurface surface(painter, {rect.width, rect.height}, twipsPerPixelOf(*state_->picture),
                          state_->picture->palette().color(QPalette::Window));
  drawHeadingTape(surface, state_->heading, state_->labels);
}
