/*
 * Turns the English texts of the station's core into the window's language by recognising their
 * wording, since a finished sentence arrives with its file, host or number already filled in. The
 * table of fixed forms is sorted once into texts without blanks, found by hash, and forms with
 * blanks, matched by pattern. inWindowLanguage does the lookup and calls itself on what it finds
 * in the blanks; a text that fits no form comes back unchanged. The functions for notes and link
 * lines first split off a known beginning, then hand on the rest. fitLines stands apart from this:
 * it wraps a text to a label's width.
 */
#include "station/window/note_texts.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

#include "station/window/widget_text.h"

namespace cirrolink {
namespace {

// Must stay equal to the context written out in each QT_TRANSLATE_NOOP of this file. The macro
// only marks the text for the translation tools; the lookup at run time goes by context and
// English text together, so a difference here would leave the texts in English.
constexpr const char* kContext = "cirrolink::StationTexts";

// Takes UTF-8, the exact English of a table entry with its %1 marks still in place. Where no
// translation is installed Qt gives back the English, so callers need no case for that.
QString translated(const char* english) { return QCoreApplication::translate(kContext, english); }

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

// What the new-station note says at more length. The window says it
// itself, as it knows its own buttons.
const char* const kNewStationDetail = QT_TRANSLATE_NOOP(
    "cirrolink::StationTexts",
    "This station has no settings yet, so it shows your country's capital and sends nothing. Pick your own "
    "city, set the call sign and the links with the Links… button, and check Enabled to start beaconing.");

// The texts of a fixed form the core and its parts write (notes, why a
// cycle failed, what a link did with a frame, the history's words), each
// as it is written. %1, %2 … stand, in this order, for what was filled in:
// a host, a file, a number, or a text of a fixed form itself.
const char* const kFixedForms[] = {
    // The station's notes.
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "New station: pick your city, set Links… and turn beaconing on"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "UISS not found — Links… to send by TNC or APRS-IS"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts",
                      "maps and CWOP will not place the KISS and APRS-IS reports (Links… to set the station's position)"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the settings in force are kept"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "%1: settings are not saved until you change one"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "%1 is read-only"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "UISS.ini gave no position: weather frames go without one"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts",
                      "UISS.ini gave no usable position (\"%1\"): weather frames go without one"),
    // Files.
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "%1 cannot be read: %2"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "not a regular file"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "a symbolic link"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "cannot create a file beside %1: %2"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "cannot write %1: %2"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "cannot replace %1: %2"),
    // The catalogue.
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "The catalogue %1 cannot be read: %2"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "The catalogue %1 is too large (over %2)"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "The catalogue %1 has no end line \"**\""),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "The catalogue %1 has an empty line (line %2)"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts",
                      "The catalogue %1 ends its lines with bare line feeds; each line must end with CR LF"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "%1 is not in the catalogue"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "%1 has no page address in the catalogue"),
    // What the frame label says for a cycle without a frame.
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "Inetrnet timeout!"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "There isn't info for %1!"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "The observation for %1 is %2 old: no frame sent"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "The observation for %1 is %2 ahead of the clock: no frame sent"),
    // Why a request failed, as the fetch says it.
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "no connection: %1 not found"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "no connection: the proxy %1 not found"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "no connection: nothing answers at %1"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "no connection: nothing answers at the proxy %1"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "no answer within %1 ms"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the page is larger than %1 bytes"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the answer's headers are longer than %1 bytes"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the proxy at %1 refused the request: %2"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "%1 (server replied: %2)"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the page could not be decoded: the compressed answer is cut off"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts",
                      "the page could not be decoded: a compressed answer that cannot be inflated"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "an answer in an encoding we cannot read: %1"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "redirected from https to plain http"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "redirected to an address that is not a web address: \"%1\""),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "not a web address: \"%1\""),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "too many redirects"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the connection closed before the answer was complete"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts",
                      "the connection closed before the answer was complete: what came from %1 is not HTTP"),
    // Why an answer gave no observation.
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the site sent an empty page"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the page file is empty"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the page ends after %1 lines without the icon address"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "no weather source reads this answer"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the wind is reported as not available"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the METAR answer is empty: no report for %1"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the METAR answer holds no report for %1"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the METAR report is empty"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the METAR report of %1 has no observation time"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the METAR report of %1 holds no observation"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "%1 sent a NIL report: no observation"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the Open-Meteo answer is not JSON"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "Open-Meteo refused the request: %1"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the Open-Meteo answer has no current conditions"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the Open-Meteo answer has no valid observation time"),
    // What a link did with a frame.
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "sending"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "sent"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the last frame is still being sent"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "replaced by a newer frame"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the station stopped before the link answered"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the links were changed before it answered"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts",
                      "the frame is in UISS's command slot, but UISS did not take it within %1 ms"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "no weather to write"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "no connection within %1 s"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "cannot find the TNC %1: %2"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "cannot connect to the TNC at %1: %2"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "sending to the TNC failed: %1"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "login not verified"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "no login answer from the server"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "no connection to the server in time"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the server sends a full feed: use a filtered port such as 14580"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "held back: at most one frame every %1, the last went %2 ago"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "%1 minutes"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "%1 minute"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "connection refused"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the server closed the connection"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "host not found"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "no answer in time"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "network unreachable"),
    // What the Links dialog is given back.
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "no call sign is set"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts",
                      "the call sign \"%1\" is not an AX.25 address (1 to 6 capital letters or digits, then -0 to "
                      "-15 if any)"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the latitude \"%1\" is no number of degrees: e.g. -32.95 or -32,95"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the longitude \"%1\" is no number of degrees: e.g. -32.95 or -32,95"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the latitude %1 is outside -90 to 90"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the longitude %1 is outside -180 to 180"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "%1; it is kept as it is"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "%1 can be read by others: it may hold the passcode"),
    // The history's words for a cycle and its links.
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "off"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "failed: %1"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "There isn't info for %1! (%2)"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "Inetrnet timeout! (%1)"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "No frame: %1"),
    // The station lock.
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "another station runs on %1; only one station may use a data folder"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts",
                      "another station runs on %1: %2; only one station may use a data folder"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "process %1"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "process %1, started %2"),
    QT_TRANSLATE_NOOP("cirrolink::StationTexts", "the station lock %1 cannot be made: its folder is read-only"),
};

