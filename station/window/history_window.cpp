#include "station/window/history_window.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "station/core/history.h"
#include "station/core/history_csv.h"
#include "station/core/station.h"
#include "station/window/note_texts.h"
#include "station/window/screen_fit.h"

namespace cirrolink {
namespace {

// The table's columns and what each shows of a row.
struct TableColumn {
  const char* title;
  QString (*text)(const HistoryRow& row);
};

QString utf8(const std::string& text) { return QString::fromStdString(text); }

const TableColumn kTableColumns[] = {
    {QT_TRANSLATE_NOOP("cirrolink::HistoryWindow", "Time"),
     [](const HistoryRow& r) {
       return QDateTime::fromSecsSinceEpoch(r.cycleUtc.time_since_epoch().count())
           .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
     }},
    {QT_TRANSLATE_NOOP("cirrolink::HistoryWindow", "City"), [](const HistoryRow& r) { return utf8(r.city); }},
    {QT_TRANSLATE_NOOP("cirrolink::HistoryWindow", "Frame"), [](const HistoryRow& r) { return utf8(r.frame); }},
    // The history keeps its words in English, as --history-csv writes
    // them; the table says them in the window's language.
    {"UISS", [](const HistoryRow& r) { return inWindowLanguage(utf8(r.links.uiss)); }},
    {"KISS", [](const HistoryRow& r) { return inWindowLanguage(utf8(r.links.kiss)); }},
    {"APRS-IS", [](const HistoryRow& r) { return inWindowLanguage(utf8(r.links.aprsIs)); }},
    {QT_TRANSLATE_NOOP("cirrolink::HistoryWindow", "Message"),
     [](const HistoryRow& r) { return inWindowLanguage(utf8(r.message)); }},
};

// Cycles of the same second are told apart by id, so the order is strict, as std::sort and
// std::upper_bound need.
bool earlier(const HistoryRow& a, const HistoryRow& b) {
  return a.cycleUtc != b.cycleUtc ? a.cycleUtc < b.cycleUtc : a.id < b.id;
}

// The widest a column starts, in pixels.
constexpr int kWidestColumn = 320;

// An hour of cycles at one a minute.
constexpr int kAppendsBetweenDraws = 60;

// The clock is read anew at each call, so the span slides on with every row or redraw.
std::chrono::sys_seconds shownFrom() {
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()) - kHistoryShown;
}

}  // namespace

HistoryWindow::HistoryWindow(Station& station, ChooseSaveFile chooseSaveFile, const MakeHistoryPlot& makePlot,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), station_(station), chooseSaveFile_(std::move(chooseSaveFile)) {
  setObjectName(QStringLiteral("historyWindow"));
  setWindowTitle(tr("Cirrolink history"));
  setAttribute(Qt::WA_DeleteOnClose);

  // The charts and the table scroll together on a screen too small for
  // them; the export row below stays in sight.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("historyScroll"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget(scroll);
  auto* contentLayout = new QVBoxLayout(content);
  contentLayout->setContentsMargins(0, 0, 0, 0);
  plot_ = makePlot(content);
  contentLayout->addWidget(plot_, 3);
  table_ = new QTableWidget(0, static_cast<int>(std::size(kTableColumns)), content);
  table_->setObjectName(QStringLiteral("historyTable"));
  QStringList titles;
  for (const TableColumn& column : kTableColumns) titles << tr(column.title);
  table_->setHorizontalHeaderLabels(titles);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setMinimumHeight(160);
  contentLayout->addWidget(table_, 2);
  scroll->setWidget(content);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll, 1);

  auto* bottom = new QHBoxLayout;
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("historyStatus"));
  bottom->addWidget(status_, 1);
  auto* exportButton = new QPushButton(tr("E&xport CSV…"), this);
  exportButton->setObjectName(QStringLiteral("exportCsv"));
  connect(exportButton, &QPushButton::clicked, this, &HistoryWindow::exportCsv);
  bottom->addWidget(exportButton);
  layout->addLayout(bottom);
  fitToScreen(this, QSize(960, 860));

  connect(&station_, &Station::historyRowWritten, this, &HistoryWindow::rowWritten);
  connect(&station_, &Station::unitsChanged, this, &HistoryWindow::redraw);
  redraw();
  // Read on the history's own thread, after every row already on its way.
  QPointer<HistoryWindow> self(this);
  station_.history().readSince(shownFrom(), [self](const HistoryRead& read) {
    if (self) self->showRead(read);
  });
}

void HistoryWindow::showRead(const HistoryRead& read) {
  if (read.failure) say(tr("The history cannot be read: %1").arg(utf8(read.failure->what)));
  // A row written while the read was on its way has already been shown.
  for (const HistoryRow& row : read.rows) {
    if (std::none_of(rows_.begin(), rows_.end(), [&](const HistoryRow& r) { return r.id == row.id; })) {
      rows_.push_back(row);
    }
  }
  std::sort(rows_.begin(), rows_.end(), earlier);
  fillTable();
  redraw();
  loaded_ = true;
  emit loaded();
}

