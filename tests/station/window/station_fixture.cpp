/*
 * Gives the window tests a Form1 that talks to a weather site inside the test program, with a
 * fresh data folder for each test and one registry file shared by the whole run. SetUp starts the
 * site and blanks the registry values that earlier tests may have left. A test then writes its
 * settings and catalogue, opens the window and runs cycles through it. The site has to be
 * listening before config() or writeCatalogue() is called, since both take its address.
 */
#include "tests/station/window/station_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QAbstractButton>

#include <cstdlib>

#include "station/core/file_parts.h"
#include "station/core/online_parts.h"
#include "station/window/history_charts.h"
#include "station/window/widget_text.h"
#include "support/qt_application.h"
#include "text/line_reader.h"
#include "uiss/module1.h"
#include "uiss/uiss_channel.h"
#include "weather/site_addresses.h"

namespace cirrolink::testing {

// Runs once for each suite built on this fixture, but the static folder is made on the first call
// and lasts until the program exits, so the suites share one registry.
void StationFixture::SetUpTestSuite() {
  ensureQApplication();
  // One registry file for the whole test program, set before its first use.
  // Made before the store, so removed after the store has closed it.
  static const TempDir folder;
  ::setenv("CIRROLINK_REGISTRY", (folder / "registry.sqlite3").c_str(), 1);
}

void StationFixture::SetUp() {
  dataFolder = std::make_unique<TempDir>();
  dataDir = dataFolder->path();
  SiteOptions options;
  options.imageServer = std::string(kIconImageServer);
  // Well below the request timeout of 1500 set in config(), so a slow page still arrives while one
  // that never answers runs into the timeout.
  options.slowMs = 400;
  site = std::make_unique<WxSiteServer>(options);
  // Port 0 lets the system choose a free port, so test programs can run side by side.
  ASSERT_TRUE(site->listen(0)) << site->errorString().toStdString();
  clearChannel();
  // These and the version below are the values installUiss writes; without this, one test's UISS
  // would still be there in the next.
  for (auto key : {uiss::kMyCallKey, uiss::kPathKey}) RegSetString(kHkeyCurrentUser, key, uiss::kStringValue, "");
  RegSetString(kHkeyCurrentUser, uiss::kSetKey, uiss::kVersionValue, "");
}

void StationFixture::TearDown() {
  site.reset();
  dataFolder.reset();
}

StationConfig StationFixture::config() {
  StationConfig c;
  c.dataDir = dataDir;
  c.siteBase = site->baseAddress();
  c.iconServer = std::string(kIconImageServer);
  c.requestTimeoutMs = 1500;
  // A minute passes in 0.6 s (60 s times 0.01). A test that needs another pace changes the
  // returned copy before opening the window.
  c.timerScale = 0.01;
  c.trayAvailable = true;
  c.trayReportsDoubleClick = true;
  // Answers as if the operator had cancelled, so no file dialog opens and blocks the run.
  c.chooseSaveFile = [](const QString&) { return std::nullopt; };
  c.makeHistoryPlot = [](QWidget* parent) { return new HistoryCharts(parent); };
  c.online = &directOnlineParts();
  c.files = &directFileParts();
  // Quitting is only counted, so the test program goes on. The captured fixture must outlive the
  // window, which holds for a window local to the test.
  c.quit = [this] { ++quitCalls; };
  return c;
}

std::unique_ptr<Form1> StationFixture::openWindow(StationConfig config) {
  auto form = std::make_unique<Form1>(std::move(config));
  form->Form_Load();
  // Unshown, the window does not finish its start-up by itself.
  form->finishStartUp();
  return form;
}

std::unique_ptr<Form1> StationFixture::openQuietWindow(StationConfig config) {
  auto form = openWindow(std::move(config));
  form->skipStartupCycle();
  return form;
}

// Tries the widget kinds in turn; check boxes and push buttons both pass as QAbstractButton. A
// name that is not found gives null, which fails every cast and ends in the reported failure.
QString StationFixture::text(Form1& form, const char* name) {
  QObject* object = form.findChild<QObject*>(QString::fromLatin1(name));
  if (auto* label = qobject_cast<QLabel*>(object)) return label->text();
  if (auto* box = qobject_cast<QLineEdit*>(object)) return box->text();
  if (auto* combo = qobject_cast<QComboBox*>(object)) return combo->currentText();
  if (auto* button = qobject_cast<QAbstractButton*>(object)) return button->text();
  if (auto* frame = qobject_cast<QGroupBox*>(object)) return frame->title();
  ADD_FAILURE() << "no control with a text named " << name;
  return {};
}

void StationFixture::writeCatalogue(const std::string& lines) {
  std::string text = lines;
  const std::string marker = "{site}";
  // Searches from the start after each replacement until no marker is left. This ends because the
  // address itself does not contain "{site}".
  for (std::size_t at; (at = text.find(marker)) != std::string::npos;) text.replace(at, marker.size(), site->baseAddress());
  ASSERT_TRUE(writeFileBytes(dataDir / "wx_web.txt", text));
}

void StationFixture::writeStandardCatalogue() {
  // Most Argentine cities lead to the same Rosario page through a different path prefix, which
  // selects how the site answers: /slow/ late, /timeout/ never. Cerrado bypasses the test site,
  // and SinDireccion has no address at all.
  writeCatalogue(
      ">Chile\r\n"
      "Santiago,{site}/tiempo/santiago.html\r\n"
      "*\r\n"
      ">Argentina\r\n"
      "Rosario,{site}/tiempo/rosario.html\r\n"
      "Lento,{site}/slow/tiempo/rosario.html\r\n"
      "Mudo,{site}/timeout/tiempo/rosario.html\r\n"
      "Roto,{site}/error/tiempo/rosario.html\r\n"
      "Vacio,{site}/empty/tiempo/rosario.html\r\n"
      "Saltos,{site}/lf/tiempo/rosario.html\r\n"
      "Calmo,{site}/nd/tiempo/rosario.html\r\n"
      "Unicode,{site}/utf8/tiempo/rosario.html\r\n"
      "Perdido,{site}/tiempo/atlantida.html\r\n"
      "Cerrado,http://127.0.0.1:1/tiempo/rosario.html\r\n"
      "SinDireccion,\r\n"
      "*\r\n"
      "**\r\n");
}

void StationFixture::writeSettings(const std::string& bytes) {
  ASSERT_TRUE(writeFileBytes(dataDir / "Cirro.ini", bytes));
}

std::optional<std::string> StationFixture::readData(const char* name) const {
  return readFileBytes(dataDir / name);
}

// The folder goes away with the test's data folder, but the registry values stay until the next
// SetUp blanks them.
void StationFixture::installUiss(const std::string& callSign, const std::string& version,
                                 const std::string& ini) {
  const std::filesystem::path folder = dataDir / "uiss";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(writeFileBytes(folder / "UISS.ini", ini));
  RegSetString(kHkeyCurrentUser, uiss::kMyCallKey, uiss::kStringValue, callSign);
  RegSetString(kHkeyCurrentUser, uiss::kSetKey, uiss::kVersionValue, version);
  // UISS names its folder the Windows way; "\UISS.ini" is appended as it is.
  RegSetString(kHkeyCurrentUser, uiss::kPathKey, uiss::kStringValue, folder.string());
}

// A missing value and an empty one both come back as "", which suits clearChannel, since it writes
// empty strings and deletes nothing.
std::string StationFixture::registryValue(std::string_view key, std::string_view name) {
  return RegGetString(kHkeyCurrentUser, key, name).value_or("");
}

void StationFixture::clearChannel() {
  for (auto name : {uiss::kToValue, uiss::kViaValue, uiss::kCommandValue, uiss::kApplicationValue}) {
    RegSetString(kHkeyCurrentUser, uiss::kCommandKey, name, "");
  }
  RegSetString(kHkeyCurrentUser, uiss::kTxDataKey, uiss::kStringValue, "");
}

void StationFixture::pickCity(Form1& form, const QString& city) {
  auto* picker = control<QComboBox>(form, "Combo1");
  const int at = picker->findText(city);
  ASSERT_GE(at, 0) << city.toStdString() << " is not in the city list";
  // Changing the index from code does not emit activated, so the signal is sent by hand to make
  // this count as the operator's pick.
  picker->setCurrentIndex(at);
  emit picker->activated(at);
}

CycleResult StationFixture::runCycle(Form1& form, const QString& country, const QString& city) {
  // The country is set first because the list of cities searched next depends on it.
  control<QComboBox>(form, "Combo2")->setEditText(country);
  auto* picker = control<QComboBox>(form, "Combo1");
  if (picker->findText(city) >= 0) {
    pickCity(form, city);
  } else {
    // Only Cirro.ini can name a city the list does not hold.
    form.station().setCity(fromWidgetText(city));
    picker->setEditText(city);
  }
  std::optional<CycleResult> outcome;
  // Connected before the click, because a cycle that fails at once may end before Command2_Click
  // returns.
  const auto connection =
      QObject::connect(&form, &Form1::cycleEnded, [&](const CycleResult& ended) { outcome = ended; });
  form.Command2_Click();
  EXPECT_TRUE(waitFor([&] { return outcome.has_value(); })) << "cycle for " << city.toStdString() << " did not end";
  // The lambda writes to a local variable, so a cycle ending after a timeout must no longer reach
  // it.
  QObject::disconnect(connection);
  return outcome.value_or(CycleResult{});
}

bool StationFixture::waitFor(const std::function<bool()>& condition, int timeoutMs) {
  // Events are handled while waiting; the site shares this program with the window, so a plain
  // sleep would stop both.
  return QTest::qWaitFor(condition, timeoutMs);
}

}  // namespace cirrolink::testing
