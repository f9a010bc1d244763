#include "station/window/form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <cmath>

#include "report/numbers.h"
#include "station/window/form1_layout.h"
#include "station/window/history_window.h"
#include "station/window/interval_validator.h"
#include "station/window/picker_search.h"
#include "station/window/pictures.h"
#include "station/window/tray_capability.h"
#include "station/window/tray_record.h"
#include "station/window/twips.h"
#include "station/window/widget_text.h"
#include "station/window/links_dialog.h"
#include "station/window/note_texts.h"
#include "text/cp1252.h"
#include "weather/catalogue.h"

namespace cirrolink {
namespace {

// How long after the operator's last change Cirro.ini is written.
constexpr int kSaveDelayMs = 1000;

template <typename T>
T* child(QWidget* form, const char* name) {
  T* widget = form->findChild<T*>(QString::fromLatin1(name));
  Q_ASSERT_X(widget, "Form1", name);
  return widget;
}

// Adding the first entry to an editable combo box would replace its text;
// the pickers keep the text they show until the code sets it.
void addEntries(QComboBox* combo, const std::vector<std::string>& entries) {
  const QString shown = combo->currentText();
  for (const std::string& entry : entries) combo->addItem(toWidgetText(entry));
  combo->setEditText(shown);
}

// While the window shows what the station holds, the controls' change
// signals carry nothing new back to it.
class ShowingSettings {
 public:
  explicit ShowingSettings(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~ShowingSettings() { flag_ = was_; }

 private:
  bool& flag_;
  bool was_;
};

int uissMouseCode(QSystemTrayIcon::ActivationReason reason) {
  switch (reason) {
    case QSystemTrayIcon::DoubleClick: return kLeftButtonDoubleClick;
    case QSystemTrayIcon::Trigger: return kLeftButtonUp;
    case QSystemTrayIcon::Context: return kRightButtonUp;
    case QSystemTrayIcon::MiddleClick: return kMiddleButtonUp;
    case QSystemTrayIcon::Unknown: break;
  }
  return kTrayCallbackMessage;
}

}  // namespace

Form1::Form1(StationConfig config, QWidget* parent)
    : QWidget(parent), config_(std::move(config)), station_(new Station(config_, this)) {
  setWindowTitle(toWidgetText(BeaconSchedule::titleFor(0)));
  setWindowIcon(pictureIcon(Picture::Window));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(twipsToPixels(kForm1WidthTwips), twipsToPixels(kForm1HeightTwips));
  // The placements fit the window's own small font; where it is missing Qt
  // picks the nearest one it has.
  setFont(windowFont(false));
  buildForm1Controls(this);

  Label1 = child<QLabel>(this, "Label1");
  Label2 = child<QLabel>(this, "Label2");
  Label4 = child<QLabel>(this, "Label4");
  Label8 = child<QLabel>(this, "Label8");
  Label10 = child<QLabel>(this, "Label10");
  Label12 = child<QLabel>(this, "Label12");
  Label13 = child<QLabel>(this, "Label13");
  Label16 = child<QLabel>(this, "Label16");
  Frame5 = child<QGroupBox>(this, "Frame5");
  Frame9 = child<QGroupBox>(this, "Frame9");
  Combo1 = child<QComboBox>(this, "Combo1");
  Combo2 = child<QComboBox>(this, "Combo2");
  Check1 = child<QCheckBox>(this, "Check1");
  Text1 = child<QLineEdit>(this, "Text1");
  Text2 = child<QLineEdit>(this, "Text2");
  Text3 = child<QLineEdit>(this, "Text3");
  Text4 = child<QLineEdit>(this, "Text4");
  Text5 = child<QLineEdit>(this, "Text5");
  Text6 = child<QLineEdit>(this, "Text6");
  Text7 = child<QLineEdit>(this, "Text7");
  Text8 = child<QLineEdit>(this, "Text8");
  List1 = child<QListWidget>(this, "List1");
  Command1 = child<QToolButton>(this, "Command1");
  Command2 = child<QToolButton>(this, "Command2");
  Command3 = child<QToolButton>(this, "Command3");
  Command6 = child<QToolButton>(this, "Command6");
  Command7 = child<QToolButton>(this, "Command7");
  Command8 = child<QPushButton>(this, "Command8");
  Command9 = child<QPushButton>(this, "Command9");
  Command10 = child<QPushButton>(this, "Command10");
  failureCause_ = child<QLabel>(this, "failureCause");
  showUnits();

  // Problems the operator should know of but that stop nothing: a missing
  // catalogue or UISS, a save that failed. Small, top right, out of the way.
  statusLabel_ = new QLabel(this);
  statusLabel_->setObjectName(QStringLiteral("statusNote"));
  statusLabel_->setTextFormat(Qt::PlainText);
  statusLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Two short lines above the frames; a click shows every note whole.
  statusLabel_->setGeometry(twipsToPixels(4680), twipsToPixels(30), twipsToPixels(3615), twipsToPixels(450));
  statusLabel_->setCursor(Qt::PointingHandCursor);
  statusLabel_->installEventFilter(this);
  QFont small = statusLabel_->font();
  small.setPointSizeF(small.pointSizeF() * 0.9);
  statusLabel_->setFont(small);
  statusLabel_->hide();

  Timer4 = new QTimer(this);
  Timer4->setObjectName(QStringLiteral("Timer4"));
  Timer4->setInterval(std::max(1, static_cast<int>(std::lround(250 * config_.timerScale))));
  connect(Timer4, &QTimer::timeout, this, &Form1::Timer4_Timer);

  // Many notes may change at once (start-up, a reload): one repaint.
  connect(station_, &Station::statusChanged, this, [this] {
    if (notesPending_) return;
    notesPending_ = true;
    QTimer::singleShot(0, this, [this] {
      notesPending_ = false;
      showNotes();
    });
  });
  connect(station_, &Station::titleChanged, this,
          [this](const std::string& title) { setWindowTitle(toWidgetText(title)); });
  connect(station_, &Station::cycleStarted, this, &Form1::showCycleStart);
  connect(station_, &Station::cycleEnded, this, &Form1::showCycle);
  connect(child<QPushButton>(this, "linksButton"), &QPushButton::clicked, this,
          [this] { showLinksDialog(station_->dispatch(), this, [this] { return station_->cityPosition(); }); });
  connect(child<QPushButton>(this, "historyButton"), &QPushButton::clicked, this, [this] {
    showHistoryWindow(*station_, config_.chooseSaveFile, config_.makeHistoryPlot, this);
  });
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(this);
    addLinksMenuEntry(menu, station_->dispatch(), this, [this] { return station_->cityPosition(); });
    addHistoryMenuEntry(menu, *station_, config_.chooseSaveFile, config_.makeHistoryPlot, this);
    menu.exec(mapToGlobal(at));
  });

