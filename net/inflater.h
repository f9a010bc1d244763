#pragma once
// Inflates a gzip or deflate body piece by piece, handing on bounded
// blocks, so that a small answer that inflates to gigabytes is stopped at
// the caller's limit. Our own rather than libcurl's: libcurl 7.88 takes a
// compressed answer cut off midway for a whole page, and an undecodable
// brotli answer for an empty one.

#include <zlib.h>

#include <functional>
#include <string_view>

namespace cirrolink {

class Inflater {
 public:
  enum class Format { Gzip, Zlib };

  explicit Inflater(Format format);
  ~Inflater();
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  // False on a damaged stream, or when `take` refuses a block.
  bool push(std::string_view in, const std::function<bool(std::string_view)>& take);

  // A stream that began must reach its own end: the server may close, or
  // the length may end, in the middle of it.
  bool cutShort() const { return started_ && !ended_; }

 private:
  z_stream stream_{};
  bool ok_ = false;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace cirrolink
