#pragma once
// Decodes a compressed page piece by piece, handing on bounded blocks, so
// that a small answer that decodes to gigabytes is stopped at the caller's
// limit. Ours on zlib and libbrotli, not libcurl's decoding: libcurl 7.88
// takes a cut-off gzip, deflate or br page for a whole one, whether its
// length, its last chunk or the closing ends it.

#include <functional>
#include <memory>
#include <string_view>

namespace cirrolink {

class ContentDecoder {
 public:
  // Takes one decoded block; false refuses it and stops the decoding.
  using Take = std::function<bool(std::string_view)>;

  virtual ~ContentDecoder() = default;

  // False on a damaged stream, or when `take` refuses a block.
  virtual bool push(std::string_view in, const Take& take) = 0;

  // A stream that began must reach its own end: the server may close, or
  // the length may end, in the middle of it.
  virtual bool cutShort() const = 0;
};

// HTTP's "gzip", "deflate" (a zlib stream) and "br".
std::unique_ptr<ContentDecoder> makeGzipDecoder();
std::unique_ptr<ContentDecoder> makeDeflateDecoder();
std::unique_ptr<ContentDecoder> makeBrotliDecoder();

}  // namespace cirrolink