  connect(Command1, &QToolButton::clicked, this, &Form1::Command1_Click);
  connect(Command2, &QToolButton::clicked, this, &Form1::Command2_Click);
  connect(Command3, &QToolButton::clicked, this, &Form1::Command3_Click);
  connect(Command6, &QToolButton::clicked, this, &Form1::Command6_Click);
  connect(Command7, &QToolButton::clicked, this, &Form1::Command7_Click);
  connect(Command8, &QPushButton::clicked, this, &Form1::Command8_Click);
  connect(Command9, &QPushButton::clicked, this, &Form1::Command9_Click);
  connect(Command10, &QPushButton::clicked, this, &Form1::Command10_Click);
  connect(Check1, &QCheckBox::stateChanged, this, [this] {
    // The third state is only ever set from the settings file; a click
    // from there on goes between checked and unchecked.
    if (Check1->checkState() != Qt::PartiallyChecked) Check1->setTristate(false);
    if (!showingSettings_) Check1_Click();
  });
  connect(Combo2, &QComboBox::activated, this, &Form1::Combo2_Click);
  // The city is the station's only when one is picked (an entry chosen, or
  // Enter taking the first match): typed text is never a city, not even
  // for a save on Exit. The station never reads a control.
  connect(Combo1, &QComboBox::activated, this, [this](int index) {
    if (showingSettings_ || index < 0) return;
    station_->setCity(fromWidgetText(Combo1->itemText(index)));
    saveSoon();
  });
  // The country likewise is the station's only when picked (Combo2_Click).
  // What the operator types in the other boxes is the station's at once;
  // what the window itself puts there came from the station.
  connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (showingSettings_) return;
    station_->setInterval(fromWidgetText(text));
    saveSoon();
  });
  connect(Text2, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (showingSettings_) return;
    station_->setUnproto(fromWidgetText(text));
    saveSoon();
  });
  // A change reaches Cirro.ini a moment after the operator stops typing,
  // so that a power cut loses no more than that moment.
  saveTimer_ = new QTimer(this);
  saveTimer_->setObjectName(QStringLiteral("saveTimer"));
  saveTimer_->setSingleShot(true);
  saveTimer_->setInterval(std::max(1, static_cast<int>(std::lround(kSaveDelayMs * config_.timerScale))));
  connect(saveTimer_, &QTimer::timeout, this, &Form1::saveChanges);
  intervalValidator_ = new IntervalValidator(Text1);
  Text1->setValidator(intervalValidator_);
  Text1->installEventFilter(this);
  Text2->installEventFilter(this);

  // The start-up delay counts from the window's creation.
  station_->startSchedule();
}

