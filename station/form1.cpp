/*
 * Runs the station's main window, joining its controls, settings file, timers and tray icon to the
 * weather cycle and the outgoing links. The constructor wires everything and starts the start-up
 * delay; Form_Load then fills the pickers and restores the settings. Timers, the check box and the
 * Get Data button meet in RunWeatherCycle, which copies the controls into a request. The cycle is
 * given this window as its display, and the frame shown there is what goes to UISS and the links.
 * Once ending_ is set, no new cycle starts and focus changes are ignored.
 */
#include "station/form1.h"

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
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>

#include <cmath>

#include "report/aprs_position.h"
#include "report/numbers.h"
#include "station/form1_layout.h"
#include "station/interval_validator.h"
#include "station/pictures.h"
#include "station/tray_capability.h"
#include "station/tray_record.h"
#include "station/twips.h"
#include "station/widget_text.h"
#include "text/cp1252.h"
#include "text/line_reader.h"
#include "text/regular_file.h"
#include "uiss/discovery.h"
#include "uiss/module1.h"
#include "uiss/qt_single_shot_timer.h"
#include "weather/catalogue.h"
#include "weather/site_addresses.h"

namespace cirrolink {
namespace {

constexpr std::string_view kSettingsFileName = "Cirro.ini";
// These beginnings are also keys: replaceNote removes the older note that starts with the same
// text, so no other kind of note may begin with one of them.
const QString kSaveFailedNote = QStringLiteral("Settings not saved: ");
// This one is an ending, not a beginning: LoadSettings puts the protection's own text before it,
// and SaveSettings finds the note again by how it ends.
const QString kSettingsHeldNote = QStringLiteral(": settings are not saved until you change one");
const QString kHandOverFailedNote = QStringLiteral("Frame not handed to UISS: ");
const QString kCatalogueNote = QStringLiteral("Catalogue: ");

// findChild matches both the object name and the type, so buildForm1Controls must already have
// made a T with exactly this name. The assertion checks that only in builds that keep assertions.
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

// QTimer::start() on a running timer begins its interval again, so repeated "on" steps would keep
// pushing the next minute away.
void turnOn(QTimer* timer) {
  // An interval timer that is already on keeps its count.
  if (!timer->isActive()) timer->start();
}

// Turns Qt's activation reason into the mouse code that Form_MouseMove compares. Trigger is Qt's
// single click, so it becomes a button-up, and a reason not listed falls through to the plain
// callback message.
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

// Leaving the interval box tidies what it shows; that alone is no change
// the operator made.
StationSettings intervalNormalised(StationSettings settings) {
  // LoadSettings stores the held settings in this form and SaveSettings compares in it, so an
  // interval that was merely rewritten by Text1_LostFocus still counts as equal.
  settings.every = normaliseInterval(ReadLeadingNumber(settings.every));
  return settings;
}

}  // namespace

// The order of the steps matters: the controls must exist before child() looks them up, and the
// status label and links_ before showNotes runs. The signals are connected before Form_Load, so a
// check box restored from the settings file takes the same path as a click.
Form1::Form1(StationConfig config, QWidget* parent) : QWidget(parent), config_(std::move(config)) {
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
  showUnits();

  // Problems the operator should know of but that stop nothing: a missing
  // catalogue or UISS, a save that failed. Small, top right, out of the way.
  statusLabel_ = new QLabel(this);
  statusLabel_->setObjectName(QStringLiteral("statusNote"));
  statusLabel_->setTextFormat(Qt::PlainText);
  statusLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  statusLabel_->setGeometry(twipsToPixels(4680), twipsToPixels(120), twipsToPixels(3615), twipsToPixels(255));
  QFont small = statusLabel_->font();
  small.setPointSizeF(small.pointSizeF() * 0.9);
  statusLabel_->setFont(small);
  statusLabel_->hide();

  // Nominal milliseconds, scaled by makeTimer. Timer1 counts the schedule's minutes, Timer2 is the
  // start-up delay, Timer3 the wait before a frame is handed to UISS, and Timer4 blinks Label1 and
  // Label8 while the window is locked.
  Timer1 = makeTimer("Timer1", 60000);
  Timer2 = makeTimer("Timer2", 30000);
  Timer3 = makeTimer("Timer3", 2000);
  Timer4 = makeTimer("Timer4", 250);
  connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
  connect(Timer2, &QTimer::timeout, this, &Form1::Timer2_Timer);
  connect(Timer3, &QTimer::timeout, this, &Form1::Timer3_Timer);
  timer3Adapter_ = std::make_unique<QtSingleShotTimer>(*Timer3);
  // The destination and the frame are passed as functions, so they are read when the sequence asks
  // for them: an edit of Text2 or a newly armed frame is seen without building the sequence again.
  transmit_ = std::make_unique<TransmitSequence>(
      userRegistry(), *timer3Adapter_, [this] { return fromWidgetText(Text2->text()); },
      [this] { return armedFrame_; });
  connect(Timer4, &QTimer::timeout, this, &Form1::Timer4_Timer);

  // problemNotes reads links_, so nothing may call showNotes, note or replaceNote before this
  // object exists.
  links_ = new LinkDispatch(dataFile(kLinksFileName), config_.links, {}, this);
  showNotes();
  connect(links_, &LinkDispatch::statusChanged, this, &Form1::showNotes);
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(this);
    addLinksMenuEntry(menu, *links_, this);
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
  // stateChanged also fires when code sets the box, which applySettings relies on. Qt makes the
  // box three-state by itself when PartiallyChecked is set, so going back to two states has to be
  // done here.
  connect(Check1, &QCheckBox::stateChanged, this, [this] {
    // The third state is only ever set from the settings file; a click
    // from there on goes between checked and unchecked.
    if (Check1->checkState() != Qt::PartiallyChecked) Check1->setTristate(false);
    Check1_Click();
  });
  // activated comes only from the operator's own choice. The setEditText calls in applySettings
  // and fillCountryPicker therefore do not reload the cities and replace the restored one.
  connect(Combo2, &QComboBox::activated, this, &Form1::Combo2_Click);
  intervalValidator_ = new IntervalValidator(Text1);
  Text1->setValidator(intervalValidator_);
  // Focus loss is caught in eventFilter because the event carries its reason, which tells a move
  // to another control from the whole window losing focus.
  Text1->installEventFilter(this);
  Text2->installEventFilter(this);

  CycleSettings cycleSettings;
  cycleSettings.dataDir = config_.dataDir;
  cycleSettings.siteBase = config_.siteBase;
  cycleSettings.iconImageBase = iconImageBase(config_.iconServer);
  cycleSettings.weatherHost = config_.weatherHost;
  cycleSettings.requestTimeoutMs = config_.requestTimeoutMs;
  CycleDisplay& display = *this;
  cycle_ = std::make_unique<WeatherCycle>(std::move(cycleSettings), display, this);
  connect(cycle_.get(), &WeatherCycle::finished, this, [this](const CycleOutcome& outcome) {
    // The continuation is taken out and the member cleared before anything else runs: a slot on
    // cycleEnded, or the continuation itself, may call RunWeatherCycle, which stores a new one in
    // afterCycle_.
    std::function<void()> then = std::move(afterCycle_);
    afterCycle_ = nullptr;
    emit cycleEnded(outcome);
    if (then) then();
  });

  // The start-up delay counts from the window's creation.
  Timer2->start();
}

// ending_ is set first so that a focus loss during teardown neither rewrites the boxes nor saves.
// Timer3 is a child object, deleted after the members, so it is stopped before transmit_ and its
// adapter go.
Form1::~Form1() {
  ending_ = true;
  cycle_->abandon();
  Timer3->stop();
}

QTimer* Form1::makeTimer(const char* name, int intervalMs) {
  auto* timer = new QTimer(this);
  timer->setObjectName(QString::fromLatin1(name));
  // With a timerScale of 0.001, 60000 becomes 60 ms, while 250 gives 0.25, rounds to 0 and is
  // raised to 1. An interval of 0 would fire on every turn of the event loop.
  timer->setInterval(std::max(1, static_cast<int>(std::lround(intervalMs * config_.timerScale))));
  return timer;
}

std::filesystem::path Form1::dataFile(std::string_view name) const { return config_.dataDir / name; }

// Adds without looking for an earlier copy, so callers must not repeat the same problem;
// replaceNote is for the kinds that can come up again and again.
void Form1::note(const QString& problem) {
  notes_ << problem;
  showNotes();
}

void Form1::replaceNote(const QString& prefix, const std::optional<QString>& problem) {
  // Only the latest of its kind counts: one that went well takes the
  // warning away, and the same warning is never said twice.
  notes_.removeIf([&](const QString& note) { return note.startsWith(prefix); });
  if (problem) notes_ << prefix + *problem;
  showNotes();
}

QStringList Form1::problemNotes() const {
  // What was wrong in the links file stays only until the file is saved.
  QStringList problems = notes_;
  for (const std::string& problem : links_->fileProblems()) problems << toWidgetText(problem);
  return problems;
}

void Form1::showNotes() {
  // The links' last results follow the notes; they change with every frame.
  QStringList shown = problemNotes();
  for (const std::string& line : links_->statusLines()) shown << toWidgetText(line);
  const QString all = shown.join(QStringLiteral(" · "));
  // The label has room for one short line, so the text is cut to its width and the tool tip
  // carries the notes in full, one to a line.
  statusLabel_->setText(statusLabel_->fontMetrics().elidedText(all, Qt::ElideRight, statusLabel_->width()));
  statusLabel_->setToolTip(shown.join(QLatin1Char('\n')));
  statusLabel_->setVisible(!shown.isEmpty());
}

// Leaves out the links' last results that the label shows, so this text does not change merely
// because a frame was sent.
QString Form1::statusNote() const { return problemNotes().join(QLatin1Char('\n')); }

// ---------------------------------------------------------------- start-up

void Form1::Form_Load() {
  // Countries come before the settings: applySettings then writes the saved country over the
  // catalogue's own choice, and the city list below is read for that country.
  fillCountryPicker(LoadCountryList(dataFile(kCatalogueFileName)));

  // The one recovery point: the first failure from the settings on sends
  // start-up back to the UISS step, which then runs from its beginning.
  bool recovered = !LoadSettings();
  // At most two passes. If the settings loaded completely and UISS fails, recovered turns true and
  // the second pass runs to its end whatever happens. If the settings were incomplete, recovered
  // is true from the start and there is a single pass.
  for (;;) {
    const UissDiscovery uiss = discoverUiss();
    if (uiss.failed && !recovered) {
      recovered = true;
      continue;
    }
    const CityList cities = LoadCityList(dataFile(kCatalogueFileName), fromWidgetText(Combo2->currentText()));
    if (cities.error && !recovered) {
      recovered = true;
      continue;
    }
    // Start-up keeps the city the settings file restored.
    fillCityPicker(cities, false);
    // Said only in the pass that completes, because note() would add the same line again for a
    // repeated pass.
    noteUissPosition(uiss);
    break;
  }
  Command3->setFocus();
}

void Form1::fillCountryPicker(const CountryList& list) {
  addEntries(Combo2, list.countries);
  // Must follow addEntries, which puts back the text the box had before.
  if (list.shownCountry) Combo2->setEditText(toWidgetText(*list.shownCountry));
  noteCatalogueProblem(list.error);
}

void Form1::fillCityPicker(const CityList& list, bool showFirst) {
  // Read before clear(), which empties the edit field of an editable combo box along with its
  // list.
  QString shown = Combo1->currentText();
  // With no cities the text becomes empty, so a city of the previously picked country does not
  // stay on show beside the new one.
  if (showFirst) shown = list.cities.empty() ? QString() : toWidgetText(list.cities.front());
  Combo1->clear();
  addEntries(Combo1, list.cities);
  Combo1->setEditText(shown);
  noteCatalogueProblem(list.error);
}

void Form1::noteCatalogueProblem(const std::optional<std::string>& error) {
  replaceNote(kCatalogueNote, error ? std::optional(toWidgetText(*error)) : std::nullopt);
}

// ---------------------------------------------------------------- settings

int Form1::check1Value() const {
  // These numbers are what StationSettings::enabled holds and they index kStates in applySettings,
  // so the two orders must stay the same.
  switch (Check1->checkState()) {
    case Qt::Unchecked: return 0;
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
  }
  return 0;
}

// The controls themselves hold the current settings; only the three units live outside them, in
// units_.
StationSettings Form1::currentSettings() const {
  StationSettings s;
  s.path = fromWidgetText(Label2->text());
  s.every = fromWidgetText(Text1->text());
  s.city = fromWidgetText(Combo1->currentText());
  s.country = fromWidgetText(Combo2->currentText());
  s.enabled = check1Value();
  s.unproto = fromWidgetText(Text2->text());
  s.unit1 = units_.temperature;
  s.unit2 = units_.windSpeed;
  s.unit3 = units_.visibility;
  return s;
}

void Form1::applySettings(const StationSettings& s) {
  Label2->setText(toWidgetText(s.path));
  showInterval(s.every);
  Combo1->setEditText(toWidgetText(s.city));
  Combo2->setEditText(toWidgetText(s.country));
  Text2->setText(toWidgetText(s.unproto));
  units_.temperature = s.unit1;
  units_.windSpeed = s.unit2;
  units_.visibility = s.unit3;
  showUnits();
  // A change of the check box runs Check1_Click, as a click does.
  static constexpr Qt::CheckState kStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
  // Last on purpose: Check1_Click may start a cycle, which reads the city, country and units set
  // above. s.enabled must be 0, 1 or 2, as it indexes the table; an equal state is left alone, so
  // it starts nothing.
  if (s.enabled != check1Value()) Check1->setCheckState(kStates[s.enabled]);
}

bool Form1::LoadSettings() {
  const FileBytes read = readRegularFile(dataFile(kSettingsFileName));
  const SettingsLoad load = applySettingsFile(read.bytes, currentSettings());
  applySettings(load.settings);
  settingsHeld_.reset();
  if (const auto protection = settingsFileProtection(dataFile(kSettingsFileName), read)) {
    // Taken from the controls after the file was applied, so a later difference found by
    // SaveSettings is measured against what the operator was first shown.
    settingsHeld_ = intervalNormalised(currentSettings());
    note(toWidgetText(*protection) + kSettingsHeldNote);
  }
  return load.complete;
}

// False means either that the write failed or that held settings had not changed and nothing was
// written; only a failed write leaves the "not saved" note.
bool Form1::SaveSettings() {
  const StationSettings settings = currentSettings();
  // The operator's own file is replaced only for a change the operator made.
  if (settingsHeld_ && intervalNormalised(settings) == *settingsHeld_) return false;
  // The first real change lifts the hold for the rest of the run, even if the write below fails,
  // and the note that announced the hold goes with it.
  settingsHeld_.reset();
  notes_.removeIf([](const QString& note) { return note.endsWith(kSettingsHeldNote); });
  removeReplaceLeftovers(dataFile(kSettingsFileName), startedAt_);
  std::string error;
  const bool saved = replaceFileBytes(dataFile(kSettingsFileName), composeSettingsFile(settings), &error);
  replaceNote(kSaveFailedNote, saved ? std::nullopt : std::optional(QString::fromStdString(error)));
  return saved;
}

// ---------------------------------------------------------------- schedule

void Form1::applyScheduleStep(const ScheduleStep& step) {
  // An absent field means "leave as it is": no minuteTimerOn keeps the timer in its present state,
  // which differs from a value of false, and no title keeps the present one.
  if (step.minuteTimerOn) {
    if (*step.minuteTimerOn) turnOn(Timer1);
    else Timer1->stop();
  }
  if (step.title) setWindowTitle(toWidgetText(*step.title));
}

void Form1::Command2_Click() { RunWeatherCycle(); }

void Form1::Check1_Click() {
  // When a cycle is already running, RunWeatherCycle starts none and calls the continuation at
  // once, so the step takes effect straight away.
  ScheduleStep step = schedule_.beaconingChanged(check1Value());
  if (step.runCycle) {
    // The minute count starts when the cycle has ended.
    RunWeatherCycle([this, step] { applyScheduleStep(step); });
  } else {
    applyScheduleStep(step);
  }
}

// Has an effect only until the start-up delay has elapsed; after that Timer2 is already stopped.
void Form1::skipStartupCycle() { Timer2->stop(); }

void Form1::Timer2_Timer() {
  // A QTimer repeats by default, so stopping it here makes the start-up delay happen once.
  Timer2->stop();
  const ScheduleStep step = schedule_.startupDelayElapsed(check1Value());
  // Applied before the cycle starts, unlike in Check1_Click, so the minute count does not wait for
  // the cycle to end.
  applyScheduleStep(step);
  if (step.runCycle) RunWeatherCycle();
}

void Form1::Timer1_Timer() {
  // The interval is read from the box at every minute, so a newly typed value counts from the next
  // tick without the box having lost focus.
  const ScheduleStep step =
      schedule_.minuteElapsed(ReadLeadingNumber(fromWidgetText(Text1->text())), check1Value());
  applyScheduleStep(step);
  if (step.runCycle) RunWeatherCycle();
}

void Form1::Timer4_Timer() {
  // Both labels follow Label8, so they blink in step. isHidden() looks at the label's own flag;
  // isVisible() would also be false whenever the window itself is hidden in the tray.
  const bool show = Label8->isHidden();
  Label8->setVisible(show);
  Label1->setVisible(show);
}

void Form1::Text1_LostFocus() {
  // The tidied text goes into the box before the save, because currentSettings reads the interval
  // from there.
  showInterval(normaliseInterval(ReadLeadingNumber(fromWidgetText(Text1->text()))));
  SaveSettings();
}

void Form1::showInterval(const std::string& text) {
  // The validator is told of the new text first, so it already knows it when setText puts it in
  // the box.
  intervalValidator_->hold(text);
  Text1->setText(toWidgetText(text));
}

// Does not save: the new text reaches the file with the next SaveSettings. sendOnLinks makes its
// own capitals, as a frame can go out while the box still has the focus.
void Form1::Text2_LostFocus() {
  Text2->setText(toWidgetText(cp1252ToUpper(fromWidgetText(Text2->text()))));
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && !ending_) {
    // Focus leaving with the whole window (another program, a menu) is no
    // move to another control.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      if (watched == Text1) Text1_LostFocus();
      if (watched == Text2) Text2_LostFocus();
    }
  }
  // The event is passed on, not swallowed, since the line edit needs its own FocusOut handling.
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
  // The icon, its menu and its connection are made the first time the window is hidden and reused
  // afterwards; making them each time would leave several icons answering.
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
  // The icon is shown before the window is hidden, so the way back is there first.
  tray_->setToolTip(toWidgetText(visibleTrayTip(trayTip_)));
  tray_->show();
  hide();
}

