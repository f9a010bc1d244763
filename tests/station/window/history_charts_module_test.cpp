// The History window's charts as the program gets them: from the module
// file beside it, or, when no folder holds one that loads, a note in their
// place that says why.

#include <gtest/gtest.h>

#include <QLabel>

#include <cstdio>
#include <memory>

#include "station/window/history_charts_module.h"
#include "support/qt_application.h"
#include "support/temp_dir.h"

namespace cirrolink {
namespace {

TEST(HistoryChartsModule, TheChartsComeFromTheModuleBesideTheProgram) {
  ensureQApplication();
  QWidget parent;
  // A folder without the module first: the next one is tried.
  testing::TempDir empty;
  const MakeHistoryPlot make = historyChartsFromModule(
      {QString::fromStdString(empty.path().string()), QStringLiteral(CIRROLINK_BINARY_DIR)});
  HistoryPlot* plot = make(&parent);
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->parent(), &parent);
  EXPECT_STREQ(plot->metaObject()->className(), "cirrolink::HistoryCharts");
  EXPECT_EQ(plot->findChild<QLabel*>(QStringLiteral("chartsUnavailable")), nullptr);
  // It draws what the window gives it.
  plot->draw({}, std::chrono::sys_seconds{}, std::chrono::sys_seconds{std::chrono::hours(48)}, UnitCaptions{});
}

TEST(HistoryChartsModule, WithoutTheModuleTheirPlaceSaysWhy) {
  ensureQApplication();
  testing::TempDir folder;
  // A file of the module's name that is no library at all.
  std::FILE* fake = std::fopen((folder / "cirrolink-charts.so").c_str(), "w");
  ASSERT_NE(fake, nullptr);
  std::fputs("not a library", fake);
  std::fclose(fake);
  QWidget parent;
  const QString fakeFolder = QString::fromStdString(folder.path().string());
  for (const QString& where : {QStringLiteral("/nonexistent/cirrolink"), fakeFolder}) {
    SCOPED_TRACE(where.toStdString());
    std::unique_ptr<HistoryPlot> plot(historyChartsFromModule({where})(&parent));
    ASSERT_NE(plot, nullptr);
    auto* note = plot->findChild<QLabel*>(QStringLiteral("chartsUnavailable"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().startsWith(QStringLiteral("Charts unavailable: "))) << note->text().toStdString();
    EXPECT_TRUE(note->text().contains(where)) << note->text().toStdString();
    // Drawing on it is harmless.
    plot->draw({}, std::chrono::sys_seconds{}, std::chrono::sys_seconds{std::chrono::hours(48)}, UnitCaptions{});
    plot->append(HistoryRow{}, std::chrono::sys_seconds{}, std::chrono::sys_seconds{std::chrono::hours(48)});
  }
}

}  // namespace
}  // namespace cirrolink
