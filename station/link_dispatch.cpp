/*
 * Turns the links file and the command line's overrides into a set of live links, and follows each
 * frame through them. A send marks every link as pending in a map keyed by link; each link's
 * finished signal then fills in its entry, and the answer that leaves none pending ends the frame.
 * Status lines and the overall result are read from that same map.
 */
#include "station/link_dispatch.h"

#include <QMenu>

#include "link/kiss_link.h"
#include "station/links_dialog.h"

namespace cirrolink {

// A call sign or passcode alone turns no link on, and noUiss can only switch UISS off: when false,
// the file's choice stands.
LinkSettings LinkOverrides::appliedTo(LinkSettings settings) const {
  if (callSign) settings.callSign = *callSign;
  if (kiss) {
    settings.kiss = true;
    settings.kissServer = *kiss;
  }
  if (aprsIs) {
    settings.aprsIs = true;
    settings.aprsIsServer = *aprsIs;
  }
  if (passcode) settings.passcode = passcode;
  if (noUiss) settings.uiss = false;
  return settings;
}

LinkDispatch::LinkDispatch(std::filesystem::path file, LinkOverrides overrides, AprsIsSettings aprsIsTiming,
                           QObject* parent)
    : QObject(parent), file_(std::move(file)), overrides_(std::move(overrides)), aprsIsTiming_(std::move(aprsIsTiming)) {
  LinksLoad load = loadLinksFile(file_);
  fileSettings_ = load.settings;
  fileProblems_ = std::move(load.problems);
  settings_ = overrides_.appliedTo(fileSettings_);
  rebuildLinks();
}

LinkDispatch::~LinkDispatch() = default;

bool LinkDispatch::saveSettings(const LinkSettings& settings, std::string* error) {
  if (!saveLinksFile(file_, settings, error)) return false;
  fileSettings_ = settings;
  fileProblems_.clear();
  const LinkSettings inForce = overrides_.appliedTo(fileSettings_);
  // Rebuilding drops the links and their last answers, so it happens only when the settings in
  // force change. A new KISS server saved while an override names another changes nothing here.
  if (!(inForce == settings_)) {
    settings_ = inForce;
    rebuildLinks();
  }
  emit statusChanged();
  return true;
}

void LinkDispatch::rebuildLinks() {
  // The map's keys are raw pointers to these links, so both must be emptied together.
  links_.clear();
  last_.clear();
  refused_.reset();
  if (settings_.kiss) links_.push_back(std::make_unique<KissLink>(settings_.kissServer));
  if (settings_.aprsIs) {
    AprsIsSettings aprsIs = aprsIsTiming_;
    aprsIs.server = settings_.aprsIsServer;
    aprsIs.passcode = settings_.passcode;
    aprsIs.version = CIRROLINK_VERSION;
    links_.push_back(std::make_unique<AprsIsClient>(std::move(aprsIs)));
  }
  for (const auto& link : links_) {
    FrameLink* raw = link.get();
    connect(raw, &FrameLink::finished, this, [this, raw](const LinkResult& result) { answered(raw, result); });
  }
}

void LinkDispatch::send(const std::string& frame, const std::string& unprotoPath, const std::string& uissCallSign) {
  if (links_.empty()) return;
  const std::string callSign = settings_.uiss && !uissCallSign.empty() ? uissCallSign : settings_.callSign;
  refused_ = callSignProblem(callSign);
  if (refused_) {
    // Every link gets the refusal as its answer, so the status lines show the reason and no link
    // stays pending.
    for (const auto& link : links_) last_[link.get()] = LinkResult{false, *refused_};
    emit statusChanged();
    emit frameDone(false);
    return;
  }
  // All entries become pending before the first send. Otherwise, with two links, one refusing at
  // once would find the other's old answer and end the frame early.
  for (const auto& link : links_) last_[link.get()].reset();
  emit statusChanged();
  // Each link answers on its own, possibly at once (a frame it refuses).
  for (const auto& link : links_) link->send(OutgoingFrame{callSign, unprotoPath, frame});
}

void LinkDispatch::answered(FrameLink* link, const LinkResult& result) {
  const bool wasBusy = busy();
  last_[link] = result;
  emit statusChanged();
  // With two links the first answer leaves one pending and only the second emits; a further answer
  // updates the status without ending the frame again.
  if (wasBusy && !busy()) emit frameDone(allSent());
}

bool LinkDispatch::busy() const {
  for (const auto& [link, result] : last_)
    if (!result) return true;
  return false;
}

bool LinkDispatch::allSent() const {
  // A link without an answer counts as not sent; with no links at all the result is true.
  for (const auto& link : links_) {
    const auto found = last_.find(link.get());
    if (found == last_.end() || !found->second || !found->second->sent) return false;
  }
  return true;
}

std::vector<std::string> LinkDispatch::statusLines() const {
  std::vector<std::string> lines;
  for (const auto& link : links_) {
    const auto found = last_.find(link.get());
    if (found == last_.end()) continue;  // no frame yet
    const std::optional<LinkResult>& result = found->second;
    lines.push_back(link->name() + ": " + (!result ? "sending" : result->sent ? "sent" : result->reason));
  }
  return lines;
}

void addLinksMenuEntry(QMenu& menu, LinkDispatch& links, QWidget* parent) {
  QAction* entry = menu.addAction(QStringLiteral("Links…"));
  entry->setObjectName(QStringLiteral("linksMenuEntry"));
  // The entry keeps a reference to the dispatch, which must outlive it; the connection ends with
  // the parent.
  QObject::connect(entry, &QAction::triggered, parent, [&links, parent] { showLinksDialog(links, parent); });
}

}  // namespace cirrolink