QMenu* Form1::makeTrayMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("trayMenu"));
  menu->addAction(QStringLiteral("Restore"), this, &Form1::restoreFromTray);
  // A click on a disabled button does nothing, so the entries follow the
  // buttons: no data while a cycle runs, no Force Tx before a frame.
  QAction* getData = menu->addAction(QStringLiteral("Get Data"), Command2, &QToolButton::click);
  QAction* forceTx = menu->addAction(QStringLiteral("Force Tx"), Command6, &QToolButton::click);
  addLinksMenuEntry(*menu, *links_, this);
  menu->addSeparator();
  menu->addAction(QStringLiteral("Exit"), this, &Form1::Command7_Click);
  // The states are copied each time the menu opens. If a button is disabled while the menu is
  // open, its entry still does nothing, because click() ignores a disabled button.
  connect(menu, &QMenu::aboutToShow, this, [this, getData, forceTx] {
    getData->setEnabled(Command2->isEnabled());
    forceTx->setEnabled(Command6->isEnabled());
  });
  return menu;
}

void Form1::Form_MouseMove(int /*button*/, int /*shift*/, double x, double /*y*/) {
  // The tray handler multiplied the code by kTwipsPerPixel, and the same factor is given here to
  // get it back. Of the codes that arrive, only the double click restores the window.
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

// ending_ keeps endProgram from running a second time when the close is itself a result of the
// program ending.
void Form1::closeEvent(QCloseEvent* event) {
  // Closing the window any other way ends the program without saving.
  if (!ending_) endProgram();
  event->accept();
}

void Form1::endProgram() {
  // At once: no timer fires again, a running cycle is dropped and an armed
  // transmission does not happen.
  ending_ = true;
  for (QTimer* timer : {Timer1, Timer2, Timer3, Timer4}) timer->stop();
  // abandon() ends the cycle without `finished`, so a continuation waiting in afterCycle_ is not
  // called.
  cycle_->abandon();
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
    const QString name = QFileDialog::getSaveFileName(this, QStringLiteral("Guardar en"), preset);
    // getSaveFileName returns an empty string when the dialog is cancelled. The path then stays as
    // it was, but the settings are still saved below.
    if (!name.isEmpty()) chosen = name;
  }
  if (chosen) Label2->setText(*chosen);
  SaveSettings();
}