Form1::~Form1() {
  ending_ = true;
  station_->stop();
}

void Form1::showNotes() {
  // The links' last results follow the notes; they change with every frame.
  QStringList shown;
  for (const StationNote& note : station_->notes()) shown << noteText(note);
  // The dispatch is asked only once there are lines: never before the
  // first paint.
  for (const std::string& line : station_->linkLines()) {
    shown << linkLineText(line, station_->dispatch().lastOutcome());
  }
  const QString all = shown.join(QStringLiteral(" · "));
  statusLabel_->setText(fitLines(all, statusLabel_->fontMetrics(), statusLabel_->width(), kStatusLines));
  statusLabel_->setToolTip(tr("Click for the whole notes"));
  statusLabel_->setVisible(!shown.isEmpty());
}

void Form1::showNotesWhole() {
  QStringList whole;
  for (const StationNote& note : station_->notes()) {
    whole << (note.detail.empty() ? noteText(note) : noteText(note) + QStringLiteral("\n") + noteDetail(note));
  }
  for (const std::string& line : station_->linkLines()) {
    whole << linkLineText(line, station_->dispatch().lastOutcome());
  }
  if (whole.isEmpty()) return;
  QMessageBox box(QMessageBox::Information, tr("Cirrolink notes"), whole.join(QStringLiteral("\n\n")),
                  QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("notesWhole"));
  box.exec();
}

QString Form1::statusNote() const {
  QStringList problems;
  for (const std::string& problem : station_->problems()) problems << toWidgetText(problem);
  return problems.join(QLatin1Char('\n'));
}

// ---------------------------------------------------------------- start-up

void Form1::Form_Load() {
  station_->load();
  const ShowingSettings showing(showingSettings_);
  fillCountryPicker(station_->countries());
  // Start-up keeps the city the settings file restored.
  fillCityPicker(station_->cities(), false);
  showSettings();
  showNotes();
  Command3->setFocus();
}

void Form1::finishStartUp() {
  if (startUpFinished_) return;
  startUpFinished_ = true;
  station_->connectLinks();
  const UissDiscovery& uiss = station_->uiss();
  Label12->setText(toWidgetText(uiss.version));
  Label13->setText(toWidgetText(uiss.callSign));
  baliza_Wx = station_->uissPosition();
  // Both pickers take typing: "cordoba" finds "Córdoba"; Enter takes the
  // first entry that holds the text, and text that names none is refused,
  // the last pick, which is the station's, shown again.
  attachPickerSearch(Combo1, [this](const QString& typed) {
    refusePick(Combo1, toWidgetText(station_->settings().city),
               tr("No city holds \"%1\": pick one from the list").arg(typed));
  });
  attachPickerSearch(Combo2, [this](const QString& typed) {
    refusePick(Combo2, toWidgetText(station_->settings().country),
               tr("No country holds \"%1\": pick one from the list").arg(typed));
  });
  showNotes();
}

void Form1::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // What the first picture does not need waits until it is painted.
  if (!startUpFinished_ && !startUpScheduled_) {
    startUpScheduled_ = true;
    QTimer::singleShot(0, this, &Form1::finishStartUp);
  }
}

void Form1::fillCountryPicker(const CountryList& list) {
  addEntries(Combo2, list.countries);
  if (list.shownCountry) Combo2->setEditText(toWidgetText(*list.shownCountry));
}

