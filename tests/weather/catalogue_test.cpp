/*
 * Checks how the catalogue text is read into countries, a country's cities and a city's address,
 * first from strings and then from files. The text is a run of blocks, each opened by a line with
 * ">" and the country and closed by "*", with "**" ending the whole. The string tests are tables
 * of cases that pin where each scan stops and when it reports an error. The file tests share a
 * fixture with a temporary folder and cover rereading, unreadable files and the messages the
 * operator sees.
 */
#include "weather/catalogue.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "support/temp_dir.h"
#include "text/line_reader.h"

namespace cirrolink {
namespace {

using Lines = std::vector<std::string>;

// Shared by many cases. It has two countries, and the first has two cities, one with an accented
// name in Windows-1252.
const std::string kCatalogue = joinCrLf({
    ">Argentina",
    "Rosario,http://site/rosario.html",
    "C\xF3rdoba,http://site/cordoba.html",
    "*",
    ">Chile",
    "Santiago,http://site/santiago.html",
    "*",
    "**",
});

TEST(Catalogue, CountryListTakesEveryCountryLineUpToTheEndLine) {
  struct Case {
    const char* what;
    std::string text;
    Lines countries;
    std::optional<std::string> shown;
    bool error;
  };
  // In each case shownCountry is the last country listed, or nothing when there is none. A missing
  // end line sets the error but keeps the countries found so far. Only CR LF ends a line, so the
  // text with bare line feeds is a single line starting with ">", and all the rest of it becomes
  // one country name.
  const Case cases[] = {
      {"well formed", kCatalogue, {"Argentina", "Chile"}, "Chile", false},
      {"end line first", joinCrLf({"**", ">Argentina"}), {}, std::nullopt, false},
      {"duplicates and empty lines", joinCrLf({">A", "", "*", ">A ", ">A", "**"}),
       {"A", "A ", "A"}, "A", false},
      {"after the end line", joinCrLf({">A", "**", ">B"}), {"A"}, "A", false},
      {"no end line", joinCrLf({">A", "x,y", "*", ">B"}), {"A", "B"}, "B", true},
      {"bare line feeds are one line", ">A\n*\n**\n", {"A\n*\n**\n"}, "A\n*\n**\n", true},
      {"\"**\" with a space is not the end", joinCrLf({">A", "** "}), {"A"}, "A", true},
  };
  for (const Case& c : cases) {
    const CountryList list = countryListFromText(c.text);
    EXPECT_EQ(list.countries, c.countries) << c.what;
    EXPECT_EQ(list.shownCountry, c.shown) << c.what;
    EXPECT_EQ(list.error.has_value(), c.error) << c.what;
  }
}

TEST(Catalogue, CityListScansOnlyTheFirstMatchingBlock) {
  struct Case {
    const char* what;
    std::string text;
    std::string country;
    Lines cities;
    bool error;
  };
  // The country is matched against a line without its first character, which is why "#A" opens
  // country A. From there cities are collected up to the first "*". A second ">" line doesn't stop
  // the scan: in ">A", "x,1", ">B", "y,2", "*" it has no comma and is skipped, so y is counted
  // under A. Unlike in the country list, an empty line reached before the scan stops is an error,
  // though the cities before it are kept.
  const Case cases[] = {
      {"first block", kCatalogue, "Argentina", {"Rosario", "C\xF3rdoba"}, false},
      {"second block", kCatalogue, "Chile", {"Santiago"}, false},
      {"unknown country", kCatalogue, "Per\xFA", {}, false},
      {"trailing space is another country", kCatalogue, "Chile ", {}, false},
      {"empty country stops at the first block end", kCatalogue, "", {}, false},
      {"second block of the same name is never reached",
       joinCrLf({">A", "x,1", "*", ">A", "y,2", "*", "**"}), "A", {"x"}, false},
      {"a block without its end runs on",
       joinCrLf({">A", "x,1", ">B", "y,2", "*", "z,3", "**"}), "A", {"x", "y"}, false},
      {"cities before the country line are ignored",
       joinCrLf({"w,0", ">A", "x,1", "x,2", "*", "**"}), "A", {"x", "x"}, false},
      {"lines without a comma are skipped", joinCrLf({">A", "note", "x,1", "*", "**"}), "A",
       {"x"}, false},
      {"the test is made on every line, whatever its first character",
       joinCrLf({"#A", "x,1", "*", "**"}), "A", {"x"}, false},
      {"an empty line before the scan stops",
       joinCrLf({">A", "x,1", "", "y,2", "*", "**"}), "A", {"x"}, true},
      {"an empty line after the end line is harmless", joinCrLf({">A", "x,1", "*", "**", ""}),
       "A", {"x"}, false},
      {"no end line", joinCrLf({">A", "x,1"}), "A", {"x"}, true},
  };
  for (const Case& c : cases) {
    const CityList list = cityListFromText(c.text, c.country);
    EXPECT_EQ(list.cities, c.cities) << c.what;
    EXPECT_EQ(list.error.has_value(), c.error) << c.what;
  }
}

TEST(Catalogue, FindCityAddressGivesTheFirstMatchOrNothing) {
  struct Case {
    const char* what;
    std::string text;
    std::string country, city;
    std::string address;
    bool error;
  };
  const std::string repeated =
      joinCrLf({">A", "x,http://one,two", "x,http://second", "*", ">B", "y,3", "*", "**"});
  // The search ends at the first match, so what follows can no longer cause an error: with ">A",
  // "x,1" and an empty line the answer is "1", but an empty line before "x,1" gives an error and
  // no address. A city that isn't listed and one listed with nothing after the comma both give an
  // empty address without an error.
  const Case cases[] = {
      {"found", kCatalogue, "Chile", "Santiago", "http://site/santiago.html", false},
      {"accented name", kCatalogue, "Argentina", "C\xF3rdoba", "http://site/cordoba.html", false},
      {"the address keeps its commas; the first city wins", repeated, "A", "x",
       "http://one,two", false},
      {"a city of another country", repeated, "A", "y", "", false},
      {"names are compared exactly", kCatalogue, "Argentina", "rosario", "", false},
      {"empty address", joinCrLf({">A", "x,", "*", "**"}), "A", "x", "", false},
      {"stops before an empty line once found", joinCrLf({">A", "x,1", "", "**"}), "A", "x",
       "1", false},
      {"empty line before the match", joinCrLf({">A", "", "x,1", "*", "**"}), "A", "x", "", true},
      {"no end line", joinCrLf({">A", "x,1"}), "A", "y", "", true},
  };
  for (const Case& c : cases) {
    const CityAddress found = cityAddressFromText(c.text, c.country, c.city);
    EXPECT_EQ(found.address, c.address) << c.what;
    EXPECT_EQ(found.error.has_value(), c.error) << c.what;
  }
}

class CatalogueFile : public ::testing::Test {
 protected:
  // Must be declared before file_, whose initializer uses it; members are built in the order of
  // declaration.
  testing::TempDir dir_;
  std::filesystem::path file_ = dir_ / "wx_web.txt";
};

TEST_F(CatalogueFile, EveryReadSeesTheFileAsItIsNow) {
  ASSERT_TRUE(writeFileBytes(file_, kCatalogue));
  EXPECT_EQ(LoadCityList(file_, "Chile").cities, Lines{"Santiago"});

  // Rewriting the same path between reads would expose a cached copy: Arica is found only if the
  // file is read again.
  ASSERT_TRUE(writeFileBytes(file_, joinCrLf({">Chile", "Santiago,a", "Arica,b", "*", "**"})));
  EXPECT_EQ(LoadCityList(file_, "Chile").cities,
            (Lines{"Santiago", "Arica"}));
  EXPECT_EQ(FindCityAddress(file_, "Chile", "Arica").address, "b");
  EXPECT_EQ(LoadCountryList(file_).countries, Lines{"Chile"});
}

TEST_F(CatalogueFile, AMissingFileIsAnErrorForEveryOperation) {
  const auto missing = dir_ / "absent.txt";
  const CountryList countries = LoadCountryList(missing);
  EXPECT_TRUE(countries.countries.empty());
  ASSERT_TRUE(countries.error);
  // The message has to name the file, so the operator can tell which one is absent.
  EXPECT_NE(countries.error->find("absent.txt"), std::string::npos);

  const CityList cities = LoadCityList(missing, "A");
  EXPECT_TRUE(cities.error);
  EXPECT_TRUE(cities.cities.empty());
  EXPECT_TRUE(FindCityAddress(missing, "A", "x").error);
}

}  // namespace
}  // namespace cirrolink

