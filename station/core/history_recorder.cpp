/*
 * Makes the history object on first request and feeds it a row for each recorded cycle and the
 * link outcomes that follow. Its signals are connected once, at that creation: written rows are
 * passed on, while problems and damaged files become station notes.
 */
#include "station/core/history_recorder.h"

#include "station/core/file_parts.h"
#include "station/core/history.h"

namespace cirrolink {

HistoryRecorder::HistoryRecorder(FileParts& files, std::filesystem::path file, StationNotes& notes, QObject* parent)
    : QObject(parent), files_(files), file_(std::move(file)), notes_(notes) {}

History& HistoryRecorder::history() {
  if (!history_) {
    history_ = new History(files_.historyFile(file_), this);
    connect(history_, &History::rowWritten, this, &HistoryRecorder::rowWritten);
    connect(history_, &History::problemChanged, this,
            [this](const std::optional<std::string>& problem) { notes_.set(NoteKind::HistoryNotKept, problem); });
    connect(history_, &History::damagedMovedAside, this, [this](const std::string& aside, std::size_t kept) {
      notes_.add(NoteKind::HistoryDamaged,
                 "Damaged history kept as " + aside + "; a new one was started" +
                     (kept ? " with the " + std::to_string(kept) + " rows that could still be read" : std::string()));
    });
  }
  return *history_;
}

void HistoryRecorder::recordCycle(const CycleResult& result, std::optional<std::uint64_t> frame,
                                  const std::optional<FrameOutcome>& answered) {
  // Matching the numbers keeps another frame's outcome out of this row: with frame 7 and an
  // outcome for frame 6, the row is built without an outcome.
  const bool allAnswered = frame && answered && answered->number == *frame;
  history().record(historyRow(result, allAnswered ? answered : std::nullopt), frame);
}

void HistoryRecorder::linksDone(const FrameOutcome& outcome) { history().linksDone(outcome); }

}  // namespace cirrolink