void Form1::fillCityPicker(const CityList& list, bool showFirst) {
  QString shown = Combo1->currentText();
  if (showFirst) shown = list.cities.empty() ? QString() : toWidgetText(list.cities.front());
  Combo1->clear();
  addEntries(Combo1, list.cities);
  Combo1->setEditText(shown);
}

// ---------------------------------------------------------------- settings

Beaconing Form1::check1Value() const {
  switch (Check1->checkState()) {
    case Qt::Unchecked: return Beaconing::Off;
    case Qt::Checked: return Beaconing::On;
    case Qt::PartiallyChecked: return Beaconing::Undetermined;
  }
  return Beaconing::Off;
}

void Form1::showSettings() {
  const StationSettings& s = station_->settings();
  const ShowingSettings showing(showingSettings_);
  Label2->setText(toWidgetText(s.path));
  showInterval(s.every);
  Combo1->setEditText(toWidgetText(s.city));
  Combo2->setEditText(toWidgetText(s.country));
  Text2->setText(toWidgetText(s.unproto));
  units_ = station_->units();
  showUnits();
  static constexpr Qt::CheckState kStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
  if (s.beaconing == Beaconing::Undetermined) Check1->setTristate(true);
  Check1->setCheckState(kStates[static_cast<int>(s.beaconing)]);
}

bool Form1::SaveSettings() { return station_->saveSettings(); }

// ---------------------------------------------------------------- schedule

void Form1::Command2_Click() { RunWeatherCycle(); }

void Form1::Check1_Click() {
  station_->setBeaconing(check1Value());
  saveSoon();
}

void Form1::saveSoon() {
  if (!ending_) saveTimer_->start();
}

void Form1::saveChanges() { SaveSettings(); }

void Form1::refusePick(QComboBox* picker, const QString& picked, const QString& note) {
  picker->setEditText(picked);
  picker->lineEdit()->selectAll();
  QToolTip::showText(picker->mapToGlobal(QPoint(0, picker->height())), note, picker);
  refusalNote_ = note;
}

void Form1::Timer4_Timer() {
  const bool show = Label8->isHidden();
  Label8->setVisible(show);
  Label1->setVisible(show);
}

void Form1::Text1_LostFocus() {
  const ShowingSettings showing(showingSettings_);
  showInterval(station_->commitInterval());
}

void Form1::showInterval(const std::string& text) {
  intervalValidator_->hold(text);
  Text1->setText(toWidgetText(text));
}

void Form1::Text2_LostFocus() {
  const ShowingSettings showing(showingSettings_);
  Text2->setText(toWidgetText(station_->commitUnproto()));
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == statusLabel_ && event->type() == QEvent::MouseButtonRelease) {
    showNotesWhole();
    return true;
  }
  if (event->type() == QEvent::FocusOut && !ending_) {
    // Focus leaving with the whole window (another program, a menu) is no
    // move to another control.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      if (watched == Text1) Text1_LostFocus();
      if (watched == Text2) Text2_LostFocus();
    }
  }
  return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- tray and window commands

void Form1::Command1_Click() {
  trayTip_ = trayTipField(fromWidgetText(windowTitle()));
  const bool trayAvailable = config_.trayAvailable.value_or(QSystemTrayIcon::isSystemTrayAvailable());
  if (!trayAvailable) {
    // Without a notification area a hidden window could not come back: it
    // stays on the task bar instead.
    showMinimized();
    return;
  }
  if (!tray_) {
    tray_ = new QSystemTrayIcon(windowIcon(), this);
    tray_->setObjectName(QStringLiteral("trayIcon"));
    tray_->setContextMenu(makeTrayMenu());
    const bool doubleClickReported = config_.trayReportsDoubleClick.value_or(trayReportsDoubleClicks());
    connect(tray_, &QSystemTrayIcon::activated, this, [this, doubleClickReported](QSystemTrayIcon::ActivationReason reason) {
      // Where no double click ever arrives, the single click is the way back.
      if (reason == QSystemTrayIcon::Trigger && !doubleClickReported) {
        restoreFromTray();
        return;
      }
      // The icon's callback arrives as a mouse message whose horizontal
      // position, in twips, carries the mouse event code.
      Form_MouseMove(0, 0, double(uissMouseCode(reason)) * kTwipsPerPixel, 0);
    });
  }
  tray_->setToolTip(toWidgetText(visibleTrayTip(trayTip_)));
  tray_->show();
  hide();
}

