#pragma once
// ctlHeadingTape: a horizontal compass tape for the heading its host sets.
// The tape is drawn on the child surface "Picture1"; a host reads and
// writes the heading through the property cHeading and hears about resizes
// through the signal Resize.

#include <QWidget>
#include <memory>

#include "headingtape/headingtape_export.h"

class QPainter;

// The class keeps its published name at global scope, so that forms and
// QUiLoader name it "ctlHeadingTape" as hosts know it.
class HEADINGTAPE_EXPORT ctlHeadingTape : public QWidget {
  Q_OBJECT
  // Any 16-bit value is accepted and drawn reduced into one turn. The
  // heading is the host's to keep: a saved form does not carry it.
  Q_PROPERTY(qint16 cHeading READ cHeading WRITE setCHeading NOTIFY cHeadingChanged STORED false)

 public:
  explicit ctlHeadingTape(QWidget* parent = nullptr);
  ~ctlHeadingTape() override;

  qint16 cHeading() const;
  // Notifies and redraws at once on every write, the same value included,
  // so a host can force a repaint by writing the heading again.
  void setCHeading(qint16 heading);

  // 3000 x 495 twips in pixels of the screen the control is on.
  QSize sizeHint() const override;

 signals:
  void cHeadingChanged(qint16 heading);
  // After the surface has been laid out again for a new size.
  void Resize();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct State;

  void UserControl_Initialize();
  void UserControl_Resize();
  void layoutPicture();
  void Picture1_Paint(QPainter& painter);

  std::unique_ptr<State> state_;
};
