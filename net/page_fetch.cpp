#include "net/page_fetch.h"

#include <QUrl>

#include <algorithm>
#include <optional>

#include "cirrolink_version.h"
#include "net/content_decoder.h"
#include "net/curl_session.h"
#include "text/ascii_case.h"
#include "text/cp1252.h"
#include "text/message_text.h"

namespace cirrolink {
namespace {

// Redirects followed for one request, as browsers bound them too.
constexpr long kRedirectLimit = 5;
// One answer's headers, all lines together; a real site sends a few
// kilobytes. libcurl bounds each line to the same.
constexpr qint64 kHeaderLimit = CURL_MAX_HTTP_HEADER;

// The encodings we announce and decode ourselves (see net/content_decoder.h).
constexpr char kAcceptEncoding[] = "gzip, deflate, br";
struct Encoding {
  std::string_view name;
  std::unique_ptr<ContentDecoder> (*decoder)();  // none: the page as sent
};
constexpr Encoding kEncodings[] = {
    {"", nullptr},
    {"identity", nullptr},
    {"gzip", &makeGzipDecoder},
    {"x-gzip", &makeGzipDecoder},
    {"deflate", &makeDeflateDecoder},
    {"br", &makeBrotliDecoder},
};

// A header line without its blanks around and its line end (text/trim.h
// takes spaces only).
std::string_view trimBlanks(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The value of `name` when `line` is that header.
std::optional<std::string> headerValue(std::string_view line, std::string_view name) {
  if (line.size() <= name.size() || line[name.size()] != ':' || asciiLower(line.substr(0, name.size())) != name) {
    return std::nullopt;
  }
  return std::string(trimBlanks(line.substr(name.size() + 1)));
}

FetchResult failure(FetchResult::Status status, std::string why) {
  FetchResult result;
  result.status = status;
  result.error = std::move(why);
  return result;
}

std::string tooLargeMessage(qint64 sizeLimit) {
  return "the page is larger than " + std::to_string(sizeLimit) + " bytes";
}

std::string headersTooLongMessage() {
  return "the answer's headers are longer than " + std::to_string(kHeaderLimit) + " bytes";
}

std::string lessSafeRedirectMessage() { return "redirected from https to plain http"; }

// A connection that could not be made, in the operator's words: what was
// not found or did not answer. libcurl names it in its error text, in a
// form it has kept for years; any other text is left as it is. `site` is
// the host and port asked for: any other that did not answer was a proxy.
std::optional<std::string> noConnection(CURLcode code, std::string_view details, const std::string& site) {
  const auto after = [&](std::string_view head) -> std::optional<std::string_view> {
    if (!details.starts_with(head)) return std::nullopt;
    return details.substr(head.size());
  };
  if (code == CURLE_COULDNT_RESOLVE_HOST) {
    if (const auto host = after("Could not resolve host: ")) return "no connection: " + cutForMessage(*host, 80) + " not found";
  }
  if (code == CURLE_COULDNT_RESOLVE_PROXY) {
    if (const auto host = after("Could not resolve proxy: ")) {
      return "no connection: the proxy " + cutForMessage(*host, 80) + " not found";
    }
  }
  if (code == CURLE_COULDNT_CONNECT) {
    // "Failed to connect to HOST port PORT after N ms: ..."
    if (const auto rest = after("Failed to connect to ")) {
      const std::size_t port = rest->find(" port ");
      const std::size_t end = rest->find(' ', port == std::string_view::npos ? 0 : port + 6);
      if (port != std::string_view::npos && end != std::string_view::npos) {
        const std::string_view host = rest->substr(0, port), number = rest->substr(port + 6, end - port - 6);
        const bool proxy = asciiLower(host) + ":" + std::string(number) != site;
        return "no connection: nothing answers at " + std::string(proxy ? "the proxy " : "") +
               cutForMessage(host, 80) + ":" + std::string(number);
      }
    }
  }
  return std::nullopt;
}

std::string infoText(CURL* easy, CURLINFO info) {
  const char* text = nullptr;
  curl_easy_getinfo(easy, info, &text);
  return text ? text : "";
}

// "weather.example:80": the host and port the request (or the redirect it
// reached) is for, as libcurl names them in its error text.
std::string requestedSite(CURL* easy) {
  const QUrl url(QString::fromStdString(infoText(easy, CURLINFO_EFFECTIVE_URL)));
  const int port = url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
  return asciiLower(url.host(QUrl::FullyEncoded).toStdString()) + ":" + std::to_string(port);
}

long infoNumber(CURL* easy, CURLINFO info) {
  long number = 0;
  curl_easy_getinfo(easy, info, &number);
  return number;
}

// "127.0.0.1:3128": the far end of the last connection, which is the proxy
// when one was used.
std::string peer(CURL* easy) {
  const std::string ip = infoText(easy, CURLINFO_PRIMARY_IP);
  if (ip.empty()) return "an address never reached";
  const std::string host = ip.find(':') == std::string::npos ? ip : "[" + ip + "]";
  return host + ":" + std::to_string(infoNumber(easy, CURLINFO_PRIMARY_PORT));
}

// "Not Found" out of "HTTP/1.1 404 Not Found"; HTTP/2 sends none.
std::string reasonPhrase(const std::string& statusLine) {
  std::size_t at = statusLine.find(' ');
  if (at != std::string::npos) at = statusLine.find(' ', at + 1);
  if (at == std::string::npos) return "";
  return std::string(trimBlanks(std::string_view(statusLine).substr(at + 1)));
}

std::string statusText(long code, const std::string& statusLine) {
  // The server's own words, shown as outside text is.
  const std::string reason = reasonPhrase(statusLine);
  return std::to_string(code) + (reason.empty() ? "" : " " + cutForMessage(reason, 60));
}

}  // namespace

bool isWebAddress(const QUrl& url) {
  const QString scheme = url.scheme();
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

std::string userAgent() { return "Cirrolink/" CIRROLINK_VERSION; }

bool declaresUtf8(const QByteArray& contentType) {
  for (QByteArray parameter : contentType.split(';')) {
    parameter = parameter.trimmed();
    if (!parameter.toLower().startsWith("charset=")) continue;
    QByteArray value = parameter.mid(8).trimmed();
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) value = value.mid(1, value.size() - 2);
    value = value.toLower();
    return value == "utf-8" || value == "utf8";
  }
  return false;
}

PageFetch::PageFetch(CurlSession& session, int timeoutMs, qint64 sizeLimit, QObject* parent)
    : QObject(parent), session_(session), timeoutMs_(timeoutMs), sizeLimit_(sizeLimit) {}

PageFetch::~PageFetch() { cancel(); }

void PageFetch::start(const std::string& address, bool keepBody, Done done) {
  cancel();
  done_ = std::move(done);
  keepBody_ = keepBody;
  // The catalogue holds the address in Windows-1252, like all our text.
  const QUrl url(QString::fromStdString(cp1252ToUtf8(address)), QUrl::StrictMode);
  if (!isWebAddress(url)) {
    // Report from the event loop, as a request that failed would.
    QMetaObject::invokeMethod(this, [this, address, generation = generation_] {
      if (generation != generation_) return;  // cancelled or started again since
      finish(failure(FetchResult::Status::Failed, "not a web address: \"" + cutForMessage(address) + "\""));
    }, Qt::QueuedConnection);
    return;
  }
  prepare(url.toEncoded().toStdString(), url.scheme() == QLatin1String("https"));
  session_.add(easy_, [this](CURLcode code) { onFinished(code); });
}

void PageFetch::prepare(const std::string& url, bool https) {
  easy_ = curl_easy_init();
  curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kRedirectLimit);
  // Begun on https, a redirect to plain http is refused before it
  // connects; one that reaches https later is held there by onRequest.
  curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
  // HTTP/2 where the server offers it over TLS, as libcurl does by default:
  // meant, not left to chance.
  curl_easy_setopt(easy_, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_2TLS));
  curl_easy_setopt(easy_, CURLOPT_USERAGENT, userAgent().c_str());
  // Announced here, decoded by us: libcurl would take a cut-off stream
  // for a whole page.
  curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, kAcceptEncoding);
  curl_easy_setopt(easy_, CURLOPT_HTTP_CONTENT_DECODING, 0L);
  // One deadline covers the whole request: the name, connecting, the
  // headers, the body and any redirects.
  curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs_));
  // A declared length over the limit fails before the body is read.
  curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sizeLimit_));
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &PageFetch::onBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &PageFetch::onHeader);
  curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy_, CURLOPT_PREREQFUNCTION, &PageFetch::onRequest);
  curl_easy_setopt(easy_, CURLOPT_PREREQDATA, this);
}