void Form1::Combo2_Click() {
  // A picked country shows its first city.
  fillCityPicker(LoadCityList(dataFile(kCatalogueFileName), fromWidgetText(Combo2->currentText())), true);
}

// ---------------------------------------------------------------- UISS

UissDiscovery Form1::discoverUiss() {
  const UissDiscovery found = DiscoverUiss();
  Label12->setText(toWidgetText(found.version));
  Label13->setText(toWidgetText(found.callSign));
  // A discovery that met a problem leaves the earlier position in place, so a second pass in
  // Form_Load that fails does not wipe what the first one found.
  if (found.problem.empty()) baliza_Wx = found.baliza_Wx;
  return found;
}

void Form1::noteUissPosition(const UissDiscovery& found) {
  // The registry's problem is noted separately only if the main problem's text does not already
  // contain it; otherwise the operator would read the same thing twice.
  if (!found.registryProblem.empty() && found.problem.find(found.registryProblem) == std::string::npos) {
    note(QStringLiteral("UISS: ") + toWidgetText(found.registryProblem));
  }
  // Either way the frames go out without a position; the operator learns why.
  if (!found.problem.empty()) {
    note(QStringLiteral("UISS: ") + toWidgetText(found.problem));
  } else if (const auto notice = unusablePositionNotice(baliza_Wx)) {
    note(toWidgetText(*notice));
  }
}

