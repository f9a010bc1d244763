#pragma once
// One HTTP GET with a hard time limit and a size limit, for every weather
// source's request, on libcurl. The answer is kept only as far as the
// caller wants it; a page over the limit is dropped as it streams in,
// never held whole.
//
// libcurl holds the limits a hostile server tests: it caps each header
// line, bounds redirects and their protocols, verifies TLS with the
// system's certificates and takes its proxies from http_proxy,
// https_proxy, all_proxy and no_proxy. The page's bytes are counted here
// as they arrive, once decoded (see net/content_decoder.h for why we
// decode).

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <curl/curl.h>

#include <memory>
#include <string>
#include <string_view>

#include "net/page_fetcher.h"

namespace cirrolink {

class CurlSession;
class ContentDecoder;

class PageFetch : public QObject, public PageFetcher {
  Q_OBJECT
 public:
  // The session is the station's one, lent for every request.
  PageFetch(CurlSession& session, int timeoutMs, qint64 sizeLimit, QObject* parent = nullptr);
  ~PageFetch() override;

  void start(const std::string& address, bool keepBody, Done done) override;
  // The transfer is removed at once and its connection closed.
  void cancel() override;

 private:
  // Why we stopped a transfer ourselves, for the message.
  enum class Stop { None, TooLarge, HeadersTooLong, LessSafeRedirect, UnknownEncoding, Undecodable };

  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);
  static int onRequest(void* self, char* connectedIp, char* localIp, int connectedPort, int localPort);
  void prepare(const std::string& url, bool https);
  bool take(std::string_view sent);
  bool keep(std::string_view page);
  void onFinished(CURLcode code);
  FetchResult outcome(CURLcode code);
  std::string describe(CURLcode code) const;
  std::string notHttpMessage() const;
  void finish(FetchResult result);

  CurlSession& session_;
  int timeoutMs_;
  qint64 sizeLimit_;
  Done done_;
  bool keepBody_ = false;
  quint64 generation_ = 0;
  CURL* easy_ = nullptr;
  char errorText_[CURL_ERROR_SIZE] = {};
  Stop stop_ = Stop::None;
  qint64 received_ = 0;        // the page's bytes so far, once decoded
  qint64 headerBytes_ = 0;     // of the answer being read
  bool atAnswerStart_ = true;  // the next header line may begin an answer
  std::string statusLine_;     // of the last answer, for its reason phrase
  std::string encoding_;       // its Content-Encoding, lower case
  std::string location_;       // its Location, where a redirect leads
  bool bodyBegun_ = false;
  std::unique_ptr<ContentDecoder> decoder_;
  bool reachedHttps_ = false;  // along the redirects so far
  QByteArray body_;
};

// True when a Content-Type header value names the UTF-8 character set.
bool declaresUtf8(const QByteArray& contentType);

// An http or https address with a host: what a request can be made for,
// and what the command line takes for a site.
bool isWebAddress(const QUrl& url);

// "Cirrolink/<version>": what each request names itself.
std::string userAgent();

}  // namespace cirrolink