void PageFetch::cancel() {
  ++generation_;
  done_ = nullptr;
  if (easy_) {
    session_.remove(easy_);
    curl_easy_cleanup(easy_);
    easy_ = nullptr;
  }
  errorText_[0] = '\0';
  stop_ = Stop::None;
  received_ = 0;
  headerBytes_ = 0;
  atAnswerStart_ = true;
  statusLine_.clear();
  encoding_.clear();
  location_.clear();
  bodyBegun_ = false;
  decoder_.reset();
  reachedHttps_ = false;
  body_.clear();
}

std::size_t PageFetch::onBody(char* data, std::size_t size, std::size_t count, void* self) {
  const std::size_t bytes = size * count;
  // Any other count than given stops the transfer.
  return static_cast<PageFetch*>(self)->take(std::string_view(data, bytes)) ? bytes : 0;
}

bool PageFetch::take(std::string_view sent) {
  if (!bodyBegun_) {
    bodyBegun_ = true;
    const auto known = std::find_if(std::begin(kEncodings), std::end(kEncodings),
                                    [&](const Encoding& e) { return e.name == encoding_; });
    if (known == std::end(kEncodings)) {
      stop_ = Stop::UnknownEncoding;
      return false;
    }
    if (known->decoder) decoder_ = known->decoder();
  }
  const bool kept = decoder_ ? decoder_->push(sent, [this](std::string_view page) { return keep(page); })
                            : keep(sent);
  if (!kept) stop_ = received_ > sizeLimit_ ? Stop::TooLarge : Stop::Undecodable;
  return kept;
}