void Form1::noteHandOver(const HandOverFailure& failure) {
  // An empty failure means success and takes the earlier warning away; the signal is sent for
  // failures alone.
  replaceNote(kHandOverFailedNote, failure ? std::optional(toWidgetText(*failure)) : std::nullopt);
  if (failure) emit handOverFailed(toWidgetText(*failure));
}

void Form1::SetUissDestination() {
  // Success is not reported here because the frame has yet to be handed over; an older warning
  // stays until Timer3_Timer knows the result.
  if (const HandOverFailure failure = transmit_->SetUissDestination()) noteHandOver(failure);
}
void Form1::Timer3_Timer() {
  const HandOverFailure failure = transmit_->handOverFrame();
  noteHandOver(failure);
  if (!failure) emit handedOver();
}
bool Form1::handOverArmed() const { return Timer3->isActive(); }
void Form1::Command6_Click() {
  if (links_->uissEnabled()) {
    // A copy, so a frame that a later cycle shows does not by itself change what a hand-over still
    // waiting on Timer3 will send.
    armedFrame_ = shownFrame_;
    if (const HandOverFailure failure = transmit_->forceTx()) noteHandOver(failure);
  }
  // UISS is served through the armed sequence above, while the other links get the frame at once,
  // and only if there is one.
  if (!shownFrame_.empty()) sendOnLinks();
}

