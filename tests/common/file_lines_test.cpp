/*
 * Checks that TFileLines, which reads a file in pieces of a chosen size, splits it into the same
 * lines as TLineSplitter does over the same text in memory. Each text is read with pieces of 1, 2,
 * 3, 7 and 65536 bytes, and the two readers are compared after every step. At each step the test
 * checks the bytes left, the end state, one call's result and the count of lines taken. The texts
 * include CR LF, a bare CR, runs of CR before LF and a 300-byte line, so a piece edge can fall
 * inside each kind of line end.
 */
#include "common/file_lines.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/temporary_folder.h"

namespace otv {
namespace {

using testing::TTemporaryFolder;
using testing::WriteBytes;

// One step of a reader, taken alike from the file and from its text in memory: the file's
// pieces must never show, wherever they cut the lines.
template <typename TLines>
std::string Step(TLines& lines, std::size_t step) {
  // The step number picks one of the three calls in turn (0, 3, 6… NextDigits; 1, 4, 7…
  // NextOrEmpty; 2, 5, 8… Next), so each call meets lines at different places in the text.
  switch (step % 3) {
    case 0: {
      // Each result is turned into a string, so an absent value and a present one compare as plain
      // text, and a mismatch prints both.
      const auto digits = lines.NextDigits(9);
      return digits ? "digits " + std::to_string(*digits) : "no digits";
    }
    case 1:
      return "line [" + std::string(lines.NextOrEmpty()) + "]";
    default: {
      const auto line = lines.Next();
      return line ? "next [" + std::string(*line) + "]" : "no next";
    }
  }
}

TEST(FileLines, SplitsAFileAsItsTextInMemoryWhereverThePiecesEnd) {
  const std::string texts[] = {
      "",
      "\n",
      "12\r\n7\r\nCios z pó\xB3obrotu\r\n3\r\n",
      "1\r\r\n2\r\n\r\nx",
      "a\nb\r\nc\r",
      "12\r",
      std::string(300, 'x') + "\r\n" + std::string(5, '\r') + "\n5",
  };
  TTemporaryFolder folder;
  for (const std::string& text : texts) {
    WriteBytes(folder / "lines.dat", text);
    // With a piece of 1, a CR and the LF after it always arrive in separate reads. With 65536,
    // every text here (the longest is 309 bytes) arrives in one read.
    for (const std::size_t piece : {1u, 2u, 3u, 7u, 65536u}) {
      SCOPED_TRACE(::testing::PrintToString(text) + " in pieces of " + std::to_string(piece));
      TFileLines fromFile(folder / "lines.dat", kDocumentFileLimit, piece);
      TLineSplitter inMemory(text);
      // Twenty steps outlast the lines of every text, so calls made after the end are compared
      // too.
      for (std::size_t step = 0; step < 20; ++step) {
        ASSERT_EQ(fromFile.BytesLeft(), inMemory.BytesLeft()) << "step " << step;
        ASSERT_EQ(fromFile.AtEnd(), inMemory.AtEnd()) << "step " << step;
        ASSERT_EQ(Step(fromFile, step), Step(inMemory, step)) << "step " << step;
        ASSERT_EQ(fromFile.LinesTaken(), inMemory.LinesTaken()) << "step " << step;
      }
    }
  }
}

}  // namespace
}  // namespace otv
