#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_lines.h"
#include "common/user_error.h"
#include "editor/model/editor_model.h"
#include "editor/model/line_list.h"
#include "editor/model/visible_text.h"
#include "fuzz/fuzz_check.h"

namespace {

using otvedytor::TEditorModel;
using otvedytor::TLineList;

std::string Written(const TLineList& lines) {
  std::ostringstream out;
  lines.Write(out);
  return std::move(out).str();
}

// The lines of a written list, found in one pass: looking every line up by its number costs up
// to a mark's worth of lines each, which took four fifths of this target's time.
std::vector<std::string_view> LinesOf(std::string_view written) {
  std::vector<std::string_view> lines;
  otv::TLineSplitter splitter(written, otv::TLineEnd::KeepBytes);
  while (const auto line = splitter.Next())
    lines.push_back(*line);
  return lines;
}

// How many lines the list keeps between two marks: a look-up goes wrong, if anywhere, at a mark.
constexpr std::size_t kLinesPerMark = 64;

// The last line before a mark, the line at it or the one after.
bool BesideAMark(std::size_t line) {
  const std::size_t inMark = line % kLinesPerMark;
  return inMark <= 1 || inMark == kLinesPerMark - 1;
}

// Looking a line up by its number gives the same bytes as the written list; checked for the
// lines of the first mark and the next two, beside every later mark and for the last line.
void CheckLookUp(const TLineList& lines, const std::vector<std::string_view>& expected) {
  FUZZ_CHECK(lines.Count() == expected.size());
  for (std::size_t line = 1; line <= lines.Count(); ++line) {
    if (line <= kLinesPerMark + 2 || BesideAMark(line) || line == lines.Count())
      FUZZ_CHECK(lines.Line(line) == expected[line - 1]);
  }
}

}  // namespace

// Any file survives being read, shown and written; committing a typed text into an entry
// changes that line alone (adding empty lines only where the file was shorter).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int entry = input.ConsumeIntegralInRange(1, TEditorModel::kEntryCount);
  const std::string typed = input.ConsumeRandomLengthString(200);
  const std::string file = input.ConsumeRemainingBytesAsString();

  std::istringstream in(file);
  const TLineList lines = TLineList::Read(in);
  const std::string written = Written(lines);
  std::istringstream writtenIn(written);
  FUZZ_CHECK(Written(TLineList::Read(writtenIn)) == written);
  const std::vector<std::string_view> lineBytes = LinesOf(written);
  CheckLookUp(lines, lineBytes);
  for (const std::string_view bytes : lineBytes) {
    const auto back = otvedytor::LineBytesOf(otvedytor::VisibleText(bytes));
    FUZZ_CHECK(back && *back == bytes);
  }

  TEditorModel model;
  std::istringstream again(file);
  model.Load(again, "postac.otv");
  model.LRzeczyChange(entry);
  FUZZ_CHECK(model.SelectedEntry() == entry);
  model.EDaneChange(typed);
  const auto typedBytes = otvedytor::LineBytesOf(typed);
  try {
    model.BOKClick();
  } catch (const otv::TUserError&) {
    FUZZ_CHECK(!typedBytes);
    return 0;
  }
  FUZZ_CHECK(typedBytes.has_value());

  std::ostringstream out;
  model.Save(out, "postac.otv");
  const std::string savedText = std::move(out).str();
  std::istringstream savedIn(savedText);
  const TLineList saved = TLineList::Read(savedIn);
  const std::vector<std::string_view> savedLines = LinesOf(savedText);
  CheckLookUp(saved, savedLines);
  const auto changed = static_cast<std::size_t>(entry);
  FUZZ_CHECK(savedLines.size() == std::max(lineBytes.size(), changed));
  for (std::size_t line = 1; line <= savedLines.size(); ++line) {
    if (line == changed) {
      FUZZ_CHECK(savedLines[line - 1] == *typedBytes);
    } else {
      FUZZ_CHECK(savedLines[line - 1] == (line <= lineBytes.size() ? lineBytes[line - 1] : ""));
    }
  }
  return 0;
}
