#include "station/core/frame_dispatch.h"

#include <algorithm>
#include <functional>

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
  const LinkSettings inForce = overrides_.appliedTo(fileSettings_);
  // Read again unchanged, the links go on as they were.
  if (!(inForce == settings_) || links_.empty()) {
    settings_ = inForce;
    rebuildLinks();
  }
  emit statusChanged();
}

void FrameDispatch::setUissPresent(bool present) {
  if (present == uissPresent_) return;
  uissPresent_ = present;
  rebuildLinks();
  emit statusChanged();
}

void FrameDispatch::close() {
  std::vector<std::string> names;
  for (FrameLink* link : links_) {
    link->close();
    names.push_back(link->name());
  }
  giveUp(names, "the station stopped before the link answered");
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
  // Each link the settings ask for, with what it is made from.
  struct Wanted {
    std::string setup;
    std::function<FrameLink*()> make;
  };
  std::vector<Wanted> wanted;
  if (settings_.uiss && uissPresent_)
    wanted.push_back({"UISS", [this] { return new UissLink(registry_, timing_.uiss, this); }});
  if (settings_.kiss) {
    wanted.push_back({kissLinkName(settings_.kissServer),
                      [this] { return online_.kissLink(settings_.kissServer, 5000, this); }});
  }
  if (settings_.aprsIs) {
    AprsIsSettings aprsIs = timing_.aprsIs;
    aprsIs.server = settings_.aprsIsServer;
    aprsIs.passcode = settings_.passcode;
    aprsIs.version = CIRROLINK_VERSION;
    wanted.push_back({"APRS-IS " + formatHostPort(aprsIs.server) + " " +
                          (aprsIs.passcode ? std::to_string(*aprsIs.passcode) : std::string()),
                      [this, aprsIs] { return online_.aprsIsLink(aprsIs, this); }});
  }
  if (!settings_.wxNowFile.empty()) {
    // A relative path lies in the data folder, beside this file.
    const std::filesystem::path wxNow = file_.parent_path() / settings_.wxNowFile;
    wanted.push_back({"wxnow " + wxNow.string(),
                      [this, wxNow] { return new WxNowLink(wxNow, &QDateTime::currentDateTime, this); }});
  }
  // The links are the dispatch's children, so that what they wait on can
  // be found from it.
  std::vector<FrameLink*> links;
  std::vector<std::string> setups;
  for (const Wanted& w : wanted) {
    const auto kept = std::find(linkSetups_.begin(), linkSetups_.end(), w.setup);
    if (kept != linkSetups_.end()) {
      FrameLink*& old = links_[static_cast<std::size_t>(kept - linkSetups_.begin())];
      links.push_back(old);
      old = nullptr;
    } else {
      FrameLink* link = w.make();
      connect(link, &FrameLink::finished, this,
              [this, name = link->name()](const LinkResult& result) { answered(name, result); });
      links.push_back(link);
    }
    setups.push_back(w.setup);
  }
  std::vector<std::string> gone;
  for (FrameLink* old : links_) {
    if (!old) continue;
    gone.push_back(old->name());
    delete old;
  }
  const bool changed = !gone.empty() || setups != linkSetups_;
  links_ = std::move(links);
  linkSetups_ = std::move(setups);
  giveUp(gone, "the links were changed before it answered");
  // The newest frame's lines name links that are no longer there.
  if (changed) last_.reset();
}

std::uint64_t FrameDispatch::send(const StationFrames& frames, const std::string& unprotoPath,
                                  const std::string& uissCallSign) {
  FrameOutcome outcome;
  outcome.number = ++frames_;
  outcome.frame = frames.uiss;
  for (const FrameLink* link : links_) outcome.links.push_back({link->kind(), link->name(), std::nullopt});
  // UISS sends under its own call sign; the other links take it from UISS
  // while UISS is on and has one. One check for every link that puts the
  // frame on the air, UISS included: what no TNC would take goes nowhere.
  const std::string callSign = settings_.uiss && !uissCallSign.empty() ? uissCallSign : settings_.callSign;
  if (!links_.empty()) {
    if (const auto refused = addressProblem(callSign, unprotoPath)) {
      for (std::size_t i = 0; i < links_.size(); ++i) {
        if (links_[i]->form() != FrameForm::Weather) outcome.links[i].result = LinkResult{false, *refused, outcome.number};
      }
    }
  }
  last_ = outcome;
  open_[outcome.number] = outcome;
  // A frame whose links never answer is not awaited for ever; it is done
  // all the same, so that its row and its log line say what became of it.
  if (open_.size() > kFramesAwaited) {
    const std::uint64_t oldest = open_.begin()->first;
    const std::string silent = "no answer before the next " + std::to_string(kFramesAwaited) + " frames";
    for (LinkOutcome& l : open_.begin()->second.links) {
      if (!l.result) l.result = LinkResult{false, silent, oldest};
    }
    finishIfDone(oldest);
  }
  emit statusChanged();
  // Each link answers on its own, possibly at once (a frame it refuses);
  // the last answer, wherever it comes from, says the frame is done.
  sending_ = outcome.number;
  for (std::size_t i = 0; i < links_.size(); ++i) {
    if (outcome.links[i].result) continue;
    links_[i]->send(OutgoingFrame{callSign, unprotoPath, frames.in(links_[i]->form()), outcome.number});
  }
  sending_ = 0;
  finishIfDone(outcome.number);
  return outcome.number;
}

void FrameDispatch::answered(const std::string& link, const LinkResult& result) {
  const auto found = open_.find(result.frame);
  if (found == open_.end()) return;
  auto& links = found->second.links;
  const auto entry = std::find_if(links.begin(), links.end(),
                                  [&](const LinkOutcome& l) { return l.link == link && !l.result; });
  if (entry == links.end()) return;
  entry->result = result;
  // The window shows the newest frame only.
  if (last_ && last_->number == result.frame) *last_ = found->second;
  emit statusChanged();
  // While the links are still being handed the frame, send() says it.
  if (sending_ != result.frame) finishIfDone(result.frame);
}

void FrameDispatch::giveUp(const std::vector<std::string>& links, const std::string& reason) {
  std::vector<std::uint64_t> numbers;
  for (const auto& [number, outcome] : open_) numbers.push_back(number);
  for (const std::uint64_t number : numbers) {
    for (LinkOutcome& l : open_[number].links) {
      if (!l.result && std::find(links.begin(), links.end(), l.link) != links.end())
        l.result = LinkResult{false, reason, number};
    }
    if (last_ && last_->number == number) *last_ = open_[number];
    finishIfDone(number);
  }
}

void FrameDispatch::finishIfDone(std::uint64_t number) {
  const auto found = open_.find(number);
  if (found == open_.end() || !found->second.done()) return;
  const FrameOutcome outcome = std::move(found->second);
  open_.erase(found);
  emit frameDone(outcome);
}

std::vector<std::string> FrameDispatch::statusLines() const {
  std::vector<std::string> lines;
  if (!last_) return lines;
  for (const LinkOutcome& l : last_->links) {
    // The UISS hand-over reports only what went wrong: the window shows
    // UISS's own state beside it.
    if (l.kind == LinkKind::Uiss && (!l.result || l.result->sent)) continue;
    lines.push_back(l.link + ": " + linkResultText(l.result));
  }
  return lines;
}

}  // namespace cirrolink