void HistoryWindow::rowWritten(const HistoryRow& row) {
  const auto from = shownFrom();
  const auto same = std::find_if(rows_.begin(), rows_.end(), [&](const HistoryRow& r) { return r.id == row.id; });
  if (same != rows_.end()) {
    // The links' results for a row on show: the table's alone, as the
    // charts hold no link. The table is newest first.
    *same = row;
    // With five rows and a match at index 1, end minus match is 4, so table row 3 is rewritten:
    // the same place fillTable() gives it (5 - 1 - 1).
    setTableRow(static_cast<int>(rows_.end() - same) - 1, row);
    return;
  }
  if (rows_.empty() || !earlier(row, rows_.back())) {
    rows_.push_back(row);
    table_->insertRow(0);
    setTableRow(0, row);
    // A new cycle goes on the end of the lines; now and then all is drawn
    // afresh, so that what has left the span does not pile up.
    if (++appendedSinceDrawn_ < kAppendsBetweenDraws) plot_->append(row, from, from + kHistoryShown);
    else redraw();
  } else {
    // A row that comes late goes in at its place by time. The plot takes only newer rows through
    // append(), so here everything is drawn again.
    rows_.insert(std::upper_bound(rows_.begin(), rows_.end(), row, earlier), row);
    fillTable();
    redraw();
  }
  // Rows that have left the 48 hours leave the table too.
  while (!rows_.empty() && rows_.front().cycleUtc < from) {
    // The list's front is the oldest row and so the table's last line; both must go together, or
    // the two would no longer match.
    rows_.erase(rows_.begin());
    table_->removeRow(table_->rowCount() - 1);
  }
}

// Units are asked of the station at each draw, so a change of units needs no more than this call.
// The count starts again too: 59 new rows are appended, and the 60th draws all.
void HistoryWindow::redraw() {
  const auto from = shownFrom();
  appendedSinceDrawn_ = 0;
  plot_->draw(rows_, from, from + kHistoryShown, station_.units());
}

void HistoryWindow::fillTable() {
  table_->setRowCount(static_cast<int>(rows_.size()));
  for (std::size_t i = 0; i < rows_.size(); ++i) setTableRow(static_cast<int>(rows_.size() - 1 - i), rows_[i]);
  table_->resizeColumnsToContents();
  // A long frame or message is cut, whole in its tip, so that every column
  // keeps a place on screen; what is still too wide scrolls.
  for (int column = 0; column < table_->columnCount(); ++column) {
    table_->setColumnWidth(column, std::min(table_->columnWidth(column), kWidestColumn));
  }
}

void HistoryWindow::setTableRow(int at, const HistoryRow& row) {
  for (int column = 0; column < table_->columnCount(); ++column) {
    auto* item = new QTableWidgetItem(kTableColumns[column].text(row));
    item->setToolTip(item->text());
    table_->setItem(at, column, item);
  }
}

void HistoryWindow::say(const QString& text) { status_->setText(text); }

void HistoryWindow::exportCsv() {
  const QString preset = QDir::home().filePath(QStringLiteral("cirrolink-history.csv"));
  std::optional<QString> chosen;
  if (chooseSaveFile_) {
    chosen = chooseSaveFile_(preset);
  } else {
    const QString name =
        QFileDialog::getSaveFileName(this, tr("Export CSV"), preset, tr("CSV (*.csv)"));
    if (!name.isEmpty()) chosen = name;
  }
  if (!chosen) return;
  const HistoryExport exported = exportHistoryCsv(station_.files(), station_.history().file(), chosen->toStdString());
  if (exported.readError) {
    say(tr("The history cannot be read: %1").arg(utf8(*exported.readError)));
    return;
  }
  if (exported.writeError) {
    say(tr("Not exported to %1: %2").arg(*chosen, utf8(*exported.writeError)));
    return;
  }
  say(tr("Exported to %1").arg(*chosen));
}

HistoryWindow* showHistoryWindow(Station& station, ChooseSaveFile chooseSaveFile, const MakeHistoryPlot& makePlot,
                                 QWidget* parent) {
  // At most one window per parent: an open one is reused, and the chooser and plot maker passed in
  // then go unused. `parent` must not be null.
  auto* window = parent->findChild<HistoryWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!window) window = new HistoryWindow(station, std::move(chooseSaveFile), makePlot, parent);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

void addHistoryMenuEntry(QMenu& menu, Station& station, ChooseSaveFile chooseSaveFile, MakeHistoryPlot makePlot,
                         QWidget* parent) {
  QAction* entry = menu.addAction(HistoryWindow::tr("&History…"));
  entry->setObjectName(QStringLiteral("historyMenuEntry"));
  QObject::connect(entry, &QAction::triggered, parent, [&station, chooseSaveFile, makePlot, parent] {
    showHistoryWindow(station, chooseSaveFile, makePlot, parent);
  });
}

}  // namespace cirrolink
