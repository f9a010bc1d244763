/*
 * Parses one HTTP answer as a state machine that can stop and resume at any byte. feed() cuts the
 * input into lines and runs of body bytes; takeLine() moves step_ on after a whole line,
 * startBody() picks from the headers how the body will end, and bodyBytes() passes the body
 * through the Inflater, if there is one, to body_. Raw bytes (received_) and decoded bytes
 * (bodySize_) are each held against sizeLimit_. The caller feeds until the state leaves Reading
 * and reports the connection's end through closed(). Done and Failed are final: later input
 * changes nothing.
 */
#include "net/http_answer.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>

#include "text/ascii_case.h"

namespace cirrolink {
namespace {

// The status line, the headers and any trailers together; real sites send
// a few kilobytes.
constexpr std::int64_t kHeaderLimit = 64 * 1024;
// A chunk-size line: hex digits and perhaps an extension.
constexpr std::size_t kChunkLineLimit = 1024;

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

}  // namespace

// Inflates a gzip or zlib body piece by piece, handing on bounded blocks,
// so that a small answer that inflates to gigabytes is stopped at the limit.
class Inflater {
 public:
  explicit Inflater(bool gzip) {
    ok_ = inflateInit2(&stream_, gzip ? 15 + 16 : 15) == Z_OK;
  }
  ~Inflater() { inflateEnd(&stream_); }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  // False on a damaged stream, or when `take` refuses a block.
  template <typename Take>
  bool push(std::string_view in, Take take) {
    if (!ok_) return false;
    // An empty body never starts the stream, so cutShort() does not take it for a broken one.
    started_ = started_ || !in.empty();
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    stream_.avail_in = static_cast<uInt>(in.size());
    // One piece of input may fill many blocks: 40000 inflated bytes leave as 16384, 16384 and
    // 7232. A full block means zlib may hold more output even with all input used, so the loop
    // goes round again; if nothing was left, that round ends in Z_BUF_ERROR, which is no failure.
    do {
      char block[16384];
      stream_.next_out = reinterpret_cast<Bytef*>(block);
      stream_.avail_out = sizeof block;
      const int result = inflate(&stream_, Z_NO_FLUSH);
      if (result == Z_BUF_ERROR) break;  // wants more input
      // Clearing ok_ makes every later push fail too, as a damaged stream cannot be resumed.
      if (result != Z_OK && result != Z_STREAM_END) return ok_ = false;
      ended_ = result == Z_STREAM_END;
      // A refusing `take` may already have destroyed this object, since HttpAnswer::fail() resets
      // inflater_. Return at once and touch no member after it.
      if (!take(std::string_view(block, sizeof block - stream_.avail_out))) return false;
    } while (!ended_ && (stream_.avail_in > 0 || stream_.avail_out == 0));
    return true;
  }

  // A stream that began must reach its own end: the server may close, or
  // the length may end, in the middle of it.
  bool cutShort() const { return started_ && !ended_; }

