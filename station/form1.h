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
#include "station/beacon_schedule.h"
#include "station/settings_file.h"
#include "station/station_config.h"
#include "station/weather_cycle.h"
#include "uiss/discovery.h"
#include "uiss/transmit_sequence.h"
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
class QtSingleShotTimer;

class Form1 : public QWidget, private CycleDisplay {
  Q_OBJECT
 public:
  explicit Form1(StationConfig config, QWidget* parent = nullptr);
  ~Form1() override;

  // Start-up; runs once, before the window is first shown.
  void Form_Load();

  // The event handlers. Public so that the tray icon, the command line and
  // tests can raise the events the desktop would.
  void Command2_Click();
  void Check1_Click();
  void Timer1_Timer();
  void Timer2_Timer();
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
  void Timer3_Timer();

  // Starts a weather cycle; `then` runs when it has ended, or at once when
  // a cycle is already running (the new one is skipped).
  void RunWeatherCycle(std::function<void()> then = {});
  bool LoadSettings();
  bool SaveSettings();

  // The values the window keeps between events.
  std::string baliza_Wx;
  StoredReadings readings;  // temp_en_gC ... vis_en_mi
  std::int64_t temporiz() const { return schedule_.minutes(); }
  // The frame Label4 shows; Timer3 and "Force Tx" hand this to UISS.
  const std::string& shownFrame() const { return shownFrame_; }

  // Stops the cycle the start-up delay would run, for runs that start their
  // own one cycle.
  void skipStartupCycle();

  // Problems start-up or a save ran into, shown quietly in the window.
  QString statusNote() const;
  bool cycleRunning() const { return cycle_->isRunning(); }
  // A frame waits for Timer3 to hand it to UISS.
  bool handOverArmed() const;
  // "Enabled" is checked: each frame goes to UISS and the links.
  bool beaconing() const { return check1Value() == 1; }
  const StationConfig& config() const { return config_; }
  // The KISS and APRS-IS links beside the UISS hand-over.
  LinkDispatch& links() { return *links_; }

 signals:
  void cycleStarted();
  void cycleEnded(const cirrolink::CycleOutcome& outcome);
  // Timer3 has put the frame in UISS's transmit slot.
  void handedOver();
  // A write of the hand-over failed: UISS did not get the frame.
  void handOverFailed(const QString& reason);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // CycleDisplay: what a weather cycle shows.
  void lockWindow() override;
  void clearReadings() override;
  void showConditionsCaption(const std::string& caption) override;
  void showPageAddress(const std::string& address) override;
  void clearConditions() override;
  void showFrame(const std::string& text) override;
  void showSiteAddress(const std::string& address) override;
  void showConditions(const std::array<std::string, 7>& lines) override;
  void enableGetData() override;
  void showReadings(const PanelTexts& panel, const StoredReadings& stored) override;
  void showWindDirection(const WindBoxes& wind) override;
  void showReadingsCaption(const std::string& caption) override;
  void enableForceTx(bool enabled) override;
  void armTransmission() override;
  void unlockWindow() override;

  void fillCountryPicker(const CountryList& list);
  // Clears the city picker and lists the cities; its text stays as it was
  // or, with `showFirst`, becomes the first city (empty without one).
  void fillCityPicker(const CityList& list, bool showFirst);
  void noteCatalogueProblem(const std::optional<std::string>& error);
  void SetUissDestination();
  void sendOnLinks();
  void noteHandOver(const HandOverFailure& failure);
  void applyScheduleStep(const ScheduleStep& step);
  struct UnitButton;
  static const UnitButton kUnitButtons[];
  void showUnits();
  void showInterval(const std::string& text);
  void clickUnitButton(UnitRow row);
  int check1Value() const;
  StationSettings currentSettings() const;
  void applySettings(const StationSettings& settings);
  UissDiscovery discoverUiss();
  void noteUissPosition(const UissDiscovery& found);
  void note(const QString& problem);
  // Puts `prefix` + `problem` in place of any note with that prefix; with
  // no problem, only takes the old note away.
  void replaceNote(const QString& prefix, const std::optional<QString>& problem);
  void showNotes();
  QStringList problemNotes() const;
  // The tray icon's menu: the window commands that matter while hidden.
  QMenu* makeTrayMenu();
  void restoreFromTray();
  void endProgram();
  std::filesystem::path dataFile(std::string_view name) const;
  QTimer* makeTimer(const char* name, int intervalMs);

  StationConfig config_;
  BeaconSchedule schedule_;
  std::unique_ptr<QtSingleShotTimer> timer3Adapter_;
  std::unique_ptr<TransmitSequence> transmit_;
  std::unique_ptr<WeatherCycle> cycle_;
  LinkDispatch* links_ = nullptr;
  std::function<void()> afterCycle_;
  QStringList notes_;
  QSystemTrayIcon* tray_ = nullptr;
  std::string trayTip_;  // the tip field of the tray record
  IntervalValidator* intervalValidator_ = nullptr;
  std::string shownFrame_;
  // The frame the armed hand-over puts in TXData: a cycle that starts
  // before Timer3 fires changes what is shown (perhaps to a message), not
  // what was armed.
  std::string armedFrame_;
  UnitCaptions units_;  // what Command8, Command9 and Command10 show
  bool ending_ = false;
  // Settings as loaded from a file that could not be read or is read-only:
  // while they stay as they are, nothing is saved over that file.
  std::optional<StationSettings> settingsHeld_;
  // Leftovers of saves cut short are those older than this run.
  std::filesystem::file_time_type startedAt_ = std::filesystem::file_time_type::clock::now();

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
  QTimer* Timer1;  // 60 s: the minute count towards the next beacon
  QTimer* Timer2;  // 30 s, once: the first cycle after start-up
  QTimer* Timer3;  // 2 s, once: the pause before the frame goes to UISS
  QTimer* Timer4;  // 250 ms: the blinking while a cycle runs
};

}  // namespace cirrolink
