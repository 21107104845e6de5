#pragma once

#include <string>
#include <vector>

// Formatted text: lines of runs, each run a piece of text in one weight and size. This is what
// the sheet box holds, and what is printed, copied and saved as rich text.
namespace ostrogar {

constexpr int kNormalPointSize = 10;

struct TStyledRun {
  std::string text;  // UTF-8, without line ends
  bool bold = false;
  int pointSize = kNormalPointSize;
  friend bool operator==(const TStyledRun&, const TStyledRun&) = default;
};

using TStyledLine = std::vector<TStyledRun>;
using TStyledText = std::vector<TStyledLine>;

}  // namespace ostrogar
