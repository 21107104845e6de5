/*
 * Tests the line splitter, the whole-stream reader and the line writer against byte-exact
 * expectations. AllLines drains a TLineSplitter into strings so that each case can compare a whole
 * file at once. Two hand-made stream buffers stand in for a broken disk: one throws once its good
 * bytes are used up, and one refuses every byte past a set room. With them, ReadWholeStream and
 * TLineWriter::Finish are expected to turn a failed read or write into a TFileError carrying EIO,
 * which SystemErrorOf pulls out.
 */
#include "common/text_lines.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <vector>

#include "common/user_error.h"

namespace otv {
namespace {

// Calls Next until it returns an empty optional and copies each line out of what the splitter
// hands back.
std::vector<std::string> AllLines(const std::string& bytes, TLineEnd lineEnd) {
  TLineSplitter splitter(bytes, lineEnd);
  std::vector<std::string> lines;
  while (auto line = splitter.Next())
    lines.emplace_back(*line);
  return lines;
}

using TLines = std::vector<std::string>;

TEST(LineSplitter, ReadsEveryKindOfLineEnd) {
  const struct {
    const char* name;
    std::string bytes;
    TLines stripped;   // TLineEnd::StripCarriageReturns
    // The two ways differ only where CRs come before the LF: "a\r\r\r\n" strips to "a" but keeps
    // "a\r\r", so KeepBytes removes just the CR LF pair that ends the line.
    TLines keptBytes;  // TLineEnd::KeepBytes
  } cases[] = {
      {"CR LF", "a\r\nb\r\n", {"a", "b"}, {"a", "b"}},
      {"LF alone", "a\nb\n", {"a", "b"}, {"a", "b"}},
      {"mixed", "a\r\nb\nc\r\n", {"a", "b", "c"}, {"a", "b", "c"}},
      {"last line without an end", "a\r\nb", {"a", "b"}, {"a", "b"}},
      {"last line without an end, CR kept", "a\r\nb\r", {"a", "b"}, {"a", "b"}},
      {"several CRs before LF", "a\r\r\r\nb\r\r\n", {"a", "b"}, {"a\r\r", "b\r"}},
      {"empty lines", "\r\n\r\nx\r\n", {"", "", "x"}, {"", "", "x"}},
      {"CR inside a line", "a\rb\r\n", {"a\rb"}, {"a\rb"}},
      {"NUL inside a line",
       std::string("a\0b\r\n", 5),
       {std::string("a\0b", 3)},
       {std::string("a\0b", 3)}},
      {"empty file", "", {}, {}},
      {"one empty line", "\r\n", {""}, {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AllLines(c.bytes, TLineEnd::StripCarriageReturns), c.stripped);
    EXPECT_EQ(AllLines(c.bytes, TLineEnd::KeepBytes), c.keptBytes);
  }
}

TEST(LineSplitter, KnowsWhereTheTextEndsAndReadsEmptyBeyondIt) {
  const std::string text = "first\r\nsecond\r\n";
  TLineSplitter splitter(text);
  EXPECT_FALSE(splitter.AtEnd());
  const std::string_view first = splitter.NextOrEmpty();
  EXPECT_EQ(first, "first");
  EXPECT_EQ(first.data(), text.data());  // a view into the text, not a copy
  // "first\r\n" is 7 of the 15 bytes, so the 8 bytes of "second\r\n" are left.
  EXPECT_EQ(splitter.BytesLeft(), 8u);
  EXPECT_FALSE(splitter.AtEnd());
  EXPECT_EQ(splitter.NextOrEmpty(), "second");
  // The end of the last line is not the start of another, empty one.
  EXPECT_TRUE(splitter.AtEnd());
  // Past the end, Next reports that no line is left, while NextOrEmpty gives an empty view and can
  // be called again.
  EXPECT_EQ(splitter.Next(), std::nullopt);
  EXPECT_EQ(splitter.NextOrEmpty(), "");
  EXPECT_TRUE(splitter.AtEnd());
}

// A line of plain digits is read with its end in one step; any other line is left whole for
// Next, so the slow path sees exactly what it would have seen.
TEST(LineSplitter, ReadsAPlainNumberLineAtOnceAndLeavesAnyOtherForNext) {
  struct Case {
    const char* bytes;
    std::optional<std::uint32_t> value;
    const char* lineLeft;  // what Next gives afterwards
  };
  // NextDigits(9) takes at most 9 digits, so "123456789" is read and the ten-digit line is refused
  // and left whole. Only an LF, a CR LF or the end of the text closes a number line; a lone CR,
  // extra CRs, a space, a sign or any other byte refuses it.
  const Case cases[] = {
      {"12\r\nx", 12, "x"},
      {"12\nx", 12, "x"},
      {"12", 12, ""},
      {"007\r\n", 7, ""},
      {"123456789\n", 123456789, ""},
      {"1234567890\n", std::nullopt, "1234567890"},
      {"\r\n", std::nullopt, ""},
      {"", std::nullopt, ""},
      {"12\r", std::nullopt, "12"},
      {"12\r\r\n", std::nullopt, "12"},
      {"1 \n", std::nullopt, "1 "},
      {"+1\n", std::nullopt, "+1"},
      {"-1\n", std::nullopt, "-1"},
      {"1\xB9\n", std::nullopt, "1\xB9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    TLineSplitter splitter(c.bytes);
    EXPECT_EQ(splitter.NextDigits(9), c.value);
    // A line counts as taken only when the number was read; a refused line is not consumed.
    EXPECT_EQ(splitter.LinesTaken(), c.value ? 1u : 0u);
    EXPECT_EQ(splitter.NextOrEmpty(), c.lineLeft);
  }
}

// A stream buffer that hands out `good` and then fails the way a broken disk does.
class TFailingInput : public std::streambuf {
 public:
  explicit TFailingInput(std::string good) : good_(std::move(good)) {
    // The whole of good_ is readable straight from the buffer, so underflow is reached only once
    // those bytes run out.
    setg(good_.data(), good_.data(), good_.data() + good_.size());
  }

 protected:
  // The failure comes as an exception from the buffer rather than as eof, so the reader must not
  // mistake it for the end of the text.
  int_type underflow() override { throw std::runtime_error("read error"); }

 private:
  std::string good_;
};

// Returns the system error of the TFileError the action throws, or 0 when it returns normally; any
// other exception passes through to the test.
int SystemErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const TFileError& error) {
    return error.SystemError();
  }
  return 0;
}

TEST(ReadWholeStream, AStreamThatFailsIsAnInputOutputErrorNotTheEndOfTheText) {
  std::istringstream good("a\r\nb");
  EXPECT_EQ(ReadWholeStream(good), "a\r\nb");
  std::istringstream begun("a\r\nb");
  // One byte is already consumed, so ReadWholeStream reads from the current position and the
  // leading 'a' is missing from its result.
  begun.get();
  EXPECT_EQ(ReadWholeStream(begun), "\r\nb");
  // The empty case fails on the very first read and must still be an error, not an empty text.
  for (const char* before : {"complete\r\ncut off", ""}) {
    TFailingInput buffer(before);
    std::istream in(&buffer);
    EXPECT_EQ(SystemErrorOf([&] { ReadWholeStream(in); }), EIO) << before;
  }
}

TEST(LineWriter, EndsEveryLineWithCrLf) {
  std::ostringstream out;
  TLineWriter writer(out);
  writer.WriteLine("a");
  writer.WriteLine("");
  // A CR that belongs to the text is written as it is, so "ż\r" becomes "ż\r\r\n".
  writer.WriteLine("ż\r");
  writer.Finish();
  EXPECT_EQ(out.str(), "a\r\n\r\nż\r\r\n");
}

TEST(LineWriter, KeepBytesReadsBackWhatWasWritten) {
  const TLines lines = {"a\r", "", "b\r\r", "c"};
  std::ostringstream out;
  TLineWriter writer(out);
  for (const auto& line : lines)
    writer.WriteLine(line);
  writer.Finish();
  // This round trip holds because KeepBytes removes only the writer's own CR LF, leaving every CR
  // that belongs to the line.
  EXPECT_EQ(AllLines(out.str(), TLineEnd::KeepBytes), lines);
}

// A stream buffer that takes `room` bytes and then refuses every further byte.
class TFullOutput : public std::streambuf {
 public:
  explicit TFullOutput(std::size_t room) : room_(room) {}

 protected:
  int_type overflow(int_type c) override {
    // Without a put area every byte reaches overflow, so room_ counts single bytes; eof tells the
    // ostream that the write failed.
    if (room_ == 0) return traits_type::eof();
    --room_;
    return traits_type::not_eof(c);
  }

 private:
  std::size_t room_;
};

TEST(LineWriter, AFailedWriteIsReportedByFinish) {
  // "abc\r\n" uses up exactly the 5 bytes of room, so the first byte of "def" is refused.
  TFullOutput buffer(5);
  std::ostream out(&buffer);
  TLineWriter writer(out);
  writer.WriteLine("abc");
  writer.WriteLine("def");  // does not fit
  // WriteLine gives no error of its own; the failure is expected to surface when Finish is called.
  EXPECT_EQ(SystemErrorOf([&] { writer.Finish(); }), EIO);
}

}  // namespace
}  // namespace otv
