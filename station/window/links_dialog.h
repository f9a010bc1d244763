#pragma once
// The dialog that edits the links file: one group per link (UISS, the KISS
// TNC, APRS-IS), each with its newest frame's result, and one for the
// station itself (call sign, position, wxnow.txt file).

#include <QDialog>

#include <functional>
#include <optional>

#include "station/core/links_file.h"
#include "weather/geo_position.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace cirrolink {

class FrameDispatch;

// The picked city's place, when there is one.
using CityPosition = std::function<std::optional<GeoPosition>()>;

class LinksDialog : public QDialog {
  Q_OBJECT
 public:
  LinksDialog(FrameDispatch& links, CityPosition cityPosition = {}, QWidget* parent = nullptr);

  // Checks what is typed and saves it; false (and the dialog stays) with
  // the reason shown when a value is wrong or the file cannot be written.
  bool save();

 private:
  std::optional<LinkSettings> typedSettings(QString* problem) const;
  void showLastResults();
  void useCityPosition();
  void showProblem(const QString& problem);

  FrameDispatch& links_;
  CityPosition cityPosition_;
  QCheckBox* uiss_;
  QCheckBox* kiss_;
  QLineEdit* kissServer_;
  QCheckBox* aprsIs_;
  QLineEdit* aprsIsServer_;
  QLineEdit* passcode_;
  QLineEdit* callSign_;
  QLineEdit* latitude_;
  QLineEdit* longitude_;
  QPushButton* useCity_;
  QLineEdit* wxNowFile_;
  QLabel* uissResult_;
  QLabel* kissResult_;
  QLabel* aprsIsResult_;
  QLabel* problem_;
  QPushButton* save_;
};

// Opens the dialog, modal over `parent`.
void showLinksDialog(FrameDispatch& links, QWidget* parent, CityPosition cityPosition = {});

// Adds "Links…" to a menu (the window's, the tray icon's); it opens the
// links dialog over `parent`.
void addLinksMenuEntry(QMenu& menu, FrameDispatch& links, QWidget* parent, CityPosition cityPosition = {});

}  // namespace cirrolink