void Form1::sendOnLinks() {
  // AX.25 addresses are capitals; the box is upper-cased only when it loses focus.
  links_->send(shownFrame_, cp1252ToUpper(fromWidgetText(Text2->text())),
               fromWidgetText(Label13->text()));
}

// ---------------------------------------------------------------- unit buttons

// Each unit button, the unit it shows and the box whose reading it switches.
struct Form1::UnitButton {
  UnitRow row;
  // Pointers to members name a field or control without a window, so one constant table serves any
  // Form1 and can be built before one exists.
  std::string UnitCaptions::*unit;
  QPushButton* Form1::*button;
  QLineEdit* Form1::*box;
};

const Form1::UnitButton Form1::kUnitButtons[] = {
    {UnitRow::Temperature, &UnitCaptions::temperature, &Form1::Command8, &Form1::Text5},
    {UnitRow::WindSpeed, &UnitCaptions::windSpeed, &Form1::Command9, &Form1::Text3},
    {UnitRow::Visibility, &UnitCaptions::visibility, &Form1::Command10, &Form1::Text8},
};

void Form1::showUnits() {
  for (const UnitButton& b : kUnitButtons) (this->*b.button)->setText(toWidgetText(units_.*b.unit));
}

void Form1::clickUnitButton(UnitRow row) {
  for (const UnitButton& b : kUnitButtons) {
    if (b.row != row) continue;
    // The cirrolink:: qualifier is needed: inside the class the plain name finds this member
    // function, which hides the free one.
    const std::optional<UnitClick> click =
        cirrolink::clickUnitButton(row, units_.*b.unit, fromWidgetText((this->*b.box)->text()), readings);
    // No result means the click changes nothing, so caption, unit and reading stay as they are and
    // remain in agreement.
    if (!click) return;
    units_.*b.unit = click->caption;
    (this->*b.button)->setText(toWidgetText(units_.*b.unit));
    (this->*b.box)->setText(toWidgetText(click->text));
  }
}