QMenu* Form1::makeTrayMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("trayMenu"));
  menu->addAction(tr("&Restore"), this, &Form1::restoreFromTray);
  // A click on a disabled button does nothing, so the entries follow the
  // buttons: no data while a cycle runs, no Force Tx before a frame.
  QAction* getData = menu->addAction(tr("&Get Data"), Command2, &QToolButton::click);
  QAction* forceTx = menu->addAction(tr("Force &Tx"), Command6, &QToolButton::click);
  addLinksMenuEntry(*menu, station_->dispatch(), this, [this] { return station_->cityPosition(); });
  addHistoryMenuEntry(*menu, *station_, config_.chooseSaveFile, config_.makeHistoryPlot, this);
  menu->addSeparator();
  menu->addAction(tr("E&xit"), this, &Form1::Command7_Click);
  connect(menu, &QMenu::aboutToShow, this, [this, getData, forceTx] {
    getData->setEnabled(Command2->isEnabled());
    forceTx->setEnabled(Command6->isEnabled());
  });
  return menu;
}

void Form1::Form_MouseMove(int /*button*/, int /*shift*/, double x, double /*y*/) {
  if (trayMouseCode(x, kTwipsPerPixel) == kLeftButtonDoubleClick) restoreFromTray();
}

void Form1::restoreFromTray() {
  show();
  if (tray_) tray_->hide();
  setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
  showNormal();
}

void Form1::Command7_Click() {
  SaveSettings();
  endProgram();
}

void Form1::closeEvent(QCloseEvent* event) {
  // Closing the window any other way ends the program without saving.
  if (!ending_) endProgram();
  event->accept();
}

void Form1::endProgram() {
  // At once: no timer fires again, a running cycle is dropped and an armed
  // transmission does not happen.
  ending_ = true;
  Timer4->stop();
  saveTimer_->stop();
  station_->stop();
  if (tray_) tray_->hide();
  if (config_.quit) config_.quit();
  else QCoreApplication::exit(0);
}

void Form1::Command3_Click() {
  const QString preset = Label2->text();
  std::optional<QString> chosen;
  if (config_.chooseSaveFile) {
    chosen = config_.chooseSaveFile(preset);
  } else {
    const QString name = QFileDialog::getSaveFileName(this, tr("Guardar en"), preset);
    if (!name.isEmpty()) chosen = name;
  }
  if (chosen) {
    Label2->setText(*chosen);
    station_->setSavePath(fromWidgetText(*chosen));
  }
  SaveSettings();
}

void Form1::Combo2_Click() {
  // A picked country shows its first city.
  const ShowingSettings showing(showingSettings_);
  fillCityPicker(station_->pickCountry(fromWidgetText(Combo2->currentText())), true);
  saveSoon();
}

void Form1::Command6_Click() { station_->forceTx(); }

// ---------------------------------------------------------------- unit buttons

// Each unit button, the unit it shows and the box whose reading it switches.
struct Form1::UnitButton {
  UnitRow row;
  QPushButton* Form1::*button;
  QLineEdit* Form1::*box;
};

const Form1::UnitButton Form1::kUnitButtons[] = {
    {UnitRow::Temperature, &Form1::Command8, &Form1::Text5},
    {UnitRow::WindSpeed, &Form1::Command9, &Form1::Text3},
    {UnitRow::Visibility, &Form1::Command10, &Form1::Text8},
};

void Form1::showUnits() {
  for (const UnitButton& b : kUnitButtons) {
    (this->*b.button)->setText(toWidgetText(panelSymbol(units_.of(b.row))));
  }
}

void Form1::clickUnitButton(UnitRow row) {
  for (const UnitButton& b : kUnitButtons) {
    if (b.row != row) continue;
    const std::optional<UnitClick> click =
        cirrolink::clickUnitButton(row, units_.of(row), fromWidgetText((this->*b.box)->text()), readings);
    if (!click) return;
    units_.set(row, click->unit);
    (this->*b.button)->setText(toWidgetText(panelSymbol(click->unit)));
    (this->*b.box)->setText(toWidgetText(click->text));
    station_->setUnits(units_);
    saveSoon();
  }
}

