#include "station/core/wxnow_link.h"

#include <QMetaObject>

#include <cstdio>

#include "station/core/settings_file.h"
#include "text/line_reader.h"
#include "text/regular_file.h"

namespace cirrolink {
namespace {

// English whatever the system's language: the programs that read the file
// expect these names.
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string writtenAt(const QDateTime& time) {
  const QDate date = time.date();
  const QTime clock = time.time();
  const int month = date.isValid() ? date.month() : 1;
  char text[40];
  std::snprintf(text, sizeof text, "%s %02d %04d %02d:%02d", kMonths[month - 1], date.day(), date.year(),
                clock.hour(), clock.minute());
  return text;
}

}  // namespace

std::string wxNowText(std::string_view weatherPart, const QDateTime& localTime) {
  return joinCrLf({writtenAt(localTime), std::string(weatherPart)});
}

WxNowLink::WxNowLink(std::filesystem::path file, LocalClock clock, QObject* parent)
    : FrameLink(parent), file_(std::move(file)), clock_(std::move(clock)) {}

void WxNowLink::send(const OutgoingFrame& frame) {
  LinkResult result{false, "", frame.number};
  // An empty part would replace the last good weather with none.
  if (frame.info.empty()) {
    result.reason = "no weather to write";
  } else if (const auto kept = settingsFileProtection(file_, readRegularFile(file_))) {
    // The operator's read-only file stays as it is, as Cirro.ini does.
    result.reason = *kept + "; it is kept as it is";
  } else if (replaceFileBytes(file_, wxNowText(frame.info, clock_()), &result.reason)) {
    result.sent = true;
  }
  // Answered from the event loop, as every link answers, never from inside send().
  QMetaObject::invokeMethod(this, [this, result] { emit finished(result); }, Qt::QueuedConnection);
}

}  // namespace cirrolink