bool PageFetch::keep(std::string_view page) {
  received_ += static_cast<qint64>(page.size());
  if (received_ > sizeLimit_) return false;
  if (keepBody_) body_.append(page.data(), static_cast<qsizetype>(page.size()));
  return true;
}

std::size_t PageFetch::onHeader(char* data, std::size_t size, std::size_t count, void* self) {
  auto& fetch = *static_cast<PageFetch*>(self);
  const std::size_t bytes = size * count;
  // Each answer (an interim one, a redirect's, a proxy's) starts anew, with
  // a status line first or after the blank line that ended the one before.
  const std::string_view line(data, bytes);
  const bool answerBegins = fetch.atAnswerStart_ && line.starts_with("HTTP/");
  fetch.atAnswerStart_ = line == "\r\n" || line == "\n";
  if (answerBegins) {
    fetch.headerBytes_ = 0;
    fetch.statusLine_ = line;
    fetch.encoding_.clear();
    fetch.location_.clear();
  } else if (const auto coding = headerValue(line, "content-encoding")) {
    fetch.encoding_ = asciiLower(*coding);
  } else if (const auto location = headerValue(line, "location")) {
    fetch.location_ = *location;
  }
  fetch.headerBytes_ += static_cast<qint64>(bytes);
  if (fetch.headerBytes_ > kHeaderLimit) {
    fetch.stop_ = Stop::HeadersTooLong;
    return 0;
  }
  return bytes;
}

int PageFetch::onRequest(void* self, char*, char*, int, int) {
  // Called before each request of the redirect chain is sent: once on
  // https, a page is never asked for in the clear.
  auto& fetch = *static_cast<PageFetch*>(self);
  const bool https = asciiLower(infoText(fetch.easy_, CURLINFO_SCHEME)) == "https";
  if (fetch.reachedHttps_ && !https) {
    fetch.stop_ = Stop::LessSafeRedirect;
    return CURL_PREREQFUNC_ABORT;
  }
  fetch.reachedHttps_ = fetch.reachedHttps_ || https;
  return CURL_PREREQFUNC_OK;
}

