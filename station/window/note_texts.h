#pragma once
// The station's own texts in the window's language. The core writes them in
// English, as --once and the service print them; the window shows the ones
// it knows in the operator's language and the rest as they are.

#include <QFontMetrics>
#include <QString>

#include <optional>
#include <string>

#include "station/core/frame_dispatch.h"
#include "station/core/station_notes.h"

namespace cirrolink {

// A text of a fixed form in the window's language, with what was filled
// in kept as it is (a host, a file, a system's error) or, where it has a
// fixed form too, translated; any other text as it is.
QString inWindowLanguage(const QString& text);
// The same for a text the core wrote (Windows-1252): a note, a frame
// label's message, why a cycle failed, what a link did.
QString stationText(const std::string& text);

// A status note ("New station: …", "UISS: …"): a note of a kind that starts
// with fixed words has those translated, the rest as stationText says it.
QString noteText(const StationNote& note);
// What the note says at more length.
QString noteDetail(const StationNote& note);

// One of the links' status lines ("KISS 127.0.0.1:8001: sent"): the link's
// name, from `outcome`, as it is, what it did in the window's language.
QString linkLineText(const std::string& line, const std::optional<FrameOutcome>& outcome);

// `text` in at most `lines` lines of `width` pixels, words kept whole where
// they fit; what does not fit is cut with "…".
QString fitLines(const QString& text, const QFontMetrics& metrics, int width, int lines);

inline constexpr int kStatusLines = 2;

}  // namespace cirrolink
