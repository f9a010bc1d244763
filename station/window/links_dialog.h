#pragma once
// The small dialog that edits the links file: UISS on or off, the call
// sign, the KISS TNC and the APRS-IS server with its passcode.

#include <QDialog>

#include "station/core/links_file.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;

namespace cirrolink {

class FrameDispatch;

class LinksDialog : public QDialog {
  Q_OBJECT
 public:
  LinksDialog(FrameDispatch& links, QWidget* parent = nullptr);

  // Checks what is typed and saves it; false (and the dialog stays) with
  // the reason shown when a value is wrong or the file cannot be written.
  bool save();

 private:
  std::optional<LinkSettings> typedSettings(std::string* problem) const;

  FrameDispatch& links_;
  QCheckBox* uiss_;
  QLineEdit* callSign_;
  QCheckBox* kiss_;
  QLineEdit* kissServer_;
  QCheckBox* aprsIs_;
  QLineEdit* aprsIsServer_;
  QLineEdit* passcode_;
  QLabel* problem_;
};

// Opens the dialog, modal over `parent`.
void showLinksDialog(FrameDispatch& links, QWidget* parent);

// Adds "Links…" to a menu (the window's, the tray icon's); it opens the
// links dialog over `parent`.
void addLinksMenuEntry(QMenu& menu, FrameDispatch& links, QWidget* parent);

}  // namespace cirrolink