 private:
  // Zeroed because inflateInit2 reads the allocator and input fields; null allocators select
  // zlib's own.
  z_stream stream_{};
  bool ok_ = false;
  bool started_ = false;
  bool ended_ = false;
};

std::string tooLargeMessage(std::int64_t sizeLimit) {
  return "the page is larger than " + std::to_string(sizeLimit) + " bytes";
}

HttpAnswer::HttpAnswer(std::int64_t sizeLimit, bool keepBody) : sizeLimit_(sizeLimit), keepBody_(keepBody) {}

// Defined here, where Inflater is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
HttpAnswer::~HttpAnswer() = default;

std::optional<std::string> HttpAnswer::header(std::string_view name) const {
  // Stored names are already in lower case, so only the wanted one needs converting.
  const std::string wanted = asciiLower(name);
  for (const auto& [key, value] : headers_) {
    if (key == wanted) return value;
  }
  return std::nullopt;
}

HttpAnswer::State HttpAnswer::feed(std::string_view bytes) {
  if (state_ != State::Reading) return state_;
  received_ += static_cast<std::int64_t>(bytes.size());
  if (received_ > sizeLimit_) return fail(tooLargeMessage(sizeLimit_));
  while (!bytes.empty() && state_ == State::Reading) {
    if (step_ == Step::Body || step_ == Step::ChunkData) {
      std::size_t take = bytes.size();
      // Stops at the end of the body or chunk. With remaining_ 5 and "hello\r\n" in hand, five
      // bytes go to the body and "\r\n" is read as a line on the next round. A negative remaining_
      // means the length is unknown and everything is body.
      if (remaining_ >= 0) take = std::min<std::size_t>(take, static_cast<std::size_t>(remaining_));
      if (!bodyBytes(bytes.substr(0, take))) break;
      bytes.remove_prefix(take);
      if (remaining_ < 0) continue;
      remaining_ -= static_cast<std::int64_t>(take);
      if (remaining_ > 0) continue;
      if (step_ == Step::Body) {
        done();
      } else {
        step_ = Step::ChunkEnd;
      }
      continue;
    }
    const std::size_t newline = bytes.find('\n');
    const std::size_t take = newline == std::string_view::npos ? bytes.size() : newline + 1;
    // A line may be split over several calls; its beginning waits in pending_ until the newline
    // comes.
    pending_.append(bytes.substr(0, take));
    bytes.remove_prefix(take);
    const bool headerLine = step_ == Step::StatusLine || step_ == Step::Headers || step_ == Step::Trailers;
    if (headerLine) {
      // Counted by the piece, not by the finished line, so a header line that never ends is
      // stopped as well.
      headerBytes_ += static_cast<std::int64_t>(take);
      if (headerBytes_ > kHeaderLimit) {
        fail("the answer's headers are longer than " + std::to_string(kHeaderLimit) + " bytes");
        break;
      }
    } else if (pending_.size() > kChunkLineLimit) {
      fail("a chunk-size line longer than " + std::to_string(kChunkLineLimit) + " bytes");
      break;
    }
    if (newline == std::string_view::npos) break;
    std::string line = std::move(pending_);
    pending_.clear();
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (!takeLine(line)) break;
  }
  return state_;
}

HttpAnswer::State HttpAnswer::closed() {
  if (state_ != State::Reading) return state_;
  // Closing ends the answer properly only when neither chunks nor a length framed the body. Even
  // then done() can still fail it for an unfinished compressed stream.
  if (step_ == Step::Body && untilClose_) return done();
  return fail("the connection closed before the answer was complete");
}

bool HttpAnswer::takeLine(std::string& line) {
  switch (step_) {
    case Step::StatusLine: {
      // "HTTP/1.1 200 OK"
      if (!line.starts_with("HTTP/1.") || line.size() < 12 || line[8] != ' ') {
        fail("not an HTTP answer");
        return false;
      }
      // The size check above guarantees three characters from index 9: "HTTP/1.1 200 OK" gives
      // 200, and the reason starts at index 12.
      const char* digits = line.data() + 9;
      if (std::from_chars(digits, digits + 3, status_).ptr != digits + 3 || status_ < 100) {
        fail("not an HTTP answer");
        return false;
      }
      reason_ = std::string(trim(std::string_view(line).substr(12)));
      // Drops the headers of an interim answer, so that they do not mix with those of the real
      // one.
      headers_.clear();
      step_ = Step::Headers;
      return true;
    }
    case Step::Headers: {
      if (line.empty()) {
        // An interim answer ("100 Continue") is followed by the real one.
        if (status_ < 200) {
          step_ = Step::StatusLine;
          return true;
        }
        return startBody();
      }
      // A line that begins with a blank continues the previous value: "X: a" followed by "  b" is
      // kept as "a b".
      if ((line.front() == ' ' || line.front() == '\t') && !headers_.empty()) {
        headers_.back().second += ' ';
        headers_.back().second += trim(line);
        return true;
      }
      const std::size_t colon = line.find(':');
      if (colon == std::string::npos) return true;  // not a header: skipped, as browsers do
      headers_.emplace_back(asciiLower(trim(std::string_view(line).substr(0, colon))),
                            std::string(trim(std::string_view(line).substr(colon + 1))));
      return true;
    }
    case Step::ChunkSize: {
      // Any extension after the semicolon is ignored: "1a;name=x" gives "1a", a chunk of 26 bytes.
      const std::string_view size = trim(std::string_view(line).substr(0, line.find(';')));
      std::uint64_t bytes = 0;
      const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), bytes, 16);
      if (size.empty() || error != std::errc() || end != size.data() + size.size()) {
        fail("a chunk size that is not a hexadecimal number");
        return false;
      }
      if (bytes == 0) {
        step_ = Step::Trailers;
        return true;
      }
      // Compared unsigned, before the cast below, so a huge size cannot turn negative, which would
      // read as an unknown length.
      if (bytes > static_cast<std::uint64_t>(sizeLimit_)) {
        fail(tooLargeMessage(sizeLimit_));
        return false;
      }
      remaining_ = static_cast<std::int64_t>(bytes);
      step_ = Step::ChunkData;
      return true;
    }
    case Step::ChunkEnd:
      // The line break after a chunk's data arrives as an empty line; other text here means the
      // data ran past the announced size.
      if (!line.empty()) {
        fail("a chunk longer than its size");
        return false;
      }
      step_ = Step::ChunkSize;
      return true;
    case Step::Trailers:
      if (line.empty()) done();
      // done() may have failed on a cut-off compressed stream, so the state decides.
      return state_ == State::Reading || state_ == State::Done;
    case Step::Body:
    case Step::ChunkData:
      break;
  }
  return false;
}