void Form1::Command8_Click() { clickUnitButton(UnitRow::Temperature); }
void Form1::Command9_Click() { clickUnitButton(UnitRow::WindSpeed); }
void Form1::Command10_Click() { clickUnitButton(UnitRow::Visibility); }

// ---------------------------------------------------------------- weather cycle

void Form1::RunWeatherCycle(std::function<void()> then) {
  if (cycle_->isRunning() || ending_) {
    // Two cycles never run at once: a start that falls due meanwhile is
    // skipped, and what was to follow it happens now.
    if (then) then();
    return;
  }
  // The request is a copy of the controls at this moment; what the operator changes later counts
  // for the next cycle.
  CycleRequest request;
  request.city = fromWidgetText(Combo1->currentText());
  request.country = fromWidgetText(Combo2->currentText());
  request.beaconing = check1Value();
  request.units = units_;
  request.balizaWx = baliza_Wx;
  // Stored before start(), since a cycle that cannot ask anyone, such as for a city missing from
  // the catalogue, ends inside that call and the `finished` handler looks for the continuation
  // then.
  afterCycle_ = std::move(then);
  emit cycleStarted();
  cycle_->start(request);
}

void Form1::lockWindow() {
  for (QWidget* control : std::initializer_list<QWidget*>{Command2, Combo1, Combo2, Text1, Check1}) {
    // Disabling the control that has the focus moves the focus on, so in the active window a
    // half-edited Text1 passes through Text1_LostFocus here and its interval is tidied and saved.
    control->setEnabled(false);
  }
  Label1->show();
  Label8->show();
  Timer4->start();
}

