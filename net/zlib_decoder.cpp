/*
 * Inflates a gzip or deflate body piece by piece with zlib, handing on blocks of at most 16384
 * bytes until the callback refuses one. The z_stream carries the state between pushes, so a
 * decoder serves one body, its pieces pushed in order.
 */
#include <zlib.h>

#include "net/content_decoder.h"

namespace cirrolink {
namespace {

class ZlibDecoder : public ContentDecoder {
 public:
  // zlib's window bits: 15, plus 16 to read the gzip wrapper.
  explicit ZlibDecoder(int windowBits) { ok_ = inflateInit2(&stream_, windowBits) == Z_OK; }
  ~ZlibDecoder() override { inflateEnd(&stream_); }
  // A copy would share zlib's internal state, and inflateEnd would free it twice.
  ZlibDecoder(const ZlibDecoder&) = delete;
  ZlibDecoder& operator=(const ZlibDecoder&) = delete;

  bool push(std::string_view in, const Take& take) override;
  bool cutShort() const override { return started_ && !ended_; }

 private:
  z_stream stream_{};
  bool ok_ = false;
  bool started_ = false;
  bool ended_ = false;
};

bool ZlibDecoder::push(std::string_view in, const Take& take) {
  if (!ok_) return false;
  // An empty piece begins nothing, so an empty body is not cut short.
  started_ = started_ || !in.empty();
  stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  stream_.avail_in = static_cast<uInt>(in.size());
  // A full block may leave output inside zlib even with all input used: 40000 bytes leave as
  // 16384, 16384 and 7232.
  do {
    char block[16384];
    stream_.next_out = reinterpret_cast<Bytef*>(block);
    stream_.avail_out = sizeof block;
    const int result = inflate(&stream_, Z_NO_FLUSH);
    if (result == Z_BUF_ERROR) break;  // wants more input
    // Clearing ok_ makes every later push fail too.
    if (result != Z_OK && result != Z_STREAM_END) return ok_ = false;
    ended_ = result == Z_STREAM_END;
    if (!take(std::string_view(block, sizeof block - stream_.avail_out))) return false;
  } while (!ended_ && (stream_.avail_in > 0 || stream_.avail_out == 0));
  return true;
}

}  // namespace

std::unique_ptr<ContentDecoder> makeGzipDecoder() { return std::make_unique<ZlibDecoder>(15 + 16); }
std::unique_ptr<ContentDecoder> makeDeflateDecoder() { return std::make_unique<ZlibDecoder>(15); }

}  // namespace cirrolink