// A fixed form with what was filled in: the words before the first and
// after the last blank, for a quick look, and the whole as a pattern.
struct FormWithBlanks {
  // Points at the literal in kFixedForms, which lives as long as the program. It is the key for
  // the translation, so it is kept exactly as written there.
  const char* english;
  QString head;
  QString tail;
  QRegularExpression pattern;  // one group per blank, in order
  // Counted without the %1 marks: "process %1" has 8, "process %1, started %2" has 18, so "process
  // 41, started 09:12" goes to the second form although both fit.
  qsizetype fixedLength;       // the form's own characters: more is more specific
};

struct FixedForms {
  // From the text as it appears to its table entry, the pointer that translated needs.
  QHash<QString, const char*> whole;
  // In the order of the table, which decides between two forms of equal fixedLength: the earlier
  // one wins.
  std::vector<FormWithBlanks> withBlanks;
};

// Built on the first call and then shared, so the patterns are put together once and not for each
// text shown. The pointers to forms that inWindowLanguage holds stay good because nothing changes
// the lists afterwards.
const FixedForms& fixedForms() {
  static const FixedForms forms = [] {
    static const QRegularExpression blank(QStringLiteral("%[1-9]"));
    FixedForms made;
    for (const char* english : kFixedForms) {
      // The table holds dashes and ellipses beyond ASCII, so it is read as UTF-8; otherwise those
      // entries would never equal a text from toWidgetText.
      const QString form = QString::fromUtf8(english);
      // Empty parts are kept, so n blanks give n + 1 parts: "%1 is read-only" becomes "" and " is
      // read-only". A single part therefore means a form without blanks.
      const QStringList parts = form.split(blank);
      if (parts.size() == 1) {
        made.whole.insert(form, english);
        continue;
      }
      QStringList escaped;
      qsizetype fixedLength = 0;
      for (const QString& part : parts) {
        // Each part is escaped by itself, before the groups go in between. The brackets and the
        // full stop in a form such as "There isn't info for %1! (%2)" or "UISS.ini gave…" must
        // stand for themselves, while the groups must stay groups.
        escaped << QRegularExpression::escape(part);
        fixedLength += part.size();
      }
      // Each blank takes at least one character and as few as it can: in "cannot write %1: %2" the
      // first one ends at the first ": " and the second gets the rest, further colons included.
      // The anchors make the form cover the whole text.
      const QString pattern = QStringLiteral("^") + escaped.join(QStringLiteral("(.+?)")) + QStringLiteral("$");
      // The dot also matches line breaks, so a system's error that runs over several lines can
      // still fill a blank.
      made.withBlanks.push_back({english, parts.front(), parts.back(),
                                 QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption),
                                 fixedLength});
    }
    return made;
  }();
  return forms;
}

