// The Station's part in the history: the file is made at first use (the
// first cycle's end, or a window asking for it), each cycle leaves a row,
// and each frame's links fill in theirs.

#include "station/core/history.h"
#include "station/core/station.h"

namespace cirrolink {
History& Station::history() {
  if (!history_) {
    history_ = new History(files().historyFile(dataFile(kHistoryFileName)), this);
    connect(history_, &History::rowWritten, this, &Station::historyRowWritten);
    connect(this, &Station::frameDone, history_, &History::linksDone);
    connect(history_, &History::problemChanged, this,
            [this](const std::optional<std::string>& problem) { notes_.set(NoteKind::HistoryNotKept, problem); });
    connect(history_, &History::damagedMovedAside, this, [this](const std::string& aside, std::size_t kept) {
      notes_.add(NoteKind::HistoryDamaged, "Damaged history kept as " + aside + "; a new one was started" +
           (kept ? " with the " + std::to_string(kept) + " rows that could still be read" : std::string()));
    });
  }
  return *history_;
}

void Station::recordCycle(const CycleResult& result, std::optional<std::uint64_t> frame) {
  // The links may all have answered already (none set up, or each one
  // refused the frame at once): the row then carries their results.
  std::optional<FrameOutcome> sent;
  if (frame && dispatch_ && dispatch_->lastOutcome() && dispatch_->lastOutcome()->number == *frame) {
    sent = dispatch_->lastOutcome();
  }
  history().record(historyRow(result, sent), frame);
}

}  // namespace cirrolink