void Form1::Command8_Click() { clickUnitButton(UnitRow::Temperature); }
void Form1::Command9_Click() { clickUnitButton(UnitRow::WindSpeed); }
void Form1::Command10_Click() { clickUnitButton(UnitRow::Visibility); }

// ---------------------------------------------------------------- weather cycle

void Form1::RunWeatherCycle(std::function<void()> then) {
  if (ending_) {
    if (then) then();
    return;
  }
  station_->runCycle(std::move(then));
}

void Form1::showCycleStart(const CycleStart& start) {
  // The cycle is for the picked country and city: text typed over them and
  // never picked gives way to them.
  const auto showPicked = [](QComboBox* picker, const std::string& picked) {
    if (picker->currentText() != toWidgetText(picked)) picker->setEditText(toWidgetText(picked));
  };
  showPicked(Combo1, station_->settings().city);
  showPicked(Combo2, station_->settings().country);
  lockWindow();
  clearReadings();
  Frame5->setTitle(toWidgetText(start.conditionsCaption));
  if (start.address) Label10->setText(toWidgetText(*start.address));
  if (start.site) {
    List1->clear();
    showFrame("");
    Label1->setText(toWidgetText(*start.site));
  }
}

void Form1::showCycle(const CycleResult& result) {
  if (result.report) {
    for (const std::string& line : result.report->conditions) List1->addItem(toWidgetText(line));
    showReadings(result.report->panel, result.report->stored);
  }
  const auto showWind = [this](const WindBoxes& wind) {
    Text4->setText(toWidgetText(wind.degrees));
    Label16->setText(toWidgetText(wind.compassLabel));
  };
  switch (result.outcome) {
    case CycleResult::Outcome::Frame:
      showWind(result.report->wind);
      showFrame(result.shown);
      Frame9->setTitle(tr("%1 weather data").arg(toWidgetText(result.city)));
      Command6->setEnabled(true);
      break;
    case CycleResult::Outcome::TooOld:
      // The panel shows the old observation; the frame label says its age.
      showWind(result.report->wind);
      Label4->setText(stationText(result.shown));
      Command6->setEnabled(false);
      break;
    case CycleResult::Outcome::NoWind:
      // No wind reading: no frame this time, and no failure.
      break;
    case CycleResult::Outcome::NoInfo:
      List1->clear();
      [[fallthrough]];
    case CycleResult::Outcome::TimedOut:
      Label4->setText(stationText(result.shown));
      failureCause_->setText(tr("Cause: %1").arg(stationText(result.reason)));
      placeUnderText(failureCause_, Label4);
      failureCause_->setVisible(!result.reason.empty());
      Command6->setEnabled(false);
      break;
  }
  unlockWindow();
  emit cycleEnded(result);
}

void Form1::lockWindow() {
  for (QWidget* control : std::initializer_list<QWidget*>{Command2, Combo1, Combo2, Text1, Check1}) {
    control->setEnabled(false);
  }
  Label1->show();
  Label8->show();
  Timer4->start();
}

void Form1::clearReadings() {
  failureCause_->hide();
  for (QLineEdit* box : {Text3, Text4, Text5, Text6, Text7, Text8}) box->clear();
  Frame9->setTitle(QString());
  Label16->clear();
}

void Form1::showFrame(const std::string& text) { Label4->setText(toWidgetText(text)); }

void Form1::showReadings(const PanelTexts& panel, const StoredReadings& stored) {
  readings = stored;
  // Each readings box and the reading it shows.
  const std::pair<const std::optional<std::string>&, QLineEdit*> boxes[] = {
      {panel.windSpeed, Text3}, {panel.temperature, Text5}, {panel.humidity, Text7},
      {panel.pressure, Text6},  {panel.visibility, Text8},
  };
  for (const auto& [text, box] : boxes) {
    if (text) box->setText(toWidgetText(*text));
  }
}

void Form1::unlockWindow() {
  Command2->setEnabled(true);
  Label1->hide();
  Label8->hide();
  for (QWidget* control : std::initializer_list<QWidget*>{Combo1, Combo2, Text1, Check1}) {
    control->setEnabled(true);
  }
  Timer4->stop();
}

}  // namespace cirrolink
