#include "station/core/frame_dispatch.h"

#include <algorithm>

#include "link/ax25.h"
#include "station/core/online_parts.h"
#include "station/core/wxnow_link.h"
#include "cirrolink_version.h"

namespace cirrolink {
namespace {

// Why a frame from this call sign over this path cannot go on the air.
std::optional<std::string> addressProblem(const std::string& callSign, const std::string& unprotoPath) {
  if (const auto wrong = callSignProblem(callSign)) return wrong;
  const UiFrameResult built = makeUiFrame(callSign, kAprsDestination, unprotoPath, "");
  if (!built.frame) return built.error;
  return std::nullopt;
}

}  // namespace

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
  if (position) settings.position = position;
  return settings;
}

const std::string& StationFrames::in(FrameForm form) const {
  switch (form) {
    case FrameForm::Uiss: return uiss;
    case FrameForm::Weather: return weather;
    case FrameForm::Direct: break;
  }
  return direct;
}

bool FrameOutcome::done() const {
  return std::all_of(links.begin(), links.end(), [](const LinkOutcome& l) { return l.result.has_value(); });
}

bool FrameOutcome::allSent() const {
  return std::all_of(links.begin(), links.end(), [](const LinkOutcome& l) { return l.result && l.result->sent; });
}

bool FrameOutcome::unconfirmed() const {
  return std::any_of(links.begin(), links.end(),
                     [](const LinkOutcome& l) { return l.result && l.result->unconfirmed; });
}

FrameDispatch::FrameDispatch(std::filesystem::path file, LinkOverrides overrides, LinkTiming timing,
                             RegistryStore& registry, OnlineParts& online, QObject* parent)
    : QObject(parent),
      file_(std::move(file)),
      overrides_(std::move(overrides)),
      timing_(std::move(timing)),
      registry_(registry),
      online_(online) {
  reload();
}

FrameDispatch::~FrameDispatch() = default;

void FrameDispatch::reload() {
  LinksLoad load = loadLinksFile(file_);
  fileSettings_ = load.settings;
  fileProblems_ = std::move(load.problems);
  settings_ = overrides_.appliedTo(fileSettings_);
  rebuildLinks();
  emit statusChanged();
}

void FrameDispatch::setUissPresent(bool present) {
  if (present == uissPresent_) return;
  uissPresent_ = present;
  rebuildLinks();
  emit statusChanged();
}

void FrameDispatch::close() {
  for (FrameLink* link : links_) link->close();
}

bool FrameDispatch::saveSettings(const LinkSettings& settings, std::string* error) {
  if (!saveLinksFile(file_, settings, error)) return false;
  fileSettings_ = settings;
  fileProblems_.clear();
  const LinkSettings inForce = overrides_.appliedTo(fileSettings_);
  if (!(inForce == settings_)) {
    settings_ = inForce;
    rebuildLinks();
  }
  emit statusChanged();
  return true;
}

void FrameDispatch::rebuildLinks() {
  // The links are the dispatch's children, so that what they wait on can
  // be found from it.
  qDeleteAll(links_);
  links_.clear();
  last_.reset();
  if (settings_.uiss && uissPresent_) links_.push_back(new UissLink(registry_, timing_.uiss, this));
  if (settings_.kiss) links_.push_back(online_.kissLink(settings_.kissServer, 5000, this));
  if (settings_.aprsIs) {
    AprsIsSettings aprsIs = timing_.aprsIs;
    aprsIs.server = settings_.aprsIsServer;
    aprsIs.passcode = settings_.passcode;
    aprsIs.version = CIRROLINK_VERSION;
    links_.push_back(online_.aprsIsLink(std::move(aprsIs), this));
  }
  if (!settings_.wxNowFile.empty()) {
    // A relative path lies in the data folder, beside this file.
    links_.push_back(new WxNowLink(file_.parent_path() / settings_.wxNowFile, &QDateTime::currentDateTime, this));
  }
  for (std::size_t i = 0; i < links_.size(); ++i) {
    connect(links_[i], &FrameLink::finished, this, [this, i](const LinkResult& result) { answered(i, result); });
  }
}

std::uint64_t FrameDispatch::send(const StationFrames& frames, const std::string& unprotoPath,
                                  const std::string& uissCallSign) {
  FrameOutcome outcome;
  outcome.number = ++frames_;
  outcome.frame = frames.uiss;
  for (const FrameLink* link : links_) outcome.links.push_back({link->name(), std::nullopt});
  last_ = outcome;
  if (links_.empty()) {
    emit statusChanged();
    emit frameDone(*last_);
    return outcome.number;
  }
  // UISS sends under its own call sign; the other links take it from UISS
  // while UISS is on and has one. One check for every link that puts the
  // frame on the air, UISS included: what no TNC would take goes nowhere.
  const std::string callSign = settings_.uiss && !uissCallSign.empty() ? uissCallSign : settings_.callSign;
  if (const auto refused = addressProblem(callSign, unprotoPath)) {
    for (std::size_t i = 0; i < links_.size(); ++i) {
      if (links_[i]->form() != FrameForm::Weather) last_->links[i].result = LinkResult{false, *refused, outcome.number};
    }
  }
  emit statusChanged();
  // Each link answers on its own, possibly at once (a frame it refuses);
  // the last answer, wherever it comes from, says the frame is done.
  sending_ = true;
  for (std::size_t i = 0; i < links_.size(); ++i) {
    if (last_->links[i].result) continue;
    links_[i]->send(OutgoingFrame{callSign, unprotoPath, frames.in(links_[i]->form()), outcome.number});
  }
  sending_ = false;
  if (last_->done()) emit frameDone(*last_);
  return outcome.number;
}

void FrameDispatch::answered(std::size_t link, const LinkResult& result) {
  // A late answer about an earlier frame is not the newest frame's.
  if (!last_ || result.frame != last_->number || link >= last_->links.size()) return;
  const bool wasDone = last_->done();
  last_->links[link].result = result;
  emit statusChanged();
  // While the links are still being handed the frame, send() says it.
  if (!sending_ && !wasDone && last_->done()) emit frameDone(*last_);
}

std::vector<std::string> FrameDispatch::statusLines() const {
  std::vector<std::string> lines;
  if (!last_) return lines;
  for (const LinkOutcome& l : last_->links) {
    // The UISS hand-over reports only what went wrong; it always has.
    if (l.link == "UISS" && (!l.result || l.result->sent)) continue;
    lines.push_back(l.link + ": " + (!l.result ? "sending" : l.result->sent ? "sent" : l.result->reason));
  }
  return lines;
}

}  // namespace cirrolink
