#pragma once
// Reads one HTTP/1.1 answer as its bytes arrive, under one size limit that
// counts every byte: the status line and headers, chunk framing, the body
// as sent and, for a compressed body, the body once inflated. Whatever a
// server sends, this holds at most the limit (the body only when kept).
//
// Plain C++ (zlib for gzip and deflate), no sockets: the fetch feeds it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cirrolink {

class Inflater;

class HttpAnswer {
 public:
  enum class State { Reading, Done, Failed };

  HttpAnswer(std::int64_t sizeLimit, bool keepBody);
  ~HttpAnswer();

  // Takes the next bytes from the connection.
  State feed(std::string_view bytes);
  // The server closed the connection: the end of a body without a length,
  // a cut-off answer otherwise.
  State closed();

  State state() const { return state_; }
  const std::string& error() const { return error_; }
  int status() const { return status_; }
  const std::string& reason() const { return reason_; }
  // The first header of that name (names compare without case).
  std::optional<std::string> header(std::string_view name) const;
  std::string& body() { return body_; }

 private:
  enum class Step { StatusLine, Headers, Body, ChunkSize, ChunkData, ChunkEnd, Trailers };

  bool takeLine(std::string& line);
  bool startBody();
  bool bodyBytes(std::string_view bytes);
  State fail(std::string why);
  State done();

  std::int64_t sizeLimit_;
  bool keepBody_;
  State state_ = State::Reading;
  Step step_ = Step::StatusLine;
  std::string pending_;       // bytes not yet used: at most one line, bounded
  std::int64_t received_ = 0; // every byte fed
  std::int64_t bodySize_ = 0; // the body once decoded
  std::int64_t headerBytes_ = 0;
  std::int64_t remaining_ = -1;  // of a body with a length or of a chunk
  bool untilClose_ = false;
  int status_ = 0;
  std::string reason_;
  std::vector<std::pair<std::string, std::string>> headers_;
  std::unique_ptr<Inflater> inflater_;
  std::string body_;
  std::string error_;
};

// "the page is larger than N bytes": the one wording of the size limit.
std::string tooLargeMessage(std::int64_t sizeLimit);

}  // namespace cirrolink
