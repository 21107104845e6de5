#pragma once

#include <string>
#include <vector>

#include "generator/model/character_sheet.h"

// The designed character sheet as a structure: framed sections of labelled values, tables of
// rows under group headings, and rows of boxes to tick. It says what the sheet shows, not where:
// the page layout places it.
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

// What the designed sheet shows of a character: a section for everything the character has, in
// the order of the page. Sections with nothing to show are left out, but for the notes, which
// always give the player room to write.
TSheetDescription DescribeSheet(const TCharacterSheet& sheet);

}  // namespace ostrogar
