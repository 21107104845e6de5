/*
 * Tests TLineList, which reads a stream or a file into lines numbered from 1 and writes them back.
 * Read ends a line at LF or CR LF and keeps any other CR in the line, while Write ends every line
 * with CR LF. The tests also check that all other bytes are kept, how Set grows the list, a large
 * file, and that stream failures become TFileError.
 */
#include "editor/model/line_list.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>

#include "common/user_error.h"
#include "failing_stream.h"

namespace otvedytor {
namespace {

TLineList Read(const std::string& bytes) {
  std::istringstream in(bytes);
  return TLineList::Read(in);
}

std::string Written(const TLineList& lines) {
  std::ostringstream out;
  lines.Write(out);
  return out.str();
}

// A last line without an end still counts ("a\nb" gives 2 lines), and an empty file has no lines
// at all.
TEST(LineList, ReadsEveryLineEndAndWritesCrLf) {
  const struct {
    const char* name;
    std::string file;
    std::size_t lines;
    std::string written;
  } cases[] = {
      {"CR LF", "a\r\nb\r\n", 2, "a\r\nb\r\n"},
      {"LF alone, last line without an end", "a\nb", 2, "a\r\nb\r\n"},
      {"empty file", "", 0, ""},
      {"one empty line", "\r\n", 1, "\r\n"},
      {"empty lines", "\n\r\n\n", 3, "\r\n\r\n\r\n"},
      {"CR before CR LF belongs to the line", "a\r\r\n", 1, "a\r\r\n"},
      {"CR inside a line", "a\rb\n", 1, "a\rb\r\n"},
  };
  for (const auto& c : cases) {
    const TLineList lines = Read(c.file);
    EXPECT_EQ(lines.Count(), c.lines) << c.name;
    EXPECT_EQ(Written(lines), c.written) << c.name;
  }
}

TEST(LineList, KeepsEveryByteButTheLineEnds) {
  std::string line;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != '\r' && byte != '\n') line += static_cast<char>(byte);
  }
  // The second line holds three NUL bytes and ends with LF alone, which Write turns into CR LF.
  const TLineList lines = Read(line + "\r\n" + std::string(3, '\0') + "\n");
  ASSERT_EQ(lines.Count(), 2u);
  EXPECT_EQ(lines.Line(1), line);
  EXPECT_EQ(lines.Line(2), std::string(3, '\0'));
  EXPECT_EQ(Written(lines), line + "\r\n" + std::string(3, '\0') + "\r\n");
}

TEST(LineList, SettingALineBeyondTheEndAppendsEmptyLines) {
  TLineList lines = Read("a\r\n");
  lines.Set(3, "c");
  EXPECT_EQ(Written(lines), "a\r\n\r\nc\r\n");
  EXPECT_THROW(lines.Set(0, "x"), std::out_of_range);
}

TEST(LineList, LargeFilesLoadInOnePass) {
  std::string file;
  for (int i = 0; i < 200000; ++i)
    file += "12\r\n";
  // 4 << 20 is 4194304 bytes, so the last line is about 4 MiB.
  file += std::string(4 << 20, 'x');  // one long last line without an end
  const TLineList lines = Read(file);
  EXPECT_EQ(lines.Count(), 200001u);
  EXPECT_EQ(lines.Line(200001).size(), 4u << 20);
}

// A buffer that throws mid-read must surface as TFileError with EIO, and must not be taken for a
// normal end of file.
TEST(LineList, AFailingStreamIsAnInputOutputError) {
  TFailingBuffer readBuffer("a\r\nb");
  std::istream in(&readBuffer);
  try {
    TLineList::Read(in);
    FAIL() << "a failed read passed as the end of the file";
  } catch (const otv::TFileError& error) {
    EXPECT_EQ(error.SystemError(), EIO);
  }

  TFailingBuffer writeBuffer("");
  std::ostream out(&writeBuffer);
  EXPECT_THROW(Read("a\r\n").Write(out), otv::TFileError);
}

TEST(LineList, AFileThatCannotBeReadSaysWhy) {
  try {
    TLineList::ReadFile("/nonexistent/folder/postacie.otv");
    FAIL();
  } catch (const otv::TFileError& error) {
    // FileErrorReason gives the Polish reason for a missing path.
    EXPECT_EQ(otv::FileErrorReason(error), "nie ma takiego pliku ani folderu");
  }
}

}  // namespace
}  // namespace otvedytor
