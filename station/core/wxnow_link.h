#pragma once
// wxnow.txt for other APRS programs (UI-View, APRSIS32 and the like read
// it): two lines, the local time it was written and the weather part of
// the station's report,
//
//   Dec 17 2026 14:35
//   020/017g031t075r...p...P...h50b10120
//
// each ending with CR LF. It is one more link: the file is replaced with
// each frame, never seen half written, and a file that cannot be written
// is that link's failure like any other.

#include <QDateTime>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "link/frame_link.h"

namespace cirrolink {

// The file's whole text for a weather part written at `localTime`.
std::string wxNowText(std::string_view weatherPart, const QDateTime& localTime);

class WxNowLink : public FrameLink {
  Q_OBJECT
 public:
  using LocalClock = std::function<QDateTime()>;

  explicit WxNowLink(std::filesystem::path file, LocalClock clock = &QDateTime::currentDateTime,
                     QObject* parent = nullptr);

  std::string name() const override { return "wxnow.txt"; }
  LinkKind kind() const override { return LinkKind::WxNow; }
  FrameForm form() const override { return FrameForm::Weather; }
  // Takes the weather part as the frame's text and writes the file at
  // once; `finished` follows from the event loop.
  void send(const OutgoingFrame& frame) override;

 private:
  std::filesystem::path file_;
  LocalClock clock_;
};

}  // namespace cirrolink
