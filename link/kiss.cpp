#include "link/kiss.h"

namespace cirrolink {
namespace {

constexpr char kFend = '\xC0';
constexpr char kFesc = '\xDB';
constexpr char kTfend = '\xDC';
constexpr char kTfesc = '\xDD';

}  // namespace

std::string kissDataFrame(std::string_view frame) {
  std::string out;
  out += kFend;
  out += '\0';  // port 0, data frame
  for (char c : frame) {
    // A FEND or FESC inside the frame is sent as FESC and its transposed
    // form, so that only real frame ends read as FEND.
    if (c == kFend) {
      out += kFesc;
      out += kTfend;
    } else if (c == kFesc) {
      out += kFesc;
      out += kTfesc;
    } else {
      out += c;
    }
  }
  out += kFend;
  return out;
}

}  // namespace cirrolink
