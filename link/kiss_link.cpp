#include "link/kiss_link.h"

#include <QNetworkProxy>

#include "link/ax25.h"
#include "link/kiss.h"
#include "link/socket_errors.h"
#include "text/cp1252.h"

namespace cirrolink {

KissLink::KissLink(HostPort tnc, int connectTimeoutMs, QObject* parent)
    : FrameLink(parent), tnc_(std::move(tnc)) {
  // KISS is no HTTP, and a TNC is near: a proxy meant for the web never
  // carries it.
  socket_.setProxy(QNetworkProxy::NoProxy);
  connectTimer_.setSingleShot(true);
  connectTimer_.setInterval(connectTimeoutMs);
  connect(&connectTimer_, &QTimer::timeout, this, [this] {
    socket_.abort();
    finish(false, "no connection within " + std::to_string(connectTimer_.interval() / 1000) + " s");
  });
  connect(&socket_, &QTcpSocket::connected, this, [this] {
    connectTimer_.stop();
    writePending();
  });
  connect(&socket_, &QTcpSocket::bytesWritten, this, [this](qint64 written) {
    if (!pending_) return;
    unwritten_ -= written;
    if (unwritten_ <= 0) finish(true, {});
  });
  // The TNC echoes nothing we need (frames it heard); read them so that its
  // side never stalls on a full buffer.
  connect(&socket_, &QTcpSocket::readyRead, this, [this] { socket_.skip(socket_.bytesAvailable()); });
  connect(&socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
    connectTimer_.stop();
    const std::string reason = socketFailure(socket_, error);
    socket_.abort();
    finish(false, reason);
  });
}

std::string KissLink::name() const { return kissLinkName(tnc_); }

void KissLink::send(const OutgoingFrame& frame) {
  // On a connection the pending frame is already in the socket and goes on
  // the air; before one, it has not left and the newer one takes its place.
  if (pending_ && socket_.state() == QAbstractSocket::ConnectedState) {
    emit finished(LinkResult{false, "the last frame is still being sent", frame.number});
    return;
  }
  if (pending_) finish(false, "replaced by a newer frame");
  const UiFrameResult built =
      makeUiFrame(frame.callSign, kAprsDestination, frame.unprotoPath, cp1252ToUtf8(frame.info));
  if (!built.frame) {
    emit finished(LinkResult{false, built.error, frame.number});
    return;
  }
  const std::string bytes = kissDataFrame(encodeUiFrame(*built.frame));
  pending_ = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
  pendingNumber_ = frame.number;
  if (socket_.state() == QAbstractSocket::ConnectedState) {
    writePending();
  } else if (socket_.state() == QAbstractSocket::UnconnectedState) {
    connectTimer_.start();
    socket_.connectToHost(QString::fromStdString(tnc_.host), static_cast<quint16>(std::stoi(tnc_.port)));
  }
  // Otherwise a connection is on its way and takes the frame when it comes.
}

void KissLink::close() {
  connectTimer_.stop();
  closeGracefully(socket_);
}

void KissLink::writePending() {
  if (!pending_) return;
  unwritten_ = pending_->size();
  if (socket_.write(*pending_) != pending_->size()) {
    const std::string reason = socket_.errorString().toStdString();
    socket_.abort();
    finish(false, reason);
  }
}

void KissLink::finish(bool sent, std::string reason) {
  if (!pending_) return;
  pending_.reset();
  emit finished(LinkResult{sent, std::move(reason), pendingNumber_});
}

}  // namespace cirrolink
