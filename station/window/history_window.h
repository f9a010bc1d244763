#pragma once
// The History window: the last 48 hours of the station's cycles as charts
// and as a table (newest first), following new cycles while it is open,
// and "Export CSV…" for the whole history as `--history-csv` prints it.

#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "station/core/history_row.h"
#include "station/core/history_store.h"
#include "station/window/history_plot.h"

class QLabel;
class QMenu;
class QTableWidget;

namespace cirrolink {

class Station;

// Asks for the file to save to, starting from `preset`; nothing: cancelled.
using ChooseSaveFile = std::function<std::optional<QString>(const QString& preset)>;

inline constexpr std::chrono::hours kHistoryShown{48};

class HistoryWindow : public QWidget {
  Q_OBJECT
 public:
  // `chooseSaveFile` unset: the platform's save-file dialog; `makePlot`
  // makes the charts.
  HistoryWindow(Station& station, ChooseSaveFile chooseSaveFile, const MakeHistoryPlot& makePlot,
                QWidget* parent = nullptr);

  // "Export CSV…": the whole history, as --history-csv prints it.
  void exportCsv();

  const std::vector<HistoryRow>& rows() const { return rows_; }
  HistoryPlot& plot() { return *plot_; }
  bool isLoaded() const { return loaded_; }

 signals:
  // The rows read at opening are on show.
  void loaded();

 private:
  void showRead(const HistoryRead& read);
  void rowWritten(const HistoryRow& row);
  void redraw();
  void fillTable();
  void setTableRow(int at, const HistoryRow& row);
  void say(const QString& text);

  Station& station_;
  ChooseSaveFile chooseSaveFile_;
  std::vector<HistoryRow> rows_;  // oldest first
  bool loaded_ = false;
  int appendedSinceDrawn_ = 0;
  HistoryPlot* plot_;
  QTableWidget* table_;
  QLabel* status_;
};

// Opens the History window over `parent`, or brings the open one forward.
HistoryWindow* showHistoryWindow(Station& station, ChooseSaveFile chooseSaveFile, const MakeHistoryPlot& makePlot,
                                 QWidget* parent);

// Adds "History…" to a menu (the window's, the tray icon's).
void addHistoryMenuEntry(QMenu& menu, Station& station, ChooseSaveFile chooseSaveFile, MakeHistoryPlot makePlot,
                         QWidget* parent);

}  // namespace cirrolink