void PageFetch::onFinished(CURLcode code) { finish(outcome(code)); }

FetchResult PageFetch::outcome(CURLcode code) {
  if (code == CURLE_OPERATION_TIMEDOUT) {
    return failure(FetchResult::Status::TimedOut, "no answer within " + std::to_string(timeoutMs_) + " ms");
  }
  const long connectCode = infoNumber(easy_, CURLINFO_HTTP_CONNECTCODE);
  const long status = infoNumber(easy_, CURLINFO_RESPONSE_CODE);
  // A proxy that will not open the way to an https site, or wants a login
  // (407 is only ever a proxy's answer): the station has none to give.
  const bool tunnelRefused = connectCode != 0 && connectCode / 100 != 2;
  if (tunnelRefused || (code == CURLE_OK && status == 407)) {
    return failure(FetchResult::Status::Failed, "the proxy at " + peer(easy_) + " refused the request: " +
                                                    statusText(connectCode ? connectCode : status, statusLine_));
  }
  if (code != CURLE_OK) return failure(FetchResult::Status::Failed, describe(code));
  if (decoder_ && decoder_->cutShort()) {
    return failure(FetchResult::Status::Failed, "the page could not be decoded: the compressed answer is cut off");
  }
  const QByteArray contentType = QByteArray::fromStdString(infoText(easy_, CURLINFO_CONTENT_TYPE));
  FetchResult result{FetchResult::Status::Ok, std::move(body_), declaresUtf8(contentType), {}, {}};
  // A site's error page is still a page that arrived: the caller keeps it
  // and fails where it lacks the observation.
  if (status >= 400) result.httpError = "server replied: " + statusText(status, statusLine_);
  return result;
}

std::string PageFetch::describe(CURLcode code) const {
  switch (stop_) {
    case Stop::TooLarge:
      return tooLargeMessage(sizeLimit_);
    case Stop::HeadersTooLong:
      return headersTooLongMessage();
    case Stop::LessSafeRedirect:
      return lessSafeRedirectMessage();
    case Stop::UnknownEncoding:
      return "an answer in an encoding we cannot read: " + cutForMessage(encoding_, 40);
    case Stop::Undecodable:
      return "the page could not be decoded: a compressed answer that cannot be inflated";
    case Stop::None:
      break;
  }
  switch (code) {
    case CURLE_FILESIZE_EXCEEDED:
      return tooLargeMessage(sizeLimit_);
    case CURLE_OUT_OF_MEMORY:
      // How libcurl ends a header line longer than it keeps.
      if (!bodyBegun_) return headersTooLongMessage();
      break;
    case CURLE_TOO_MANY_REDIRECTS:
      return "too many redirects";
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
      return "the connection closed before the answer was complete";
    case CURLE_WEIRD_SERVER_REPLY:
      return notHttpMessage();
    case CURLE_UNSUPPORTED_PROTOCOL:
      // Refused before anything was asked: a redirect to another scheme,
      // or a first line that is no HTTP status line.
      if (infoNumber(easy_, CURLINFO_RESPONSE_CODE) / 100 == 3) {
        if (reachedHttps_ && asciiLower(location_).starts_with("http:")) return lessSafeRedirectMessage();
        return "redirected to an address that is not a web address: \"" + cutForMessage(location_) + "\"";
      }
      return notHttpMessage();
    default:
      break;
  }
  // libcurl's words; the address names the proxy when the failure is
  // the proxy's.
  const std::string details = errorText_[0] ? errorText_ : curl_easy_strerror(code);
  if (const auto plain = noConnection(code, details, requestedSite(easy_))) return *plain;
  const std::string at = infoText(easy_, CURLINFO_PRIMARY_IP).empty() ? "" : ", at " + peer(easy_);
  return std::string(curl_easy_strerror(code)) + " (" + details + at + ")";
}

std::string PageFetch::notHttpMessage() const {
  // Said as before the move to libcurl, where the closing came first.
  return "the connection closed before the answer was complete: what came from " + peer(easy_) + " is not HTTP";
}

void PageFetch::finish(FetchResult result) {
  Done done = std::move(done_);
  cancel();
  if (done) done(result);
}

}  // namespace cirrolink
