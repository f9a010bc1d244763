#pragma once
// The small dialog that edits the links file: UISS on or off, the call
// sign, the KISS TNC and the APRS-IS server with its passcode.

#include <QDialog>

#include "station/links_file.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace cirrolink {

class LinkDispatch;

class LinksDialog : public QDialog {
  Q_OBJECT
 public:
  LinksDialog(LinkDispatch& links, QWidget* parent = nullptr);

  // Checks what is typed and saves it; false (and the dialog stays) with
  // the reason shown when a value is wrong or the file cannot be written.
  bool save();

 private:
  std::optional<LinkSettings> typedSettings(std::string* problem) const;

  LinkDispatch& links_;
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
void showLinksDialog(LinkDispatch& links, QWidget* parent);

}  // namespace cirrolink
