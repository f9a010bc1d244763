#include "station/window/note_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include "station/window/widget_text.h"

namespace cirrolink {
namespace {

constexpr const char* kContext = "cirrolink::StationTexts";

QString translated(const char* english) { return QCoreApplication::translate(kContext, english); }

// Whole notes the window knows, as the core writes them.
const char* const kWholeNotes[] = {
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "New station: pick your city, set Links… and turn beaconing on"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts",
                      "There is no Cirro.ini yet, so the station shows your country's capital and sends nothing. "
                      "Pick your own city, set the call sign and the links (right-click, Links…) and check "
                      "Enabled to start beaconing."),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "UISS not found — Links… to send by TNC or APRS-IS"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "Inetrnet timeout!"),
};

// The fixed start of the notes that go on with what the core found
// (notePrefix gives each kind's); only this part is translated.
[[maybe_unused]] const char* const kNotePrefixes[] = {
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "Catalogue: "),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "UISS: "),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "No station position: "),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "Readings dropped: "),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "Settings not saved: "),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "History not kept: "),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "Cirro.ini was removed: "),
};

// Why a request failed, as the fetch says it, with what it found in %1.
const char* const kCausePatterns[] = {
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "no connection: %1 not found"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "no connection: the proxy %1 not found"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "no connection: nothing answers at %1"),
};

}  // namespace

QString stationText(const std::string& text) {
  const QString shown = toWidgetText(text);
  for (const char* whole : kWholeNotes) {
    if (shown == QString::fromUtf8(whole)) return translated(whole);
  }
  return shown;
}

QString noteText(const StationNote& note) {
  const std::string prefix(notePrefix(note.kind));
  if (prefix.empty() || !note.text.starts_with(prefix)) return stationText(note.text);
  const QByteArray english = toWidgetText(prefix).toUtf8();
  return translated(english.constData()) + toWidgetText(note.text.substr(prefix.size()));
}

QString noteDetail(const StationNote& note) { return stationText(note.detail); }

QString failureText(const CycleResult& result) {
  if (result.outcome == CycleResult::Outcome::NoInfo && result.shown == "There isn't info for " + result.city + "!") {
    return QCoreApplication::translate("cirrolink::StationTexts", "There isn't info for %1!").arg(toWidgetText(result.city));
  }
  return stationText(result.shown);
}

QString causeText(const std::string& reason) {
  const QString text = toWidgetText(reason);
  // The longest pattern first: "the proxy %1 not found" before "%1 not found".
  const char* matched = nullptr;
  QString found;
  for (const char* pattern : kCausePatterns) {
    const QString english = QString::fromUtf8(pattern);
    const qsizetype at = english.indexOf(QLatin1String("%1"));
    const QString head = english.left(at), tail = english.mid(at + 2);
    if (!text.startsWith(head) || !text.endsWith(tail) || text.size() < head.size() + tail.size()) continue;
    const QString middle = text.mid(head.size(), text.size() - head.size() - tail.size());
    if (!matched || middle.size() < found.size()) matched = pattern, found = middle;
  }
  return matched ? translated(matched).arg(found) : stationText(reason);
}

QString fitLines(const QString& text, const QFontMetrics& metrics, int width, int lines) {
  const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QStringList shown;
  QString line;
  qsizetype lineStart = 0;  // the first word of `line`
  for (qsizetype i = 0; i < words.size(); ++i) {
    const QString longer = line.isEmpty() ? words[i] : line + QLatin1Char(' ') + words[i];
    if (metrics.horizontalAdvance(longer) <= width || line.isEmpty()) {
      line = longer;
      continue;
    }
    if (shown.size() + 1 >= lines) {
      // The last line takes the rest, cut where it must be.
      line = words.mid(lineStart).join(QLatin1Char(' '));
      break;
    }
    shown << metrics.elidedText(line, Qt::ElideRight, width);
    line = words[i];
    lineStart = i;
  }
  shown << metrics.elidedText(line, Qt::ElideRight, width);
  return shown.join(QLatin1Char('\n'));
}

}  // namespace cirrolink
