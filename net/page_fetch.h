#pragma once
// One HTTP GET with a hard time limit and a size limit, for every weather
// source's request. The answer is kept only as far as the caller wants it;
// a page over the limit is dropped as it streams in, never held whole.
//
// The request goes through the station's one QNetworkAccessManager, so the
// system's proxies, kept-alive connections, TLS sessions and HTTP/2 serve
// every source. The reply holds at most a small buffer; what the server
// sends beyond it waits in the kernel until read, and the page's bytes are
// counted as they are read, once inflated.

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "net/page_fetcher.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace cirrolink {

class Inflater;

class PageFetch : public QObject, public PageFetcher {
  Q_OBJECT
 public:
  // The client is the station's one manager, lent for every request.
  PageFetch(QNetworkAccessManager& client, int timeoutMs, qint64 sizeLimit, QObject* parent = nullptr);
  ~PageFetch() override;

  void start(const std::string& address, bool keepBody, Done done) override;
  // Its reply is aborted.
  void cancel() override;

 private:
  void onMetaData();
  void onReadyRead();
  void onFinished();
  bool readArrived();
  bool keep(std::string_view page);
  void finish(FetchResult result);

  QNetworkAccessManager& client_;
  int timeoutMs_;
  qint64 sizeLimit_;
  QTimer deadline_;
  Done done_;
  bool keepBody_ = false;
  quint64 generation_ = 0;
  QNetworkReply* reply_ = nullptr;
  std::unique_ptr<Inflater> inflater_;
  qint64 received_ = 0;  // the page's bytes so far, once inflated
  QByteArray body_;
};

// True when a Content-Type header value names the UTF-8 character set.
bool declaresUtf8(const QByteArray& contentType);

// "Cirrolink/<version>": what each request names itself.
std::string userAgent();

}  // namespace cirrolink
