/*
 * Compresses a whole text in memory under the HTTP content coding the caller names. gzip and
 * deflate share one zlib routine and differ only in the wrapper; br goes to Brotli. Both routines
 * fill a buffer of worst-case size in a single call, then cut it to the length written, and
 * failures are thrown.
 */
#include "net/compressed_body.h"

#include <brotli/encode.h>
#include <zlib.h>

#include <cstdint>
#include <stdexcept>

namespace cirrolink::testing {
namespace {

std::string zlibCompressed(std::string_view plain, int windowBits) {
  z_stream stream{};
  if (deflateInit2(&stream, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflateInit2 failed");
  }
  // Asked after deflateInit2, as the bound depends on the stream's settings; with this much room
  // one Z_FINISH call can end the stream.
  std::string out(deflateBound(&stream, static_cast<uLong>(plain.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
  stream.avail_in = static_cast<uInt>(plain.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  out.shrink_to_fit();  // the bound is as large as the page: not to be held
  deflateEnd(&stream);
  // Checked only after deflateEnd, so that the throw does not leak zlib's state.
  if (result != Z_STREAM_END) throw std::runtime_error("deflate did not finish");
  return out;
}

std::string brotliCompressed(std::string_view plain) {
  // Holds the buffer's capacity going into the encoder and the compressed length coming out.
  std::size_t size = BrotliEncoderMaxCompressedSize(plain.size());
  std::string out(size, '\0');
  if (!BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, plain.size(),
                             reinterpret_cast<const std::uint8_t*>(plain.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data()))) {
    throw std::runtime_error("BrotliEncoderCompress failed");
  }
  out.resize(size);
  out.shrink_to_fit();
  return out;
}

}  // namespace

std::string compressedBody(std::string_view plain, std::string_view encoding) {
  // zlib's window bits: 15, plus 16 to write the gzip wrapper.
  if (encoding == "gzip") return zlibCompressed(plain, 15 + 16);
  // In HTTP, "deflate" means the zlib wrapper, hence plain 15 and not the negative bits of a raw
  // stream.
  if (encoding == "deflate") return zlibCompressed(plain, 15);
  if (encoding == "br") return brotliCompressed(plain);
  throw std::invalid_argument("no such encoding: " + std::string(encoding));
}

}  // namespace cirrolink::testing
