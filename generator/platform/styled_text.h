#pragma once

#include <string>
#include <vector>

// Formatted text as the sheet box holds it and the printer and the clipboard take it: lines of
// runs, each run a piece of text in one weight and size.
namespace ostrogar {

constexpr int kNormalPointSize = 10;
constexpr int kTitleExtraPoints = 2;

struct TStyledRun {
  std::string text;  // UTF-8, without line ends
  bool bold = false;
  int pointSize = kNormalPointSize;
  friend bool operator==(const TStyledRun&, const TStyledRun&) = default;
};

using TStyledLine = std::vector<TStyledRun>;
using TStyledText = std::vector<TStyledLine>;

}  // namespace ostrogar