void Form1::clearReadings() {
  // Only what is shown is cleared; `readings` keeps the last stored values until showReadings
  // replaces them.
  for (QLineEdit* box : {Text3, Text4, Text5, Text6, Text7, Text8}) box->clear();
  Frame9->setTitle(QString());
  Label16->clear();
}

void Form1::showConditionsCaption(const std::string& caption) { Frame5->setTitle(toWidgetText(caption)); }

void Form1::showPageAddress(const std::string& address) { Label10->setText(toWidgetText(address)); }

void Form1::clearConditions() { List1->clear(); }

void Form1::showFrame(const std::string& text) {
  // The frame is kept as it came, apart from the label, so what is sent never depends on
  // converting the label's text back.
  shownFrame_ = text;
  Label4->setText(toWidgetText(shownFrame_));
}

void Form1::showSiteAddress(const std::string& address) { Label1->setText(toWidgetText(address)); }

// Adds to the list without emptying it, so clearConditions has to come first or the previous lines
// stay above the new ones.
void Form1::showConditions(const std::array<std::string, 7>& lines) {
  for (const std::string& line : lines) List1->addItem(toWidgetText(line));
}

void Form1::enableGetData() { Command2->setEnabled(true); }

void Form1::showReadings(const PanelTexts& panel, const StoredReadings& stored) {
  // The stored readings are replaced together with the boxes, because clickUnitButton is given
  // both and they must belong to the same report.
  readings = stored;
  // Each readings box and the reading it shows.
  const std::pair<const std::optional<std::string>&, QLineEdit*> boxes[] = {
      {panel.windSpeed, Text3}, {panel.temperature, Text5}, {panel.humidity, Text7},
      {panel.pressure, Text6},  {panel.visibility, Text8},
  };
  for (const auto& [text, box] : boxes) {
    // An absent reading leaves its box untouched; it shows as empty only because clearReadings
    // emptied it beforehand.
    if (text) box->setText(toWidgetText(*text));
  }
}

void Form1::showWindDirection(const WindBoxes& wind) {
  Text4->setText(toWidgetText(wind.degrees));
  Label16->setText(toWidgetText(wind.compassLabel));
}

void Form1::showReadingsCaption(const std::string& caption) { Frame9->setTitle(toWidgetText(caption)); }

void Form1::enableForceTx(bool enabled) { Command6->setEnabled(enabled); }

void Form1::armTransmission() {
  // Set before the sequence is armed, since its frame function returns armedFrame_. The links are
  // sent the frame now; UISS gets it when Timer3 fires.
  armedFrame_ = shownFrame_;
  if (links_->uissEnabled()) SetUissDestination();
  sendOnLinks();
}

void Form1::unlockWindow() {
  Command2->setEnabled(true);
  Label1->hide();
  Label8->hide();
  for (QWidget* control : std::initializer_list<QWidget*>{Combo1, Combo2, Text1, Check1}) {
    control->setEnabled(true);
  }
  // The labels were hidden outright above, so stopping the blink at either phase leaves them
  // hidden.
  Timer4->stop();
}

}  // namespace cirrolink