// args[0] belongs to %1, args[1] to %2, wherever a translation puts them. They go in with one arg
// call, not one after the other: a file named "%2.txt" filled in for %1 would otherwise have its
// own %2 replaced by the next argument. A form with more than three blanks needs a further case
// here, or it is shown with its marks unfilled.
QString withArguments(const QString& form, const QStringList& args) {
  switch (args.size()) {
    case 1: return form.arg(args[0]);
    case 2: return form.arg(args[0], args[1]);
    case 3: return form.arg(args[0], args[1], args[2]);
    default: return form;
  }
}

}  // namespace

// Tries the texts without blanks first, then picks among the forms with blanks the one with the
// most fixed characters, and puts the translated fillings into the translated form.
QString inWindowLanguage(const QString& text) {
  const FixedForms& forms = fixedForms();
  if (const auto whole = forms.whole.constFind(text); whole != forms.whole.constEnd()) return translated(*whole);
  // The most specific form that fits: "no connection: the proxy %1 not
  // found" before "no connection: %1 not found".
  const FormWithBlanks* best = nullptr;
  // Kept beside `best`, as the captured fillings are needed after the loop.
  QRegularExpressionMatch bestMatch;
  for (const FormWithBlanks& form : forms.withBlanks) {
    // Two cheap comparisons spare most forms the regular expression. A form that begins or ends
    // with a blank has an empty head or tail, which fits any text.
    if (!text.startsWith(form.head) || !text.endsWith(form.tail)) continue;
    // Stands before the match, so a form that could not win anyway is not run. For a missing proxy
    // the proxy form counts 35 characters and the plain one 25, so the proxy form wins whichever
    // comes first in the table.
    if (best && best->fixedLength >= form.fixedLength) continue;
    QRegularExpressionMatch match = form.pattern.match(text);
    // Head and tail can both fit and yet overlap: "no answer within ms" starts with "no answer
    // within " and ends with " ms" by sharing one space. Nothing is left for the blank, so the
    // pattern turns it down.
    if (!match.hasMatch()) continue;
    best = &form;
    bestMatch = match;
  }
  if (!best) return text;
  // What was filled in may be of a fixed form itself ("failed: %1").
  QStringList args;
  // Group 0 is the whole match, so the blanks start at 1. "failed: no answer within 500 ms" gives
  // "no answer within 500 ms", which is translated in turn, and its "500" fits no form and stays.
  // The recursion ends because each form has characters of its own, so a filling is always shorter
  // than the text it came from; a form that is nothing but "%1" would break that.
  for (int i = 1; i <= bestMatch.lastCapturedIndex(); ++i) args << inWindowLanguage(bestMatch.captured(i));
  // The English marks are numbered from left to right, so the order of the groups is also the
  // order of the numbers. A new form must keep to this.
  return withArguments(translated(best->english), args);
}

