/*
 * Builds a conditions page as one string, with the observation values at fixed distances from the
 * markers before them, and makes slugs from city names. renderConditionsPage() gathers the page as
 * a list of lines, with the whole of observationBlock() as a single entry, joins them with the
 * chosen line end and converts the result to UTF-8 if asked. Up to that last step the text is
 * Windows-1252, one byte a character, so the gaps can be measured with size().
 */
#include "tools/wxpage/conditions_page.h"

#include <stdexcept>
#include <vector>

#include "text/cp1252.h"

namespace cirrolink {
namespace {

// Characters between the end of each marker and the start of its value: the
// counts the extraction is built on.
constexpr std::size_t kTemperatureGap = 21;
constexpr std::size_t kApparentGap = 25;
constexpr std::size_t kWindGap = 225;
constexpr std::size_t kHumidityGap = 240;
constexpr std::size_t kVisibilityGap = 235;
constexpr std::size_t kPressureGap = 248;

// Markup from a marker's end to its value: `head`, then a line feed and
// indentation, then `tail`, padded so that the value lands at `gap`.
std::string markupToValue(std::string_view head, std::string_view tail, std::size_t gap) {
  // The 1 is the line feed put between head and tail. For visibility the head has 42 characters
  // and the tail 21, so 64 are fixed and 171 spaces make up the 235.
  const std::size_t fixed = head.size() + 1 + tail.size();
  // Checked before the unsigned subtraction below, which would otherwise wrap to a huge count. A
  // length equal to the gap is allowed and adds no spaces.
  if (fixed > gap) throw std::logic_error("page markup longer than its value gap");
  std::string text(head);
  text += '\n';
  text.append(gap - fixed, ' ');
  text += tail;
  return text;
}

// The block ends without a line feed because renderConditionsPage() adds the page's line end after
// it. With PageLineEnds::BareLf the feeds inside look the same as that line end, so the block no
// longer stands out as one line.
std::string observationBlock(const PageReadings& r, const PageOptions& options) {
  std::string b;
  b += "<TABLE CLASS=\"obsTable\" WIDTH=\"100%\" CELLPADDING=\"2\" CELLSPACING=\"0\">\n";
  b += "<TR>\n<TD ROWSPAN=\"2\" WIDTH=\"60\"><IMG SRC=\"" + iconImageBase(options.imageServer) +
       "/" + std::to_string(r.icon) + ".gif\" WIDTH=\"52\" HEIGHT=\"52\" BORDER=\"0\" ALT=\"" +
       r.cielo + "\"></TD>\n";
  b += "<TD><SPAN CLASS=\"obsTempText\"><FONT SIZE=\"+3\"><B>";
  // The literal repeats what the line above writes after obsTempText. Change both together: the
  // assertion measures this copy, not the text appended.
  static_assert(std::string_view("\"><FONT SIZE=\"+3\"><B>").size() == kTemperatureGap);
  b += r.temperatura + "&deg;C</B></FONT></SPAN></TD>\n</TR>\n";
  b += "<TR>\n<TD><DIV CLASS=\"obsText\">" + r.cielo + "</DIV>\n";
  // The label holds two accented letters: in a page sent as UTF-8 they take
  // two more bytes, which the spaces before the value absorb (it is trimmed).
  b += "<DIV CLASS=\"obsFeels\">Sensaci";
  const std::string feelsHead = "\xF3n t\xE9rmica:</DIV><DIV>";
  b += feelsHead;
  // The head has 22 characters, so 3 spaces bring the value to 25. In UTF-8 the head takes 24
  // bytes and the value starts at byte 27, so a count of 25 lands on a space just ahead of it.
  b.append(kApparentGap - feelsHead.size(), ' ');
  b += r.sensacion + "&deg;C</DIV></TD>\n</TR>\n</TABLE>\n";

  b += "<TABLE CLASS=\"obsDetails\" WIDTH=\"100%\" CELLPADDING=\"2\" CELLSPACING=\"0\">\n";
  // The gap is counted from the end of the text appended here, so this string must stop where the
  // marker does: after the closing TD for wind, but right after the word itself for humidity and
  // visibility.
  b += "<TR>\n<TD CLASS=\"obsLabel\"><B>Viento:</B></TD>";
  b += markupToValue(
      "\n<!-- direccion de procedencia y velocidad media de los ultimos 10 minutos -->",
      "<TD CLASS=\"obsValue\">", kWindGap);
  b += r.viento + "</TD>\n</TR>\n";
  b += "<TR>\n<TD CLASS=\"obsLabel\"><B>Humedad";
  b += markupToValue(" relativa:</B></TD>\n<!-- humedad relativa del aire -->",
                     "<TD CLASS=\"obsValue\">", kHumidityGap);
  b += r.humedad + "</TD>\n</TR>\n";
  b += "<TR>\n<TD CLASS=\"obsLabel\"><B>Visibilidad";
  b += markupToValue(":</B></TD>\n<!-- visibilidad horizontal -->", "<TD CLASS=\"obsValue\">",
                     kVisibilityGap);
  b += r.visibilidad + "</TD>\n</TR>\n";
  // The marker stops before the accented letter, and that letter is written as an entity, so this
  // gap has the same length in both encodings.
  b += "<TR>\n<TD CLASS=\"obsLabel\"><B>Bar";
  b += markupToValue("&oacute;metro:</B></TD>\n<!-- presion reducida al nivel del mar -->",
                     "<TD CLASS=\"obsValue\">", kPressureGap);
  b += r.presion + "</TD>\n</TR>\n</TABLE>";
  return b;
}

// Day, sky and high repeat every 7, 6 and 9 rows, and the low is 9 below the high: index 8 gives
// Martes, Nublado, 26 and 17. The index must not be negative, as it selects array elements.
std::string forecastRow(int index) {
  static const char* const kDays[] = {"Lunes", "Martes", "Mi\xE9rcoles", "Jueves",
                                      "Viernes", "S\xE1" "bado", "Domingo"};
  static const char* const kSkies[] = {"Despejado", "Parcialmente nublado", "Nublado",
                                       "Lluvia ligera", "Chubascos", "Niebla"};
  const int high = 18 + index % 9;
  return "<TR><TD>" + std::string(kDays[index % 7]) + "</TD><TD>" + kSkies[index % 6] +
         "</TD><TD>M\xE1x. " + std::to_string(high) + "&deg;C</TD><TD>M\xEDn. " +
         std::to_string(high - 9) + "&deg;C</TD></TR>";
}

}  // namespace

std::string renderConditionsPage(const PageReadings& r, const PageOptions& options) {
  const std::string place = r.city + ", " + r.country;
  const char* charset = options.encoding == PageEncoding::Utf8 ? "utf-8" : "windows-1252";
  std::vector<std::string> lines = {
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">",
      "<HTML>",
      "<HEAD>",
      std::string("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=") + charset +
          "\">",
      "<TITLE>El tiempo en " + place + " - Condiciones actuales</TITLE>",
      "</HEAD>",
      "<BODY BGCOLOR=\"#FFFFFF\">",
      "<DIV CLASS=\"menu\"><A HREF=\"/\">Inicio</A> | <A HREF=\"/tiempo/\">El tiempo</A> | "
      "<A HREF=\"/radar/\">Radar</A> | <A HREF=\"/alertas/\">Alertas</A></DIV>",
      "<H1>" + place + "</H1>",
  };
  // A count of zero or less leaves out the table tags as well as the rows.
  if (options.forecastLines > 0) {
    lines.push_back("<TABLE CLASS=\"forecast\">");
    for (int i = 0; i < options.forecastLines; ++i) lines.push_back(forecastRow(i));
    lines.push_back("</TABLE>");
  }
  lines.push_back("<H2>Condiciones actuales</H2>");
  lines.push_back(observationBlock(r, options));
  lines.push_back("<P CLASS=\"obsNote\">Datos de la estaci\xF3n meteorol\xF3gica m\xE1s "
                  "cercana. Actualizado cada hora.</P>");
  lines.push_back("<DIV CLASS=\"footer\">&copy; El tiempo en espa\xF1ol</DIV>");
  lines.push_back("</BODY>");
  lines.push_back("</HTML>");

  std::string page;
  const std::string_view end = options.lineEnds == PageLineEnds::CrLf ? "\r\n" : "\n";
  for (const std::string& line : lines) {
    page += line;
    page += end;
  }
  // Converted once, after joining, so the readings must still be Windows-1252 here; text already
  // in UTF-8 would be encoded twice.
  return options.encoding == PageEncoding::Utf8 ? cp1252ToUtf8(page) : page;
}

std::string citySlug(std::string_view city) {
  // Accented letters of the code page and their plain forms.
  static const std::string_view kAccented = "\xE1\xE0\xE4\xE2\xE9\xE8\xEB\xEA\xED\xEC\xEF\xEE"
                                            "\xF3\xF2\xF6\xF4\xFA\xF9\xFC\xFB\xF1\xE7";
  // Matched to kAccented by position, so both strings must keep the same length and order.
  static const std::string_view kPlain = "aaaaeeeeiiiioooouuuunc";
  std::string slug;
  bool dash = false;
  for (char c : city) {
    const auto b = static_cast<unsigned char>(c);
    // Adding 0x20 lowers A to Z and the accented capitals alike; 0xD7 is the multiplication sign,
    // not a letter. This has to come before the lookup, whose table holds small letters: 0xC1
    // becomes 0xE1 and then a.
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) {
      c = static_cast<char>(b + 0x20);
    }
    if (const std::size_t i = kAccented.find(c); i != std::string_view::npos) c = kPlain[i];
    const bool keep = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!keep) {
      // A run of other characters leaves one pending dash, written when a kept character follows,
      // so a slug neither starts nor ends with one: "A Coruña" gives "a-coruna". An accented
      // letter outside the table, such as 0xE3, also counts as a separator.
      dash = !slug.empty();
      continue;
    }
    if (dash) slug += '-';
    dash = false;
    slug += c;
  }
  return slug;
}

}  // namespace cirrolink
