#pragma once
// The station's history: a row for every weather cycle, kept in
// history.sqlite on a thread of its own, so that a slow disk or a file
// another program holds locked never holds up the window or the links.
// The file is opened at the first row or the first read; a history that
// cannot be kept is reported, never fatal: beaconing goes on without it.

#include <QObject>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "station/core/frame_dispatch.h"
#include "station/core/history_row.h"
#include "station/core/history_file.h"

namespace cirrolink {

// Rows older than this are removed when the history is opened.
inline constexpr std::chrono::days kHistoryKeptFor{400};
// Enough to check a year's history on a small computer; a larger file is
// checked in part, and its damage found at its first read.
inline constexpr std::chrono::milliseconds kHistoryDamageCheckBudget{3000};

class History : public QObject {
  Q_OBJECT
 public:
  // Keeps its rows in `store`, on a thread of its own; the whole file is
  // checked for damage at the first open, for at most `damageCheck`.
  explicit History(std::unique_ptr<HistoryFile> store, QObject* parent = nullptr,
                   std::chrono::milliseconds damageCheck = kHistoryDamageCheckBudget);
  // Writes what is still waiting (each with a bounded wait), then closes.
  ~History() override;

  // Keeps a cycle's row. `frame`: the number of the frame the cycle sent,
  // whose links' results may come later.
  void record(const HistoryRow& row, std::optional<std::uint64_t> frame);
  // Every link has answered for a frame: the row of the cycle that sent it
  // takes their results.
  void linksDone(const FrameOutcome& outcome);
  // The rows at or after `since`, handed to `done` on this object's thread
  // once every row recorded before the call is written.
  void readSince(std::chrono::sys_seconds since, std::function<void(const HistoryRead&)> done);

  // Once every row recorded before the call is written, or given up when
  // another program keeps the file locked past one wait, `done` gets why the
  // history is not being kept (nothing when it is), on this object's thread.
  // For runs that end after one cycle.
  void settle(std::function<void(const std::optional<std::string>& problem)> done);

  const std::filesystem::path& file() const { return file_; }

 signals:
  // A row was written, or its links' results were.
  void rowWritten(const cirrolink::HistoryRow& row);
  // Why the history is not being kept; nothing once it is kept again.
  void problemChanged(const std::optional<std::string>& problem);
  // A damaged file was kept under this name and a new one started with
  // the `kept` rows that could still be read.
  void damagedMovedAside(const std::string& aside, std::size_t kept);

 private:
  class Worker;
  std::filesystem::path file_;
  std::unique_ptr<Worker> worker_;
};

}  // namespace cirrolink
