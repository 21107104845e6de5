#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "generator/platform/styled_text.h"

// What goes on paper, as the printer takes it: one of the text layouts as the sheet box holds
// it, or the designed sheet, a structure of framed sections of labelled values, tables of rows
// under group headings, and rows of boxes to tick. It says what the sheet shows, not where: the
// page layout places it.
namespace ostrogar {

// How much room a labelled value wants on its line: a number, a word or two, or a whole line.
enum class TValueWidth { Narrow, Normal, Wide };

// "Rasa" "Krasnolud".
struct TSheetValue {
  std::string label;
  std::string value;
  TValueWidth width = TValueWidth::Normal;
  friend bool operator==(const TSheetValue&, const TSheetValue&) = default;
};

// One row of a table: its text, then the cells of the number columns.
struct TSheetRow {
  std::string text;
  std::vector<std::string> numbers;
  bool marked = false;  // a skill the race gave
  friend bool operator==(const TSheetRow&, const TSheetRow&) = default;
};

// Rows under a heading; a group without a heading continues the one before it.
struct TSheetGroup {
  std::string heading;
  std::vector<TSheetRow> rows;
  friend bool operator==(const TSheetGroup&, const TSheetGroup&) = default;
};

// A row of boxes to tick: one health stage, its threshold as the window shows it, and as many
// boxes as the stage holds points of vitality.
struct TSheetTrack {
  std::string label;
  std::string limit;
  int boxes = 0;
  friend bool operator==(const TSheetTrack&, const TSheetTrack&) = default;
};

// The framed boxes of the sheet. The layout gives each its place on the page.
enum class TSheetSectionId {
  Character,
  Attributes,
  Derived,
  Vitality,
  Skills,
  Maneuvers,
  Powers,
  Weapons,
  Armour,
  Equipment,
  Notes,
};

struct TSheetSection {
  TSheetSectionId id = TSheetSectionId::Character;
  std::string heading;
  std::vector<TSheetValue> values;
  std::vector<std::string> columns;  // the headings of the number columns; may be empty
  std::vector<TSheetGroup> groups;
  std::vector<TSheetTrack> tracks;
  std::string footnote;
  friend bool operator==(const TSheetSection&, const TSheetSection&) = default;
};

struct TSheetDescription {
  std::string name;  // the character's name: the sheet's title and its footer
  std::vector<TSheetSection> sections;
  friend bool operator==(const TSheetDescription&, const TSheetDescription&) = default;
};

inline constexpr char kPrintTitle[] = "O:TV KL";

// The title names the print job; the character's name stands in every page's footer and is the
// PDF's title, the layout's name its subject. Printing to a file proposes `proposedFile` (empty:
// the printer's own proposal).
struct TPrintDocument {
  std::string title = kPrintTitle;
  std::string characterName;
  std::variant<TStyledText, TSheetDescription> content;
  std::filesystem::path proposedFile = {};
  std::string layoutName = {};
  friend bool operator==(const TPrintDocument&, const TPrintDocument&) = default;
};

}  // namespace ostrogar
