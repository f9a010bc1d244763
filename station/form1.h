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
  void showNotes();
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
  UnitCaptions units_;  // what Command8, Command9 and Command10 show
  bool ending_ = false;
  // Settings as loaded from a file that could not be read or is read-only:
  // while they stay as they are, nothing is saved over that file.
  std::optional<StationSettings> settingsHeld_;
  // Leftovers of saves cut short are those older than this run.
  std::filesystem::file_time_type startedAt_ = std::filesystem::file_time_type::clock::now();

  // The controls the code addresses; all of them exist as named children.
  QLabel *Label1, *Label2, *Label4, *Label8, *Label10, *Label12, *Label13, *Label16;
  QLabel* statusLabel_;
  QGroupBox *Frame5, *Frame9;
  QComboBox *Combo1, *Combo2;
  QCheckBox* Check1;
  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8;
  QListWidget* List1;
  QToolButton *Command1, *Command2, *Command3, *Command6, *Command7;
  QPushButton *Command8, *Command9, *Command10;
  QTimer *Timer1, *Timer2, *Timer3, *Timer4;
};

}  // namespace cirrolink
