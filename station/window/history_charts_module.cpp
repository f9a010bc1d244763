#include "station/window/history_charts_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QVBoxLayout>

namespace cirrolink {
namespace {

using MakeCharts = HistoryPlot* (*)(QWidget* parent);

// In the charts' place when the module cannot be loaded: says why, and
// draws nothing.
class ChartsUnavailable : public HistoryPlot {
 public:
  ChartsUnavailable(const QString& why, QWidget* parent) : HistoryPlot(parent) {
    auto* layout = new QVBoxLayout(this);
    auto* message = new QLabel(QStringLiteral("Charts unavailable: %1").arg(why), this);
    message->setObjectName(QStringLiteral("chartsUnavailable"));
    message->setWordWrap(true);
    layout->addWidget(message);
  }
  void draw(const std::vector<HistoryRow>&, std::chrono::sys_seconds, std::chrono::sys_seconds,
            const UnitCaptions&) override {}
  void append(const HistoryRow&, std::chrono::sys_seconds, std::chrono::sys_seconds) override {}
};

}  // namespace

MakeHistoryPlot historyChartsFromModule(const QStringList& folders) {
  return [folders](QWidget* parent) -> HistoryPlot* {
    QStringList problems;
    for (const QString& folder : folders) {
      // Never unloaded: the charts it makes live on after this call.
      QLibrary module(QDir(folder).filePath(QString::fromLatin1(kHistoryChartsModule)));
      if (module.load()) {
        if (auto make = reinterpret_cast<MakeCharts>(module.resolve(kHistoryChartsEntry))) return make(parent);
      }
      problems << module.errorString();
    }
    const QString why = problems.join(QStringLiteral("; "));
    // Also where a terminal or the journal shows it.
    qWarning("Charts unavailable: %s", qPrintable(why));
    return new ChartsUnavailable(why, parent);
  };
}

QStringList historyChartsFolders() {
  const QDir program(QCoreApplication::applicationDirPath());
  return {program.path(), QDir::cleanPath(program.filePath(QStringLiteral(CIRROLINK_INSTALLED_MODULES)))};
}

}  // namespace cirrolink
