#pragma once
// The station's own texts in the window's language. The core writes them in
// English, as --once and the service print them; the window shows the ones
// it knows in the operator's language and the rest as they are.

#include <QFontMetrics>
#include <QString>

#include <string>

#include "station/core/cycle_result.h"
#include "station/core/station_notes.h"

namespace cirrolink {

// A text the core wrote, in the window's language where the window knows
// it whole, else as it is.
QString stationText(const std::string& text);

// A status note ("New station: …", "UISS: …"): a note of a kind that starts
// with fixed words has those translated, the rest kept as the core found it.
QString noteText(const StationNote& note);
// What the note says at more length.
QString noteDetail(const StationNote& note);

// What the frame label says for a cycle that gave no frame.
QString failureText(const CycleResult& result);

// Why a cycle failed, as the fetch or the source said it.
QString causeText(const std::string& reason);

// `text` in at most `lines` lines of `width` pixels, words kept whole where
// they fit; what does not fit is cut with "…".
QString fitLines(const QString& text, const QFontMetrics& metrics, int width, int lines);

inline constexpr int kStatusLines = 2;

}  // namespace cirrolink
