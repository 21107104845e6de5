/*
 * Tests the INI reader and writer. ReadIni turns a stream into a TIniDocument, and Value finds a
 * key by section and key name. SetValue changes or adds lines and keeps every other line as it
 * was. WriteIni and IniText write the lines back with the line end the caller gives.
 */
#include "generator/storage/ini_document.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "common/user_error.h"

namespace ostrogar {
namespace {

using ::testing::ElementsAre;

// Each case is wrapped in a stream so it takes the same ReadIni path as a file does.
TIniDocument Parse(const std::string& text) {
  std::istringstream in(text);
  return ReadIni(in);
}

TEST(IniDocumentTest, ReadsKeysWhateverSurroundsThem) {
  const struct {
    std::string text;
    std::optional<std::string> expected;  // the value of zap in [ostrogartv]
  } cases[] = {
      {"[ostrogartv]\r\nzap=0\r\n", "0"},
      {"[ostrogartv]\nzap=0", "0"},
      {"\xEF\xBB\xBF[ostrogartv]\nzap=0\n", "0"},
      {"\xEF\xBB\xBF\xEF\xBB\xBF[ostrogartv]\nzap=0\n", "0"},  // a mark added twice
      {"\n\n  [ OstrogarTV ]  \n\n ZAP =  0 \n", "0"},
      {"[ostrogartv]\n; zap=1\n# zap=1\nzap=0\nzap=1\n", "0"},  // comments; the first one counts
      {"[ostrogartv]\nzap=a=b\n", "a=b"},
      {"[ostrogartv]\nzap=\n", ""},
      {"[ostrogartv]\njunk\n=1\n[\n", std::nullopt},
      {"[inna]\nzap=0\n[ostrogartv]\nx=1\n", std::nullopt},
      {"zap=0\n", std::nullopt},
      {"[ostrogartv\nzap=0\n", "0"},
      {std::string("\0\xff[\x01]\nzap=0\n", 12), std::nullopt},
      {"", std::nullopt},
  };
  // The text is streamed out on failure so the failing case names its input. Value returns nullopt
  // for a missing section or key, which is not the same as the empty value from "zap=".
  for (const auto& c : cases) {
    EXPECT_EQ(Parse(c.text).Value("ostrogartv", "zap"), c.expected) << c.text;
  }
}

TEST(IniDocumentTest, ChangingAValueKeepsEveryOtherLine) {
  TIniDocument document = Parse(
      "; "
      "mine\r\n[inna]\r\nx=5\r\n\r\n[ostrogartv]\r\nX=1\r\nobcy=tak\r\n\r\n[ostatnia]\r\ny=2\r\n");
  // The key matches "X" whatever its case and keeps its own spelling. A new key in an existing
  // section goes after that section's last key, before the blank line. A new section with its key
  // goes at the end.
  document.SetValue("ostrogartv", "x", "300");
  document.SetValue("ostrogartv", "dzien", "20");
  document.SetValue("nowa", "k", "v");
  EXPECT_THAT(document.Lines(),
              ElementsAre("; mine", "[inna]", "x=5", "", "[ostrogartv]", "X=300", "obcy=tak",
                          "dzien=20", "", "[ostatnia]", "y=2", "[nowa]", "k=v"));
  EXPECT_EQ(document.Value("inna", "x"), "5");
}

class TFailingBuffer : public std::streambuf {
 protected:
  // Reading throws as a failing disk would, and writing refuses every character, so both
  // directions of the stream fail.
  int_type underflow() override { throw std::ios_base::failure("the disk went away"); }
  int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(IniDocumentTest, AFailingStreamIsAnErrorNotAnEmptyOrShortFile) {
  TFailingBuffer buffer;
  std::istream in(&buffer);
  EXPECT_THROW(ReadIni(in), otv::TFileError);
  std::ostream out(&buffer);
  EXPECT_THROW(WriteIni(out, Parse("[a]\nb=c\n"), "\r\n"), otv::TFileError);
}

TEST(IniDocumentTest, WritesEachLineWithTheGivenEnd) {
  const TIniDocument document = Parse("[a]\nb=c");
  EXPECT_EQ(IniText(document, "\r\n"), "[a]\r\nb=c\r\n");
  EXPECT_EQ(IniText(document, "\n"), "[a]\nb=c\n");
}

}  // namespace
}  // namespace ostrogar
