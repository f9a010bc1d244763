#pragma once
// Form1, the station window: the controls, the values kept from one event
// to the next, and every event handler, each named control_event.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "report/readings.h"
#include "station/core/station.h"
#include "station/station_config.h"
#include "weather/catalogue.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSystemTrayIcon;
class QTimer;
class QToolButton;

namespace cirrolink {

class IntervalValidator;

class Form1 : public QWidget {
  Q_OBJECT
 public:
  explicit Form1(StationConfig config, QWidget* parent = nullptr);
  ~Form1() override;

  // Start-up; runs once, before the window is first shown.
  void Form_Load();
  // The rest of start-up (UISS, the links, the pickers' search), once the
  // window has been painted; at once when called.
  void finishStartUp();

  // The event handlers. Public so that the tray icon, the command line and
  // tests can raise the events the desktop would.
  void Command2_Click();
  void Check1_Click();
  void Timer4_Timer();
  void Text1_LostFocus();
  void Text2_LostFocus();
  void Command1_Click();
  void Form_MouseMove(int button, int shift, double x, double y);
  void Command7_Click();
  void Command3_Click();
  void Combo2_Click();
  void Command8_Click();
  void Command9_Click();
  void Command10_Click();
  void Command6_Click();

  // Starts a weather cycle; `then` runs when it has ended, or at once when
  // a cycle is already running (the new one is skipped).
  void RunWeatherCycle(std::function<void()> then = {});
  bool SaveSettings();

  // The note the city picker last gave for text that names no city.
  const QString& refusalNote() const { return refusalNote_; }

  // The values the window keeps between events.
  std::string baliza_Wx;
  StoredReadings readings;  // temp_en_gC ... vis_en_mi
  std::int64_t temporiz() const { return station_->minutes(); }
  // The frame Label4 shows, which "Force Tx" sends again.
  const std::string& shownFrame() const { return station_->shownFrame(); }

  // Stops the cycle the start-up delay would run, for runs that start their
  // own one cycle.
  void skipStartupCycle() { station_->skipStartupCycle(); }

  // Problems start-up or a save ran into, shown quietly in the window.
  QString statusNote() const;
  bool cycleRunning() const { return station_->cycleRunning(); }
  // A frame waits for its pause before it goes to UISS.
  bool handOverArmed() const { return station_->handOverArmed(); }
  // "Enabled" is checked: each frame goes to UISS and the links.
  bool beaconing() const { return station_->beaconing(); }
  const StationConfig& config() const { return config_; }
  Station& station() { return *station_; }
  FrameDispatch& links() { return station_->dispatch(); }

 signals:
  void cycleEnded(const cirrolink::CycleResult& result);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // What a cycle shows when it starts, and when it ends.
  void showCycleStart(const CycleStart& start);
  void showCycle(const CycleResult& result);
  void lockWindow();
  void unlockWindow();
  void clearReadings();
  void showReadings(const PanelTexts& panel, const StoredReadings& stored);
  void showFrame(const std::string& text);

  void showSettings();
  void fillCountryPicker(const CountryList& list);
  // Clears the city picker and lists the cities; its text stays as it was
  // or, with `showFirst`, becomes the first city (empty without one).
  void fillCityPicker(const CityList& list, bool showFirst);
  struct UnitButton;
  static const UnitButton kUnitButtons[];
  void showUnits();
  void showInterval(const std::string& text);
  void clickUnitButton(UnitRow row);
  Beaconing check1Value() const;
  void showNotes();
  // Every note with what it says in detail, in a box of its own.
  void showNotesWhole();
  // Cirro.ini follows the operator's changes: a moment after the last one.
  void saveSoon();
  void saveChanges();
  // Enter in the city picker on text that names no city.
  // Puts the last pick back over text that names no entry, and says why.
  void refusePick(QComboBox* picker, const QString& picked, const QString& note);
  // The tray icon's menu: the window commands that matter while hidden.
  QMenu* makeTrayMenu();
  void restoreFromTray();
  void endProgram();

  StationConfig config_;
  Station* station_;
  QSystemTrayIcon* tray_ = nullptr;
  std::string trayTip_;  // the tip field of the tray record
  IntervalValidator* intervalValidator_ = nullptr;
  DisplayUnits units_;  // what Command8, Command9 and Command10 show
  bool ending_ = false;
  bool showingSettings_ = false;  // the code, not the operator, sets the controls
  bool startUpFinished_ = false;
  bool startUpScheduled_ = false;
  bool notesPending_ = false;

  // The controls the code addresses; all of them exist as named children
  // and keep the names the window's description gives them.
  QLabel* Label1;    // the site being asked, blinking beside Label8
  QLabel* Label2;    // the folder the conditions list is saved to
  QLabel* Label4;    // the weather frame, or why there is none (red)
  QLabel* Label8;    // "Getting data from:", blinking while a cycle runs
  QLabel* Label10;   // the address of the city asked for
  QLabel* Label12;   // UISS's version
  QLabel* Label13;   // UISS's call sign
  QLabel* Label16;   // the wind's compass label ("NNE")
  QLabel* statusLabel_;  // the quiet status place, top right
  QLabel* failureCause_;  // why the last cycle failed, under Label4
  QTimer* saveTimer_;
  QString refusalNote_;
  QGroupBox* Frame5;  // the conditions list's frame
  QGroupBox* Frame9;  // the readings panel, captioned "CITY weather data"
  QComboBox* Combo1;  // city picker
  QComboBox* Combo2;  // country picker
  QCheckBox* Check1;  // "Enabled": beaconing on or off
  QLineEdit* Text1;   // "Every:" the beacon interval in minutes
  QLineEdit* Text2;   // the unproto path
  QLineEdit* Text3;   // wind speed
  QLineEdit* Text4;   // wind direction in degrees
  QLineEdit* Text5;   // temperature
  QLineEdit* Text6;   // pressure
  QLineEdit* Text7;   // humidity
  QLineEdit* Text8;   // visibility
  QListWidget* List1;  // the conditions list
  QToolButton* Command1;  // "&Minimize" to the notification area
  QToolButton* Command2;  // "&Get Data"
  QToolButton* Command3;  // "&Guardar en ...": save the conditions list
  QToolButton* Command6;  // "Force Tx"
  QToolButton* Command7;  // "&Exit"
  QPushButton* Command8;   // temperature unit, °C / °F
  QPushButton* Command9;   // wind speed unit, km/h / mi/h
  QPushButton* Command10;  // visibility unit, km / mi
  QTimer* Timer4;  // 250 ms: the blinking while a cycle runs
};

}  // namespace cirrolink
