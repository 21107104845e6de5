#pragma once

#include <string>
#include <vector>

// The character sheet as lines of text, each in one of three styles.
namespace ostrogar {

enum class TLineStyle { Plain, Heading, Title };

struct TSheetLine {
  std::string text;  // UTF-8
  TLineStyle style = TLineStyle::Plain;
  friend bool operator==(const TSheetLine&, const TSheetLine&) = default;
};

using TSheetLines = std::vector<TSheetLine>;

// Description: a compact summary of the attributes and skills. Card: every skill listed under
// the attribute that governs it.
enum class TSheetLayout { Description, Card };

// When the sheet was made, already written in the desktop's short date and long time formats.
struct TSheetStamp {
  std::string date;
  std::string time;
};

}  // namespace ostrogar
