#include "station/window/history_charts_module.h"

#include <QLabel>
#include <QVBoxLayout>

#include "station/core/module_loader.h"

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
    const ModuleEntry entry =
        loadModuleEntry(QString::fromLatin1(kHistoryChartsModule), kHistoryChartsEntry, folders);
    if (entry.function) return reinterpret_cast<MakeCharts>(entry.function)(parent);
    // Also where a terminal or the journal shows it.
    qWarning("Charts unavailable: %s", qPrintable(entry.problem));
    return new ChartsUnavailable(entry.problem, parent);
  };
}

}  // namespace cirrolink
