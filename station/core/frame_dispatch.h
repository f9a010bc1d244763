#pragma once
// Sends each frame on every link the operator chose — the UISS hand-over,
// a KISS TNC, APRS-IS — and keeps, per link, what became of the newest
// frame, for the status place, --once and the history. Every link works on
// its own: one that fails or waits never holds up the others. Force Tx and
// the schedule both send through here.

#include <QObject>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "link/aprs_is_settings.h"
#include "link/frame_link.h"
#include "station/core/links_file.h"
#include "uiss/uiss_link.h"

namespace cirrolink {

class OnlineParts;
class RegistryStore;

// A frame some link has not answered for once this many newer frames went
// out is done, with "no answer" for that link.
inline constexpr std::size_t kFramesAwaited = 16;

// The links given on the command line for one run; they override the
// file's and are never saved.
struct LinkOverrides {
  std::optional<std::string> callSign;  // --call
  std::optional<HostPort> kiss;         // --kiss
  std::optional<HostPort> aprsIs;       // --aprs-is
  std::optional<int> passcode;          // --passcode
  bool noUiss = false;                  // --no-uiss
  std::optional<GeoPosition> position;  // --position

  // The file's settings with these applied: naming a link turns it on.
  LinkSettings appliedTo(LinkSettings settings) const;
};

// How long the links wait for their peers; tests shorten them.
struct LinkTiming {
  AprsIsSettings aprsIs;  // its server and passcode come from the settings
  UissLinkTiming uiss;
};

// One report in each form a link may take.
struct StationFrames {
  std::string uiss;     // handed to UISS, with UISS's position
  std::string direct;   // for KISS and APRS-IS
  std::string weather;  // the weather part alone

  const std::string& in(FrameForm form) const;
};

// What one link did with one frame.
struct LinkOutcome {
  LinkKind kind;
  std::string link;                   // "UISS", "KISS 127.0.0.1:8001", "APRS-IS"
  std::optional<LinkResult> result;   // nothing: still working on it
};

// What became of one frame on every link.
struct FrameOutcome {
  std::uint64_t number = 0;
  std::string frame;  // as UISS takes it
  std::vector<LinkOutcome> links;

  bool done() const;
  bool allSent() const;
  // The first link that only handed the frame over, unconfirmed.
  bool unconfirmed() const;
};

class FrameDispatch : public QObject {
  Q_OBJECT
 public:
  // KISS and APRS-IS links come from `online`.
  FrameDispatch(std::filesystem::path file, LinkOverrides overrides, LinkTiming timing, RegistryStore& registry,
                OnlineParts& online, QObject* parent = nullptr);
  ~FrameDispatch() override;

  // The file's settings (what the dialog edits) and the ones in force.
  const LinkSettings& fileSettings() const { return fileSettings_; }
  const LinkSettings& settings() const { return settings_; }
  const std::filesystem::path& file() const { return file_; }
  // What was wrong in the file when it was read.
  const std::vector<std::string>& fileProblems() const { return fileProblems_; }

  // Saves new file settings and puts them (with this run's overrides) in
  // force; false with the reason when the file could not be written.
  bool saveSettings(const LinkSettings& settings, std::string* error);
  // Reads the file again (a service told to reload).
  void reload();
  // The station ends: every link closes its connection properly; a link
  // that had not answered for a frame is recorded as not having sent it.
  void close();
  // Whether UISS is installed here; where it is not, nothing is handed to
  // it, whatever Links.ini says, and the frames go to the other links.
  void setUissPresent(bool present);

  bool uissEnabled() const { return settings_.uiss; }
  bool hasLinks() const { return !links_.empty(); }
  // A link holds a frame for its pause (the UISS hand-over is armed).
  bool handOverArmed() const {
    return std::any_of(links_.begin(), links_.end(), [](const FrameLink* link) { return link->holdsFrame(); });
  }
  // The links a frame goes out on now.
  const std::vector<FrameLink*>& links() const { return links_; }

  // Sends the report on every link, each in its form; `uissCallSign` is
  // the call sign UISS published, used while UISS is on. Nothing is sent
  // on the direct links when the call sign is not a valid AX.25 address.
  // Gives the frame's number.
  std::uint64_t send(const StationFrames& frames, const std::string& unprotoPath, const std::string& uissCallSign);
  // The number the next frame sent will have.
  std::uint64_t nextFrameNumber() const { return frames_ + 1; }
  // Links that have not yet answered for the newest frame.
  bool busy() const { return last_ && !last_->done(); }
  // The newest frame's outcome so far; nothing before the first frame.
  const std::optional<FrameOutcome>& lastOutcome() const { return last_; }
  // One line per link: "KISS 127.0.0.1:8001: sent", "APRS-IS: login not verified".
  std::vector<std::string> statusLines() const;

 signals:
  void statusChanged();
  // Every link has answered for the frame; once per frame, also for an
  // earlier frame whose answers come after a newer one was sent.
  void frameDone(const cirrolink::FrameOutcome& outcome);

 private:
  void rebuildLinks();
  void answered(const std::string& link, const LinkResult& result);
  // Links that will never answer (closed, or taken out by new settings)
  // are recorded as not having sent their frames.
  void giveUp(const std::vector<std::string>& links, const std::string& reason);
  // Says frameDone once every link has answered for the frame.
  void finishIfDone(std::uint64_t number);

  std::filesystem::path file_;
  LinkOverrides overrides_;
  LinkTiming timing_;
  RegistryStore& registry_;
  OnlineParts& online_;
  LinkSettings fileSettings_;
  LinkSettings settings_;
  std::vector<std::string> fileProblems_;
  std::vector<FrameLink*> links_;
  // What each link was made from: a link whose settings did not change is
  // kept over a reload, with its connection, its rate limit and the frame
  // it is working on.
  std::vector<std::string> linkSetups_;
  std::uint64_t frames_ = 0;
  std::uint64_t sending_ = 0;  // the frame being handed to the links, if any
  bool uissPresent_ = true;
  std::optional<FrameOutcome> last_;
  // Frames some link has still to answer for, by number: a late answer
  // goes to its own frame, whichever is on show.
  std::map<std::uint64_t, FrameOutcome> open_;
};

}  // namespace cirrolink