// The conversion comes first, as the lookup compares with the table as Unicode text.
QString stationText(const std::string& text) { return inWindowLanguage(toWidgetText(text)); }

// Splits the note at its kind's prefix and translates the two halves separately. Looked up whole,
// "Settings not saved: a.ini is read-only" would fit "%1 is read-only" with the prefix inside the
// blank, and the prefix would stay in English.
QString noteText(const StationNote& note) {
  const std::string prefix(notePrefix(note.kind));
  // A kind without a prefix, or a note that does not begin with it, is looked up as one text.
  if (prefix.empty() || !note.text.starts_with(prefix)) return stationText(note.text);
  // The translation is looked up by UTF-8. The bytes have a name of their own so that the pointer
  // passed on below stays valid. The prefix must equal its entry in kNotePrefixes to the last
  // character, the space after the colon included.
  const QByteArray english = toWidgetText(prefix).toUtf8();
  return translated(english.constData()) + stationText(note.text.substr(prefix.size()));
}

// For a new station the note's own detail is passed over in favour of the window's text; for other
// kinds the detail is looked up like any other text.
QString noteDetail(const StationNote& note) {
  if (note.kind == NoteKind::NewStation) return translated(kNewStationDetail);
  return stationText(note.detail);
}

QString linkLineText(const std::string& line, const std::optional<FrameOutcome>& outcome) {
  if (outcome) {
    for (const LinkOutcome& link : outcome->links) {
      // The ": " is part of the comparison, so a name that is only the beginning of a longer one
      // does not match: "host:80" does not claim the line of "host:8001".
      const std::string name = link.link + ": ";
      if (line.starts_with(name)) return toWidgetText(name) + stationText(line.substr(name.size()));
    }
  }
  return stationText(line);
}

// Fills each line with as many words as fit and gives the last permitted line all that remains,
// cut with an ellipsis. Runs of spaces shrink to one, an empty text gives an empty string, and
// `lines` below 1 works like 1.
QString fitLines(const QString& text, const QFontMetrics& metrics, int width, int lines) {
  // A line fits when the eliding leaves it whole: the eliding measures a
  // dash or an ellipsis wider than horizontalAdvance does.
  const auto fits = [&](const QString& line) { return metrics.elidedText(line, Qt::ElideRight, width) == line; };
  const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QStringList shown;
  QString line;
  qsizetype lineStart = 0;  // the first word of `line`
  for (qsizetype i = 0; i < words.size(); ++i) {
    const QString longer = line.isEmpty() ? words[i] : line + QLatin1Char(' ') + words[i];
    // The first word of a line is taken even when it is too wide, or it would never find a place;
    // it is cut when its line is added.
    if (fits(longer) || line.isEmpty()) {
      line = longer;
      continue;
    }
    // The line being filled counts as well, hence the + 1. With two lines and room for two words
    // each, "a b c d e" first puts down "a b"; at "e" one line is shown and 1 + 1 reaches 2, so
    // the last line becomes "c d e" and is cut to the width.
    if (shown.size() + 1 >= lines) {
      // The last line takes the rest, cut where it must be.
      line = words.mid(lineStart).join(QLatin1Char(' '));
      break;
    }
    // Changes nothing on a line that fits; it is there for the single word wider than the line.
    shown << metrics.elidedText(line, Qt::ElideRight, width);
    line = words[i];
    lineStart = i;
  }
  // Adds the line still open when the words ran out, or the joined rest after the break; this is
  // the cut that keeps that rest within the width.
  shown << metrics.elidedText(line, Qt::ElideRight, width);
  return shown.join(QLatin1Char('\n'));
}

}  // namespace cirrolink