namespace cirrolink {
namespace {

// What the operator reads when the cycle finds no address: the real cause,
// briefly, with an absurd name cut.
TEST_F(CatalogueFile, NoAddressIsExplainedBriefly) {
  const std::string longCity(10'000'000, 'x');
  struct Case {
    const char* what;
    std::string text;
    std::string city;
    std::string problem;
  };
  // An unlisted city and one without an address get different texts, although both lack an
  // address. An overlong name is cut to its first 200 characters, followed by its full length.
  const Case cases[] = {
      {"a city not listed", kCatalogue, "Atl\xE1ntida",
       "Atl\xE1ntida (Argentina) is not in the catalogue"},
      {"a city listed without an address", joinCrLf({">Argentina", "Rosario,", "*", "**"}), "Rosario",
       "Rosario (Argentina) has no page address in the catalogue"},
      {"lines ending in bare line feeds", ">Argentina\nRosario,http://a\n*\n**\n", "Rosario",
       "The catalogue wx_web.txt ends its lines with bare line feeds; each line must end with CR LF"},
      {"a ten-megabyte name", kCatalogue, longCity,
       std::string(200, 'x') + "... (10000000 characters) (Argentina) is not in the catalogue"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(writeFileBytes(file_, c.text));
    const CityAddress found = FindCityAddress(file_, "Argentina", c.city);
    EXPECT_EQ(cityAddressProblem(found, "Argentina", c.city), c.problem) << c.what;
  }
  // Relies on the last case having left kCatalogue in the file, where Rosario has an address;
  // there is then no problem to explain.
  EXPECT_EQ(cityAddressProblem(FindCityAddress(file_, "Argentina", "Rosario"), "Argentina", "Rosario"),
            std::nullopt);
}

TEST_F(CatalogueFile, AFifoOrAHugeFileIsRefusedWithItsReason) {
  // Opening a FIFO for reading normally blocks until something writes to it, so the loader has to
  // refuse it by its type for this test to finish.
  ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
  EXPECT_EQ(LoadCountryList(file_).error, "The catalogue wx_web.txt cannot be read: not a regular file");
  // The FIFO has to go before a regular file can be written under the same name.
  std::filesystem::remove(file_);
  ASSERT_TRUE(writeFileBytes(file_, ""));
  // One byte over the limit: 64 MiB is 67,108,864 bytes and the file becomes 67,108,865.
  // resize_file needs an existing file, hence the empty write before it.
  std::filesystem::resize_file(file_, (64u << 20) + 1);
  EXPECT_EQ(LoadCityList(file_, "Argentina").error,
            "The catalogue wx_web.txt is too large (over 64 MiB)");
}

}  // namespace
}  // namespace cirrolink
