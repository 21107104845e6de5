#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "common/user_error.h"
#include "editor/model/editor_model.h"
#include "editor/model/line_list.h"
#include "editor/model/visible_text.h"
#include "fuzz/fuzz_check.h"

namespace {

using otvedytor::TEditorModel;
using otvedytor::TLineList;

TLineList Reread(const TLineList& lines) {
  std::ostringstream out;
  lines.Write(out);
  std::istringstream in(std::move(out).str());
  return TLineList::Read(in);
}

bool SameLines(const TLineList& a, const TLineList& b) {
  if (a.Count() != b.Count()) return false;
  for (std::size_t line = 1; line <= a.Count(); ++line)
    if (a.Line(line) != b.Line(line)) return false;
  return true;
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
  FUZZ_CHECK(SameLines(Reread(lines), lines));
  for (std::size_t line = 1; line <= lines.Count(); ++line) {
    const auto back = otvedytor::LineBytesOf(otvedytor::VisibleText(lines.Line(line)));
    FUZZ_CHECK(back && *back == lines.Line(line));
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
  std::istringstream savedIn(std::move(out).str());
  const TLineList saved = TLineList::Read(savedIn);
  const auto changed = static_cast<std::size_t>(entry);
  FUZZ_CHECK(saved.Count() == std::max(lines.Count(), changed));
  for (std::size_t line = 1; line <= saved.Count(); ++line) {
    if (line == changed) {
      FUZZ_CHECK(saved.Line(line) == *typedBytes);
    } else {
      FUZZ_CHECK(saved.Line(line) == (line <= lines.Count() ? lines.Line(line) : ""));
    }
  }
  return 0;
}
