/*
 * Builds the dialog that edits the links file and shows how the newest frame fared on each link.
 * The constructor loads the file, fills the fields from it, puts refused values back as they were
 * written, and lists the file's problems. From then on the widgets hold the state: typedSettings()
 * reads them into a LinkSettings, and save() passes that to FrameDispatch, whose answer decides
 * whether the dialog closes. Results travel the other way, from FrameDispatch's statusChanged
 * signal into one label per link. Errors from loading, typing and saving share a single label,
 * filled by showProblem().
 */
#include "station/window/links_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include "station/core/frame_dispatch.h"
#include "station/window/note_texts.h"
#include "station/window/screen_fit.h"
#include "station/window/widget_text.h"
#include "text/cp1252.h"
#include "text/message_text.h"
#include "text/trim.h"

namespace cirrolink {
namespace {

// A field never narrower than the longest of the texts it is meant to show
// whole: its default value and its hint.
void fitTexts(QLineEdit* edit, const QStringList& texts) {
  // Measured in the field's own font. Empty texts measure zero, so callers may pass an unset hint
  // or sample.
  const QFontMetrics metrics(edit->font());
  int widest = 0;
  for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
  // Room for the cursor after the last character, and Qt's own margin of
  // two pixels on either side of the text.
  widest += metrics.averageCharWidth() + 4;
  // The style adds its frame to the inner size it is given, so the margins the field sets itself
  // must be counted in beforehand. Without the frame width in the option, the style would have no
  // line width to add.
  const QMargins text = edit->textMargins();
  const QMargins contents = edit->contentsMargins();
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
  const QSize inner(widest + text.left() + text.right() + contents.left() + contents.right(), metrics.height());
  edit->setMinimumWidth(edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, inner, edit).width());
}

// `hint` shows only while the field is empty. `widestText` is not displayed at all: it just
// reserves width for a value the operator is likely to type.
QLineEdit* lineEdit(QWidget* parent, const char* name, const std::string& text, const QString& hint = {},
                    const QString& widestText = {}) {
  auto* edit = new QLineEdit(toWidgetText(text), parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setPlaceholderText(hint);
  fitTexts(edit, {edit->text(), hint, widestText});
  return edit;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, bool on) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(on);
  return box;
}

// A line of text that keeps its lines as written: a label that wraps
// itself is given too little height when the dialog is at its smallest.
QLabel* note(QWidget* parent, const char* name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

// A link's group: its switch, its fields, then its newest result.
QGroupBox* linkGroup(QWidget* parent, const QString& title, QCheckBox* on, QFormLayout* fields, QLabel* result) {
  // Adding the switch, fields and result to the group's layout makes them children of the group,
  // whatever parent they were created with. `fields` is null for a link that has nothing to set
  // but its switch.
  auto* group = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(on);
  if (fields) layout->addLayout(fields);
  layout->addWidget(result);
  return group;
}

// The newest frame's result on the link of that kind, in the window's
// language.
QString lastResult(const std::optional<FrameOutcome>& outcome, LinkKind kind) {
  // A link listed without a result is still being sent. With no outcome yet, or one that does not
  // list this kind of link, the loop finds nothing and the last line answers.
  if (outcome) {
    for (const LinkOutcome& link : outcome->links) {
      if (link.kind != kind) continue;
      if (!link.result) return LinksDialog::tr("Last frame: sending");
      if (link.result->sent) return LinksDialog::tr("Last frame: sent");
      return LinksDialog::tr("Last frame: %1").arg(stationText(link.result->reason));
    }
  }
  return LinksDialog::tr("Last frame: none yet");
}

// Used below to size the server field, not to fill it.
constexpr const char* kDefaultServer = "rotate.aprs2.net:14580";

}  // namespace

// The order matters towards the end: showProblem() needs the finished layout and the label's place
// in it, so the file's problems are collected first and shown only after everything is laid out.
LinksDialog::LinksDialog(FrameDispatch& links, CityPosition cityPosition, QWidget* parent)
    : QDialog(parent), links_(links), cityPosition_(std::move(cityPosition)) {
  setObjectName(QStringLiteral("linksDialog"));
  setWindowTitle(tr("Links"));
  // The file as it is now, with any value it holds that is wrong, so that
  // the operator mends that value instead of a default taking its place.
  const LinksLoad file = loadLinksFile(links.file());
  // A reference into `file`, which lives until the constructor returns.
  const LinkSettings& s = file.written;

  uiss_ = checkBox(this, "uiss", tr("Hand frames to UISS"), s.uiss);
  kiss_ = checkBox(this, "kiss", tr("Send frames to a KISS TNC over TCP"), s.kiss);
  kissServer_ = lineEdit(this, "kissServer", formatHostPort(s.kissServer), {}, QStringLiteral("192.168.100.200:8001"));
  aprsIs_ = checkBox(this, "aprsIs", tr("Send frames to APRS-IS"), s.aprsIs);
  aprsIsServer_ = lineEdit(this, "aprsIsServer", formatHostPort(s.aprsIsServer), {}, QString::fromLatin1(kDefaultServer));
  // An unset passcode appears as an empty field, and typedSettings() reads an empty field back as
  // unset, so saving without touching it keeps it unset.
  passcode_ = lineEdit(this, "passcode", s.passcode ? std::to_string(*s.passcode) : "",
                       tr("computed from the call sign"));
  // Hides the characters on screen only; text() still returns what was typed.
  passcode_->setEchoMode(QLineEdit::Password);
  callSign_ = lineEdit(this, "callSign", s.callSign, tr("used when UISS gives none, e.g. N0CALL-13"));
  latitude_ = lineEdit(this, "latitude", s.position ? formatDegrees(s.position->latitude) : "",
                       tr("e.g. -32.95"));
  longitude_ = lineEdit(this, "longitude", s.position ? formatDegrees(s.position->longitude) : "",
                        tr("e.g. -60.66"));
  wxNowFile_ = lineEdit(this, "wxNowFile", s.wxNowFile, tr("empty: no file is written"));
  // Ties the file's keys to the fields where a refused value is shown. "Position" has two fields
  // but is listed with the latitude; the split below deals with the longitude.
  const std::pair<std::string_view, QLineEdit*> keyFields[] = {{"Call", callSign_},
                                                               {"KISSServer", kissServer_},
                                                               {"APRSISServer", aprsIsServer_},
                                                               {"Passcode", passcode_},
                                                               {"Position", latitude_}};
  // A refused position is shown whole in the latitude's field, unless it
  // splits plainly into the two.
  for (const RejectedValue& rejected : file.rejected) {
    for (const auto& [key, edit] : keyFields)
      if (rejected.key == key) edit->setText(toWidgetText(rejected.value));
    // Exactly one comma counts as a plain split: "-32.95,-60.66" has it at index 6, giving
    // "-32.95" and "-60.66". "1,2,3" has a second comma, so the whole text stays in the latitude's
    // field, where the loop above has just put it.
    const std::size_t comma = rejected.value.find(',');
    if (rejected.key == "Position" && comma != std::string::npos &&
        rejected.value.find(',', comma + 1) == std::string::npos) {
      latitude_->setText(toWidgetText(rejected.value.substr(0, comma)));
      longitude_->setText(toWidgetText(rejected.value.substr(comma + 1)));
    }
  }

  useCity_ = new QPushButton(tr("Use the city's position"), this);
  useCity_->setObjectName(QStringLiteral("useCityPosition"));
  // Without a source for the city's position the button stays visible but disabled.
  useCity_->setEnabled(static_cast<bool>(cityPosition_));
  connect(useCity_, &QPushButton::clicked, this, &LinksDialog::useCityPosition);
  uissResult_ = note(this, "uissResult");
  kissResult_ = note(this, "kissResult");
  aprsIsResult_ = note(this, "aprsIsResult");
  problem_ = note(this, "problem");
  problem_->setWordWrap(true);  // a file's problems may be long
  problem_->hide();

  // Fields take the width the dialog gives them, whatever the style's habit.
  const auto formLayout = [](QWidget* owner = nullptr) {
    // With an owner the form becomes that widget's layout at once. Without one it is left loose
    // until linkGroup() adds it to a group's layout.
    auto* form = new QFormLayout(owner);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return form;
  };
  auto* kissFields = formLayout();
  kissFields->addRow(tr("TNC (host:port):"), kissServer_);
  auto* aprsIsFields = formLayout();
  aprsIsFields->addRow(tr("Server (host:port):"), aprsIsServer_);
  aprsIsFields->addRow(tr("Passcode:"), passcode_);

  auto* station = new QGroupBox(tr("The station"), this);
  auto* stationFields = formLayout(station);
  stationFields->addRow(tr("Call sign:"), callSign_);
  auto* positionRow = new QHBoxLayout;
  positionRow->addWidget(latitude_, 1);
  positionRow->addWidget(useCity_);
  stationFields->addRow(tr("Latitude:"), positionRow);
  stationFields->addRow(tr("Longitude:"), longitude_);
  const QString positionNote =
      tr("The position should be the station's own place: reports\nwith a position are placed on maps "
         "and filed by CWOP.");
  stationFields->addRow(note(this, "positionNote", positionNote));
  stationFields->addRow(tr("wxnow.txt file:"), wxNowFile_);
  const QString wxNowNote = tr("Other APRS programs beacon the weather from this file,\n"
                               "written after each cycle.");
  stationFields->addRow(note(this, "wxNowNote", wxNowNote));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
  save_ = buttons->button(QDialogButtonBox::Save);
  // A failed save leaves the dialog open with everything typed still in place, so the operator can
  // correct it and try again.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (save()) accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // The groups scroll on a screen too small for them; Save and Cancel
  // stay in sight below.
  auto* content = new QWidget(this);
  auto* groups = new QVBoxLayout(content);
  groups->setContentsMargins(0, 0, 0, 0);
  groups->addWidget(linkGroup(this, QStringLiteral("UISS"), uiss_, nullptr, uissResult_));
  groups->addWidget(linkGroup(this, QStringLiteral("KISS TNC"), kiss_, kissFields, kissResult_));
  groups->addWidget(linkGroup(this, QStringLiteral("APRS-IS"), aprsIs_, aprsIsFields, aprsIsResult_));
  groups->addWidget(station);
  groups->addWidget(problem_);
  groups->addStretch(1);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("linksScroll"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(content);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll, 1);
  layout->addWidget(buttons);

  // What is wrong in the file is said at once; a file its owner protected
  // is shown but never replaced from here.
  QStringList said;
  for (const std::string& problem : file.problems) said << stationText(problem);
  if (file.protection) {
    said << tr("%1: it is kept as it is, and changes here cannot be saved").arg(stationText(*file.protection));
    // Save is the one way from this dialog to the file, so disabling it is what keeps a protected
    // file unchanged. The fields can still be edited.
    save_->setEnabled(false);
  }
  if (!said.isEmpty()) showProblem(said.join(QLatin1Char('\n')));
  // Fills the labels once for a frame sent before the dialog opened; the connection then keeps
  // them current while it is open.
  showLastResults();
  connect(&links_, &FrameDispatch::statusChanged, this, &LinksDialog::showLastResults);
  // The whole of it where the screen has room: no scroll bar then.
  const QSize whole = content->sizeHint() + QSize(scroll->verticalScrollBar()->sizeHint().width(), 0);
  const QMargins margins = layout->contentsMargins();
  fitToScreen(this, QSize(whole.width() + margins.left() + margins.right(),
                          whole.height() + buttons->sizeHint().height() + layout->spacing() + margins.top() +
                              margins.bottom()));
}

void LinksDialog::showLastResults() {
  const auto& outcome = links_.lastOutcome();
  uissResult_->setText(lastResult(outcome, LinkKind::Uiss));
  kissResult_->setText(lastResult(outcome, LinkKind::Kiss));
  aprsIsResult_->setText(lastResult(outcome, LinkKind::AprsIs));
}

void LinksDialog::useCityPosition() {
  // Empty both when there is no source and when the source knows no position. In either case the
  // fields keep what they held.
  const std::optional<GeoPosition> city = cityPosition_ ? cityPosition_() : std::nullopt;
  if (city) {
    // Changes the fields only; nothing reaches the file until Save.
    latitude_->setText(toWidgetText(formatDegrees(city->latitude)));
    longitude_->setText(toWidgetText(formatDegrees(city->longitude)));
  } else {
    showProblem(tr("the picked city has no known position"));
  }
}

void LinksDialog::showProblem(const QString& problem) {
  problem_->setText(problem);
  problem_->show();
  // Tall enough for its lines at the dialog's narrowest, so that they are
  // never cut off at its smallest.
  layout()->activate();
  // A wrapped label needs more height the narrower it is, so the height is worked out for the
  // narrowest width its parent can have. It is set anew for each message.
  const int narrowest = problem_->parentWidget()->minimumSizeHint().width();
  problem_->setMinimumHeight(problem_->heightForWidth(narrowest));
}

// Returns the settings, or nothing with the reason in `problem`, which must not be null. Checks
// stop at the first wrong field, so the operator sees one problem at a time. The widgets are only
// read.
std::optional<LinkSettings> LinksDialog::typedSettings(QString* problem) const {
  const auto typed = [](const QLineEdit* edit) { return std::string(trimSpaces(fromWidgetText(edit->text()))); };
  LinkSettings s;
  s.uiss = uiss_->isChecked();
  s.kiss = kiss_->isChecked();
  s.aprsIs = aprsIs_->isChecked();
  s.callSign = cp1252ToUpper(typed(callSign_));
  // A call sign that was typed is checked in every case. An empty one is checked only if KISS or
  // APRS-IS is on while UISS is off, since UISS may otherwise supply it: with UISS and KISS both
  // on, an empty field passes.
  if (!s.callSign.empty() || ((s.kiss || s.aprsIs) && !s.uiss)) {
    if (const auto wrong = callSignProblem(s.callSign)) {
      *problem = stationText(*wrong);
      return std::nullopt;
    }
  }
  // Both servers are parsed even if their link is switched off, so a malformed address blocks
  // saving either way.
  const std::pair<QLineEdit*, HostPort*> servers[] = {{kissServer_, &s.kissServer}, {aprsIsServer_, &s.aprsIsServer}};
  for (const auto& [edit, target] : servers) {
    const std::string text = typed(edit);
    const auto server = parseHostPort(text);
    if (!server) {
      *problem = tr("\"%1\" is not HOST:PORT (a port from 1 to 65535)").arg(toWidgetText(cutForMessage(text)));
      return std::nullopt;
    }
    *target = *server;
  }
  const std::string code = typed(passcode_);
  // Empty means no passcode of the operator's own. Text that cannot be read as one is refused
  // instead of being taken as unset.
  if (!code.empty()) {
    s.passcode = readPasscode(code);
    if (!s.passcode) {
      *problem = tr("the passcode is not a number from -1 to 32767");
      return std::nullopt;
    }
  }
  const std::string latitude = typed(latitude_);
  const std::string longitude = typed(longitude_);
  // Two empty fields leave the position unset. If just one is filled, both still go to the reader,
  // so half a position is not silently dropped.
  if (!latitude.empty() || !longitude.empty()) {
    const PositionReading read = readTypedPosition(latitude, longitude);
    if (!read.position) {
      *problem = stationText(read.problem);
      return std::nullopt;
    }
    s.position = read.position;
  }
  // Taken as typed apart from the trimming; no check is made here.
  s.wxNowFile = typed(wxNowFile_);
  return s;
}

// True only once the settings have been saved. Otherwise the reason is on show in the dialog,
// whether it came from a field or from the saving itself.
bool LinksDialog::save() {
  QString problem;
  const auto settings = typedSettings(&problem);
  if (!settings) {
    showProblem(problem);
    return false;
  }
  std::string error;
  if (links_.saveSettings(*settings, &error)) return true;
  showProblem(stationText(error));
  return false;
}

// exec() blocks until the dialog is closed, which is why it can live on the stack and `links` can
// be held by reference.
void showLinksDialog(FrameDispatch& links, QWidget* parent, CityPosition cityPosition) {
  LinksDialog dialog(links, std::move(cityPosition), parent);
  dialog.exec();
}

void addLinksMenuEntry(QMenu& menu, FrameDispatch& links, QWidget* parent, CityPosition cityPosition) {
  QAction* entry = menu.addAction(LinksDialog::tr("&Links…"));
  entry->setObjectName(QStringLiteral("linksMenuEntry"));
  // `links` is captured by reference and must outlive the connection, which ends with `parent`.
  // `cityPosition` is copied into the handler and again for each opening, so the entry can be used
  // repeatedly.
  QObject::connect(entry, &QAction::triggered, parent, [&links, parent, cityPosition] {
    showLinksDialog(links, parent, cityPosition);
  });
}

}  // namespace cirrolink
