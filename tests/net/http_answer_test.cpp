// The HTTP answer reader on its own: the same answer read whole, byte by
// byte or in odd pieces gives the same result, as a socket may cut it
// anywhere; every byte counts against the limit.

#include <QByteArray>

#include <gtest/gtest.h>

#include "net/http_answer.h"

namespace cirrolink {
namespace {

struct Read {
  HttpAnswer::State state;
  std::string body;
  std::string error;
};

// Feeds until the reader leaves Reading, so bytes after the end of an answer may never reach it.
// The last piece may be shorter, as substr stops at the end of the text. The piece size must be
// above zero or the loop would not advance.
Read readInPieces(const std::string& answer, std::size_t piece, bool thenClose, std::int64_t limit) {
  HttpAnswer reader(limit, true);
  for (std::size_t at = 0; at < answer.size() && reader.state() == HttpAnswer::State::Reading; at += piece) {
    reader.feed(std::string_view(answer).substr(at, piece));
  }
  // Reached even when the loop stopped early, so the reader may hear of the close after it has
  // already finished or failed.
  if (thenClose) reader.closed();
  return {reader.state(), reader.body(), reader.error()};
}

TEST(HttpAnswer, ReadsTheSameAnswerWhateverPiecesItArrivesIn) {
  using State = HttpAnswer::State;
  // qCompress puts a four-byte length before the zlib stream, and HTTP's "deflate" is the stream
  // alone. The 3000 equal bytes shrink to far less than 2000, so only the inflated size can break
  // that limit.
  const std::string zipped = qCompress(QByteArray(3000, 'z'), 9).mid(4).toStdString();
  struct Case {
    const char* what;
    std::string answer;
    // An answer with neither a length nor chunks ends only with the close, so those cases need it.
    bool thenClose;
    std::int64_t limit;
    State state;
    // The whole body for Done, but only a part of the message for Failed.
    std::string bodyOrError;
  };
  const Case cases[] = {
      {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", false, 1000, State::Done, "hello"},
      {"bare line feeds", "HTTP/1.0 200 OK\nContent-Length: 5\n\nhello", false, 1000, State::Done, "hello"},
      {"until close", "HTTP/1.1 200 OK\r\n\r\nhello", true, 1000, State::Done, "hello"},
      {"chunks and a trailer", "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n3;x=y\r\nhel\r\n2\r\nlo\r\n0\r\nT: 1\r\n\r\n",
       false, 1000, State::Done, "hello"},
      {"folded header", "HTTP/1.1 200 OK\r\nX: a\r\n b\r\nContent-Length: 2\r\n\r\nok", false, 1000, State::Done, "ok"},
      {"no content", "HTTP/1.1 204 No Content\r\n\r\n", false, 1000, State::Done, ""},
      {"deflated", "HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\n\r\n" + zipped, true, 4000, State::Done,
       std::string(3000, 'z')},
      {"deflated over the limit once inflated", "HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\n\r\n" + zipped, true,
       2000, State::Failed, "larger than 2000"},
      {"deflated, cut off by the close", "HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\n\r\n" +
       zipped.substr(0, zipped.size() / 2), true, 4000, State::Failed, "is cut off"},
      {"deflated, cut off by the length", "HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nContent-Length: 10\r\n\r\n" +
       zipped.substr(0, 10), false, 4000, State::Failed, "is cut off"},
      {"every byte counts, headers too", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", false, 40,
       State::Failed, "larger than 40"},
      {"length over the limit", "HTTP/1.1 200 OK\r\nContent-Length: 99999\r\n\r\n", false, 1000, State::Failed,
       "larger than 1000"},
      {"chunk over the limit", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nffff\r\n", false, 1000,
       State::Failed, "larger than 1000"},
      {"chunk size beyond any number", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nfffffffffffffffff\r\n",
       false, 1000, State::Failed, "not a hexadecimal"},
      {"chunk longer than its size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nxy\r\n", false, 1000,
       State::Failed, "longer than its size"},
      {"cut off", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhello", true, 1000, State::Failed, "closed before"},
      {"not HTTP", "<html>hello</html>\r\n", false, 1000, State::Failed, "not an HTTP answer"},
  };
  for (const Case& c : cases) {
    // The first size exceeds every answer here, so it arrives whole. Single bytes split every line
    // ending, chunk size and header name; sevens cut at places that fall differently in each
    // answer.
    for (const std::size_t piece : {std::size_t{100000}, std::size_t{1}, std::size_t{7}}) {
      SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(piece));
      const Read read = readInPieces(c.answer, piece, c.thenClose, c.limit);
      EXPECT_EQ(read.state, c.state) << read.error;
      if (c.state == State::Done) {
        EXPECT_EQ(read.body, c.bodyOrError);
      } else {
        EXPECT_NE(read.error.find(c.bodyOrError), std::string::npos) << read.error;
        // Holds even when part of the body had arrived, as in "cut off", where 5 of 9 bytes came
        // before the close.
        EXPECT_TRUE(read.body.empty()) << "a failed answer keeps nothing";
      }
    }
  }
}

TEST(HttpAnswer, HeadersAreFoundWithoutRegardToCase) {
  // The false asks the reader not to keep the body; it must still read the 3 bytes to reach Done.
  HttpAnswer reader(1000, false);
  reader.feed("HTTP/1.1 301 Moved\r\nLOCATION: /there\r\nContent-Length: 3\r\n\r\nabc");
  ASSERT_EQ(reader.state(), HttpAnswer::State::Done);
  EXPECT_EQ(reader.status(), 301);
  EXPECT_EQ(reader.reason(), "Moved");
  EXPECT_EQ(reader.header("Location"), "/there");
  // An absent header gives no value at all, which callers can tell from one sent empty.
  EXPECT_EQ(reader.header("content-type"), std::nullopt);
  EXPECT_EQ(reader.body(), "") << "a body not asked for is counted, not kept";
}

}  // namespace
}  // namespace cirrolink
