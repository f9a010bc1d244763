/*
 * Checks how the site's answer depends on the path and the options alone, without opening a
 * connection. A leading path part can name a fault, which takes precedence over the fault set for
 * the whole site, and the rest names the page. Delay and silence are returned as fields of the
 * answer, so the tests need not wait for them.
 */
#include "tools/wxsite/site_answer.h"

#include <gtest/gtest.h>

#include "weather/site_addresses.h"

namespace cirrolink {
namespace {

TEST(WxSite, AnswersPagesAndFaultsByPath) {
  const SiteOptions options{"http://images.test", SiteFault::None, 250};
  // Built from the same host as the options, so finding it in a body proves that the page used the
  // configured image address.
  const std::string icon = iconImageBase("http://images.test");
  struct Case {
    const char* target;
    int status;
    const char* contentType;
    int delayMs;
    bool noAnswer;
    bool page;  // the body is a page holding the icon image base address
  };
  // A query after the page name changes nothing. The timeout case still carries status 200 and a
  // content type, so noAnswer is what tells it apart. An unknown first part or a wrong ending
  // gives 404 instead of falling back to the plain page.
  const Case cases[] = {
      {"/tiempo/rosario.html", 200, "text/html; charset=windows-1252", 0, false, true},
      {"/tiempo/rosario.html?x=1", 200, "text/html; charset=windows-1252", 0, false, true},
      {"/slow/tiempo/rosario.html", 200, "text/html; charset=windows-1252", 250, false, true},
      {"/timeout/tiempo/rosario.html", 200, "text/html; charset=windows-1252", 0, true, false},
      {"/error/tiempo/rosario.html", 500, "text/plain; charset=us-ascii", 0, false, false},
      {"/empty/tiempo/rosario.html", 200, "text/html; charset=windows-1252", 0, false, false},
      {"/lf/tiempo/rosario.html", 200, "text/html; charset=windows-1252", 0, false, true},
      {"/nd/tiempo/rosario.html", 200, "text/html; charset=windows-1252", 0, false, true},
      {"/utf8/tiempo/rosario.html", 200, "text/html; charset=utf-8", 0, false, true},
      {"/tiempo/atlantida.html", 404, "text/plain; charset=us-ascii", 0, false, false},
      {"/bogus/tiempo/rosario.html", 404, "text/plain; charset=us-ascii", 0, false, false},
      {"/tiempo/rosario.htm", 404, "text/plain; charset=us-ascii", 0, false, false},
      {"/../etc/passwd", 404, "text/plain; charset=us-ascii", 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const SiteAnswer answer = answerFor(c.target, options);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.contentType, c.contentType);
    EXPECT_EQ(answer.delayMs, c.delayMs);
    EXPECT_EQ(answer.noAnswer, c.noAnswer);
    // Compares two truth values, so error and empty answers are also checked for not containing a
    // page.
    EXPECT_EQ(answer.body.find(icon) != std::string::npos, c.page);
  }
  EXPECT_EQ(answerFor("/empty/tiempo/rosario.html", options).body, "");
  EXPECT_EQ(answerFor("/lf/tiempo/rosario.html", options).body.find('\r'), std::string::npos);
  EXPECT_NE(answerFor("/nd/tiempo/rosario.html", options).body.find("N/D"), std::string::npos);
}

// The utf8 prefix replaces the general HttpError instead of adding to it, hence 200. The root path
// is no weather page and stays reachable.
TEST(WxSite, AFaultForEveryPageAppliesUnlessThePathNamesAnother) {
  const SiteOptions options{"http://images.test", SiteFault::HttpError, 0};
  EXPECT_EQ(answerFor("/tiempo/rosario.html", options).status, 500);
  EXPECT_EQ(answerFor("/utf8/tiempo/rosario.html", options).status, 200);
  EXPECT_EQ(answerFor("/", options).status, 200);
}

TEST(WxSite, FaultNamesRoundTrip) {
  for (const char* name : {"slow", "timeout", "error", "empty", "lf", "nd", "utf8", "nil", "stale", "none"}) {
    const auto fault = siteFaultNamed(name);
    // Must come before the dereference, since an unknown name gives nullopt.
    ASSERT_TRUE(fault.has_value()) << name;
    EXPECT_EQ(siteFaultName(*fault), name);
  }
  // Names are matched with their case.
  EXPECT_EQ(siteFaultNamed("Slow"), std::nullopt);
}

}  // namespace
}  // namespace cirrolink
