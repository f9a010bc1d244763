#pragma once
// A station window on its own data folder and registry, against the local
// weather site running in the same process on a free port. Timers run at a
// hundredth of their time or less, so that minutes pass in moments.

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "station/window/form1.h"
#include "support/temp_dir.h"
#include "tools/wxsite/wxsite_server.h"

namespace cirrolink::testing {

class StationFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // The config of a window on this fixture's folder and site.
  StationConfig config();
  // A window after its start-up, not shown. Its station's timers are its
  // children: "minuteTimer", "startupTimer", the UISS link's "uissPause".
  std::unique_ptr<Form1> openWindow(StationConfig config);
  std::unique_ptr<Form1> openWindow() { return openWindow(config()); }
  // The same with the start-up delay stopped, for tests whose cycles and
  // focus must not meet a scheduled cycle.
  std::unique_ptr<Form1> openQuietWindow(StationConfig config);
  std::unique_ptr<Form1> openQuietWindow() { return openQuietWindow(config()); }

  template <typename T>
  static T* control(Form1& form, const char* name) {
    T* widget = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  static QString text(Form1& form, const char* name);  // caption or text, whatever the kind

  // Catalogue lines (Windows-1252), "{site}" standing for the site's address.
  void writeCatalogue(const std::string& lines);
  void writeStandardCatalogue();
  void writeSettings(const std::string& bytes);
  std::optional<std::string> readData(const char* name) const;
  // UISS's registry values and its UISS.ini.
  void installUiss(const std::string& callSign, const std::string& version, const std::string& ini);
  static std::string registryValue(std::string_view key, std::string_view name);
  static void clearChannel();

  // Picks a city of the city list, as the operator does.
  static void pickCity(Form1& form, const QString& city);
  // Selects country and city (as Cirro.ini would, for a city the list does
  // not hold) and runs one cycle through "&Get Data".
  CycleResult runCycle(Form1& form, const QString& country, const QString& city);
  static bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

  std::unique_ptr<TempDir> dataFolder;
  std::filesystem::path dataDir;
  std::unique_ptr<WxSiteServer> site;
  int quitCalls = 0;
};

}  // namespace cirrolink::testing
