/*
 * Wraps zlib's inflate as a push interface: each push() hands the decoded bytes to the caller's
 * function in blocks of at most 16384 bytes, and the stream's state carries over between calls.
 */
#include "net/inflater.h"

namespace cirrolink {

Inflater::Inflater(Format format) {
  // zlib's window bits: 15, plus 16 to read the gzip wrapper.
  ok_ = inflateInit2(&stream_, format == Format::Gzip ? 15 + 16 : 15) == Z_OK;
}

Inflater::~Inflater() { inflateEnd(&stream_); }

bool Inflater::push(std::string_view in, const std::function<bool(std::string_view)>& take) {
  if (!ok_) return false;
  started_ = started_ || !in.empty();
  stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  stream_.avail_in = static_cast<uInt>(in.size());
  do {
    char block[16384];
    stream_.next_out = reinterpret_cast<Bytef*>(block);
    stream_.avail_out = sizeof block;
    const int result = inflate(&stream_, Z_NO_FLUSH);
    if (result == Z_BUF_ERROR) break;  // wants more input
    // The failure is remembered in ok_, so later pushes are refused.
    if (result != Z_OK && result != Z_STREAM_END) return ok_ = false;
    ended_ = result == Z_STREAM_END;
    if (!take(std::string_view(block, sizeof block - stream_.avail_out))) return false;
  } while (!ended_ && (stream_.avail_in > 0 || stream_.avail_out == 0));
  return true;
}

}  // namespace cirrolink
