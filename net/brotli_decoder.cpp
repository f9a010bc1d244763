/*
 * Feeds each piece of a br page to one libbrotli state kept between calls, hands the output on in
 * blocks of at most 16384 bytes, and remembers whether the stream has begun and ended.
 */
#include <brotli/decode.h>

#include <cstdint>

#include "net/content_decoder.h"

namespace cirrolink {
namespace {

class BrotliDecoder : public ContentDecoder {
 public:
  BrotliDecoder() : state_(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr)) {}
  ~BrotliDecoder() override { BrotliDecoderDestroyInstance(state_); }
  BrotliDecoder(const BrotliDecoder&) = delete;
  BrotliDecoder& operator=(const BrotliDecoder&) = delete;

  bool push(std::string_view in, const Take& take) override;
  // An empty body never starts a stream, so it does not count as cut short.
  bool cutShort() const override { return started_ && !ended_; }

 private:
  BrotliDecoderState* state_;
  bool ok_ = true;
  bool started_ = false;
  bool ended_ = false;
};

bool BrotliDecoder::push(std::string_view in, const Take& take) {
  // After a damaged stream, or without a state, every later push fails too.
  if (!state_ || !ok_) return false;
  started_ = started_ || !in.empty();
  std::size_t inLeft = in.size();
  const auto* next = reinterpret_cast<const std::uint8_t*>(in.data());
  // This start value lets the first round run; 40000 decoded bytes take three: 16384, 16384 and
  // 7232.
  BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
  // Bytes after the end of the stream are passed over, as zlib's are.
  while (!ended_ && result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
    char block[16384];
    std::size_t outLeft = sizeof block;
    auto* out = reinterpret_cast<std::uint8_t*>(block);
    result = BrotliDecoderDecompressStream(state_, &inLeft, &next, &outLeft, &out, nullptr);
    if (result == BROTLI_DECODER_RESULT_ERROR) return ok_ = false;
    ended_ = result == BROTLI_DECODER_RESULT_SUCCESS;
    // The block is empty when the input yields no output yet.
    if (!take(std::string_view(block, sizeof block - outLeft))) return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<ContentDecoder> makeBrotliDecoder() { return std::make_unique<BrotliDecoder>(); }

}  // namespace cirrolink
