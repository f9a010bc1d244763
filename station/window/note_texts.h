#pragma once
// The station's own texts in the window's language. The core writes them in
// English, as --once and the service print them; the window shows the ones
// it knows in the operator's language and the rest as they are.

#include <QFontMetrics>
#include <QString>

#include <string>

#include "station/core/cycle_result.h"

namespace cirrolink {

// A status note ("New station: …", "UISS: …"), or its detail.
QString noteText(const std::string& note);

// What the frame label says for a cycle that gave no frame.
QString failureText(const CycleResult& result);

// Why a cycle failed, as the fetch or the source said it.
QString causeText(const std::string& reason);

// `text` in at most `lines` lines of `width` pixels, words kept whole where
// they fit; what does not fit is cut with "…".
QString fitLines(const QString& text, const QFontMetrics& metrics, int width, int lines);

inline constexpr int kStatusLines = 2;

}  // namespace cirrolink
