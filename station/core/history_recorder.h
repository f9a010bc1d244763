#pragma once
// The station's record of its cycles: the history file is made at its
// first use (the first cycle's end, or a window asking for it), each cycle
// leaves a row, and each frame's links fill in theirs whenever they
// answer. What goes wrong with the file is said in the notes of its kinds.

#include <QObject>

#include <cstdint>
#include <filesystem>
#include <optional>

#include "station/core/cycle_result.h"
#include "station/core/frame_dispatch.h"
#include "station/core/history_row.h"
#include "station/core/station_notes.h"

namespace cirrolink {

class FileParts;
class History;

class HistoryRecorder : public QObject {
  Q_OBJECT
 public:
  HistoryRecorder(FileParts& files, std::filesystem::path file, StationNotes& notes, QObject* parent = nullptr);

  // Opened at its first use.
  History& history();
  // A cycle's row. `frame` is the number its frame went out under, when
  // it went out; `answered`, that frame's outcome when every link has
  // answered already (none set up, or each refused it at once).
  void recordCycle(const CycleResult& result, std::optional<std::uint64_t> frame,
                   const std::optional<FrameOutcome>& answered);
  // Every link has answered for a frame: its row gets their results.
  void linksDone(const FrameOutcome& outcome);

 signals:
  // A cycle's row was written, or its links' results were.
  void rowWritten(const cirrolink::HistoryRow& row);

 private:
  FileParts& files_;
  std::filesystem::path file_;
  StationNotes& notes_;
  History* history_ = nullptr;
};

}  // namespace cirrolink