bool HttpAnswer::startBody() {
  const std::string encoding = asciiLower(trim(header("content-encoding").value_or("")));
  if (encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate") {
    inflater_ = std::make_unique<Inflater>(encoding != "deflate");
  } else if (!encoding.empty() && encoding != "identity") {
    fail("an answer in an encoding we cannot read: " + encoding.substr(0, 40));
    return false;
  }
  // These statuses have no body whatever the headers say, so this comes before the framing headers
  // are looked at.
  if (status_ == 204 || status_ == 304) {
    done();
    return true;
  }
  // Chunked framing is tested first and wins over a Content-Length sent with it.
  if (asciiLower(header("transfer-encoding").value_or("")).find("chunked") != std::string::npos) {
    step_ = Step::ChunkSize;
    return true;
  }
  if (const auto length = header("content-length")) {
    std::int64_t bytes = 0;
    const auto [end, error] = std::from_chars(length->data(), length->data() + length->size(), bytes);
    if (length->empty() || error != std::errc() || end != length->data() + length->size() || bytes < 0) {
      fail("a Content-Length that is not a number");
      return false;
    }
    // The headers have used part of the limit already. With a limit of 1000 and 200 header bytes,
    // a length of 801 is refused before any of the body is read.
    if (bytes > sizeLimit_ - headerBytes_) {
      fail(tooLargeMessage(sizeLimit_));
      return false;
    }
    remaining_ = bytes;
    step_ = Step::Body;
    if (bytes == 0) done();
    return true;
  }
  untilClose_ = true;
  step_ = Step::Body;
  return true;
}

bool HttpAnswer::bodyBytes(std::string_view bytes) {
  auto take = [this](std::string_view decoded) {
    bodySize_ += static_cast<std::int64_t>(decoded.size());
    if (bodySize_ > sizeLimit_) {
      fail(tooLargeMessage(sizeLimit_));
      return false;
    }
    if (keepBody_) body_.append(decoded);
    return true;
  };
  if (!inflater_) return take(bytes);
  if (inflater_->push(bytes, take)) return true;
  // If the size limit stopped the inflating, `take` has already failed the answer, and its message
  // must stand.
  if (state_ == State::Reading) fail("the page could not be decoded: a compressed answer that cannot be inflated");
  return false;
}

HttpAnswer::State HttpAnswer::fail(std::string why) {
  state_ = State::Failed;
  error_ = std::move(why);
  body_.clear();
  body_.shrink_to_fit();
  pending_.clear();
  inflater_.reset();
  return state_;
}

// Every successful end passes through here, so a body of the right length whose compressed stream
// is incomplete still becomes a failure.
HttpAnswer::State HttpAnswer::done() {
  if (inflater_ && inflater_->cutShort()) {
    return fail("the page could not be decoded: the compressed answer is cut off");
  }
  state_ = State::Done;
  inflater_.reset();
  return state_;
}

}  // namespace cirrolink
