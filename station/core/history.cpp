#include "station/core/history.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace cirrolink {
namespace {

// A row another program keeps locked is tried again after this pause, or
// with the next row, whichever comes first.
constexpr std::chrono::seconds kBusyRetry{5};
// The rows whose frames may still get their links' results: the dispatch
// gives every frame its results before this many newer frames went out.
constexpr std::size_t kRowsAwaitingLinks = kFramesAwaited + 1;

}  // namespace

class History::Worker {
 public:
  // Busy: the job stays first in line and is tried again.
  enum class JobEnd { Done, Busy };
  using Job = std::function<JobEnd(Worker&)>;

  Worker(History& owner, std::unique_ptr<HistoryFile> store, std::chrono::milliseconds damageCheck)
      : owner_(owner), store_(std::move(store)), damageCheck_(damageCheck) {
    thread_ = std::thread([this] { run(); });
  }

  ~Worker() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  void add(Job job) {
    {
      const std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

  // The store, open for writing, or why it cannot be. The whole file is
  // checked at the first open of the run; a damaged file is moved aside
  // and its readable rows go on in a new one.
  std::optional<HistoryFailure> openStore() {
    std::optional<HistoryFailure> failed;
    if (!store_->isOpen()) {
      failed = store_->open(HistoryFile::Access::Write);
      if (!failed && !checked_) {
        failed = store_->checkForDamage(damageCheck_);
        checked_ = true;
      }
    }
    if (!failed) failed = pruneOnce();
    if (failed && failed->damaged) {
      failed = startAfresh(*failed);
      if (!failed) failed = pruneOnce();
    }
    return failed;
  }

  // Moves the damaged file aside and opens a new one with the rows that
  // can still be read, under their own numbers, so that the rows awaiting
  // their links' results are still found by them.
  std::optional<HistoryFailure> startAfresh(const HistoryFailure& damage) {
    store_->close();
    std::string problem;
    const auto aside = moveDamagedAside(store_->file(), std::chrono::system_clock::now(), &problem);
    if (!aside) return HistoryFailure{damage.what + "; it cannot be moved aside: " + problem, true, false};
    auto failed = store_->open(HistoryFile::Access::Write);
    const std::size_t kept = failed ? 0 : store_->keepReadableRows(*aside);
    post([owner = &owner_, name = aside->filename().string(), kept] { emit owner->damagedMovedAside(name, kept); });
    return failed;
  }

  // Old rows go once a run, at the first open that can write.
  std::optional<HistoryFailure> pruneOnce() {
    if (pruned_) return std::nullopt;
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    auto failed = store_->removeOlderThan(now - kHistoryKeptFor);
    pruned_ = !failed;
    return failed;
  }

  // Runs `step` on the open store. Damage the check at the start did not
  // reach shows at the first read or write of it: the file is moved aside
  // at once and `step` runs again in the new one.
  std::optional<HistoryFailure> onStore(const std::function<std::optional<HistoryFailure>()>& step) {
    auto failed = openStore();
    if (!failed) failed = step();
    if (failed && failed->damaged && store_->isOpen()) {
      failed = startAfresh(*failed);
      if (!failed) failed = step();
    }
    report(failed);
    // Opened afresh for the next job: the folder may be writable by then.
    if (failed && !failed->busy) store_->close();
    return failed;
  }

  // A write another program keeps locked stays first in line.
  JobEnd write(const std::function<std::optional<HistoryFailure>()>& change) {
    const auto failed = onStore(change);
    return failed && failed->busy ? JobEnd::Busy : JobEnd::Done;
  }

  JobEnd record(HistoryRow row, std::optional<std::uint64_t> frame) {
    return write([&]() -> std::optional<HistoryFailure> {
      const HistoryInsert inserted = store_->insert(row);
      if (inserted.failure) return inserted.failure;
      row.id = inserted.id;
      if (frame) {
        frameRows_[*frame] = row.id;
        if (frameRows_.size() > kRowsAwaitingLinks) frameRows_.erase(frameRows_.begin());
      }
      post([owner = &owner_, row] { emit owner->rowWritten(row); });
      return std::nullopt;
    });
  }

  JobEnd linksDone(const FrameOutcome& outcome) {
    const auto found = frameRows_.find(outcome.number);
    // A frame sent by Force Tx, or one whose row was already written
    // with every link's answer, has no row waiting for it.
    if (found == frameRows_.end()) return JobEnd::Done;
    const std::int64_t id = found->second;
    const JobEnd end = write([&]() -> std::optional<HistoryFailure> {
      if (auto failed = store_->setLinks(id, historyLinks(outcome))) return failed;
      HistoryRead updated = store_->row(id);
      if (!updated.rows.empty()) post([owner = &owner_, row = updated.rows.front()] { emit owner->rowWritten(row); });
      return updated.failure;
    });
    // Written, or said to be lost: the frame is not awaited any more.
    if (end == JobEnd::Done) frameRows_.erase(outcome.number);
    return end;
  }

  JobEnd settle(const std::function<void(const std::optional<std::string>&)>& done) {
    post([done, problem = reported_] { done(problem); });
    return JobEnd::Done;
  }

  // From now on a row another program keeps locked is given up after one
  // wait instead of waiting for the file.
  void stopWaitingForLocks() {
    {
      const std::lock_guard lock(mutex_);
      settling_ = true;
    }
    wake_.notify_one();
  }

  JobEnd read(std::chrono::sys_seconds since, const std::function<void(const HistoryRead&)>& done) {
    HistoryRead read;
    read.failure = onStore([&] {
      read = store_->rows(since);
      return read.failure;
    });
    post([done, read] { done(read); });
    return JobEnd::Done;
  }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    bool busy = false;
    for (;;) {
      if (busy) {
        // Tried again after a pause, when another row comes, or at the end.
        const std::size_t waiting = jobs_.size();
        wake_.wait_for(lock, kBusyRetry, [&] { return stopping_ || jobs_.size() > waiting; });
      } else {
        wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      }
      if (jobs_.empty()) {
        if (stopping_) return;
        continue;
      }
      Job job = jobs_.front();
      const bool ending = stopping_;
      const bool settling = settling_;
      lock.unlock();
      const JobEnd end = job(*this);
      lock.lock();
      busy = end == JobEnd::Busy;
      if (busy && ending) {
        // The program is ending and the file is still locked: one wait is
        // enough, the rows still waiting are given up.
        jobs_.clear();
        busy = false;
      } else if (busy && settling) {
        // A one-cycle run gives this row up and says so.
        busy = false;
      }
      if (!busy && !jobs_.empty()) jobs_.pop_front();
    }
  }

  // Said when it changes, not at every row.
  void report(const std::optional<HistoryFailure>& failed) {
    std::optional<std::string> problem;
    if (failed) problem = failed->what;
    if (problem == reported_) return;
    reported_ = problem;
    post([owner = &owner_, problem] { emit owner->problemChanged(problem); });
  }

  // Runs on the owner's thread; dropped if the owner is gone by then.
  void post(std::function<void()> call) { QMetaObject::invokeMethod(&owner_, std::move(call), Qt::QueuedConnection); }

  History& owner_;
  std::unique_ptr<HistoryFile> store_;
  // This run's frames and the rows of the cycles that sent them.
  std::map<std::uint64_t, std::int64_t> frameRows_;
  std::optional<std::string> reported_;
  bool pruned_ = false;
  std::chrono::milliseconds damageCheck_;
  bool checked_ = false;  // the whole file was checked for damage this run
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  bool settling_ = false;
  std::thread thread_;
};

History::History(std::unique_ptr<HistoryFile> store, QObject* parent, std::chrono::milliseconds damageCheck)
    : QObject(parent), file_(store->file()), worker_(std::make_unique<Worker>(*this, std::move(store), damageCheck)) {}

History::~History() { worker_.reset(); }

void History::record(const HistoryRow& row, std::optional<std::uint64_t> frame) {
  worker_->add([row, frame](Worker& w) { return w.record(row, frame); });
}

void History::linksDone(const FrameOutcome& outcome) {
  worker_->add([outcome](Worker& w) { return w.linksDone(outcome); });
}

void History::settle(std::function<void(const std::optional<std::string>&)> done) {
  worker_->stopWaitingForLocks();
  worker_->add([done = std::move(done)](Worker& w) { return w.settle(done); });
}

void History::readSince(std::chrono::sys_seconds since, std::function<void(const HistoryRead&)> done) {
  worker_->add([since, done = std::move(done)](Worker& w) { return w.read(since, done); });
}

}  // namespace cirrolink
