#pragma once
// Sends each frame on the links the operator chose besides the UISS
// hand-over (KISS, APRS-IS) and keeps, per link, whether the last frame
// went out and why not, for the window's status place and for --once.
// Every link works on its own: one that fails or waits never holds up the
// window or the others.

#include <QObject>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "link/aprs_is_client.h"
#include "link/frame_link.h"
#include "station/links_file.h"

class QMenu;
class QWidget;

namespace cirrolink {

// The links given on the command line for one run; they override the
// file's and are never saved.
struct LinkOverrides {
  std::optional<std::string> callSign;  // --call
  std::optional<HostPort> kiss;         // --kiss
  std::optional<HostPort> aprsIs;       // --aprs-is
  std::optional<int> passcode;          // --passcode
  bool noUiss = false;                  // --no-uiss

  // The file's settings with these applied: naming a link turns it on.
  LinkSettings appliedTo(LinkSettings settings) const;
};

class LinkDispatch : public QObject {
  Q_OBJECT
 public:
  // `aprsIsTiming` gives the APRS-IS client's times; its server and
  // passcode come from the settings.
  LinkDispatch(std::filesystem::path file, LinkOverrides overrides, AprsIsSettings aprsIsTiming = {},
               QObject* parent = nullptr);
  ~LinkDispatch() override;

  // The file's settings (what the dialog edits) and the ones in force.
  const LinkSettings& fileSettings() const { return fileSettings_; }
  const LinkSettings& settings() const { return settings_; }
  const std::filesystem::path& file() const { return file_; }
  // What was wrong in the file when it was read.
  const std::vector<std::string>& fileProblems() const { return fileProblems_; }

  // Saves new file settings and puts them (with this run's overrides) in
  // force; false with the reason when the file could not be written.
  bool saveSettings(const LinkSettings& settings, std::string* error);

  bool uissEnabled() const { return settings_.uiss; }
  bool hasLinks() const { return !links_.empty(); }

  // Sends the frame on every link; `uissCallSign` is the call sign UISS
  // published, used while UISS is on. Nothing is sent anywhere when the
  // call sign is not a valid AX.25 address.
  void send(const std::string& frame, const std::string& unprotoPath, const std::string& uissCallSign);
  // Links that have not yet answered for the last frame.
  bool busy() const;
  // Whether every link took the last frame.
  bool allSent() const;
  // One line per link: "KISS 127.0.0.1:8001: sent", "APRS-IS: login not verified".
  std::vector<std::string> statusLines() const;

 signals:
  void statusChanged();
  // Every link has answered for the last frame.
  void frameDone(bool allSent);

 private:
  void rebuildLinks();
  void answered(FrameLink* link, const LinkResult& result);

  std::filesystem::path file_;
  LinkOverrides overrides_;
  AprsIsSettings aprsIsTiming_;
  LinkSettings fileSettings_;
  LinkSettings settings_;
  std::vector<std::string> fileProblems_;
  std::vector<std::unique_ptr<FrameLink>> links_;
  std::map<FrameLink*, std::optional<LinkResult>> last_;  // nothing: still working
  std::optional<std::string> refused_;                     // the call sign was no good
};

// Adds "Links…" to a menu (the window's, the tray icon's); it opens the
// links dialog over `parent`.
void addLinksMenuEntry(QMenu& menu, LinkDispatch& links, QWidget* parent);

}  // namespace cirrolink
