#include "generator/model/field_catalogue.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "generator/sheet/sheet_description.h"
#include "generator/sheet/sheet_renderer.h"
#include "tests/sheet/sheet_characters.h"

// Every field the catalogue names for the sheets reaches both text layouts and the designed
// sheet, under its name there: each field is given a text of its own and looked for.
namespace ostrogar {
namespace {

using F = TTextField;
using testing::TRuledSheet;

// Built by appending: GCC 12 warns falsely on a literal added to a string.
std::string Marker(TLinesField field) {
  std::string marker(1, '[');
  marker += NameOf(field);
  marker += ']';
  return marker;
}

// A number, since the sheets read some of the fields as numbers; of five digits, so that none
// is part of another.
std::string Marker(TTextField field) {
  return std::to_string(90001 + IndexOf(field));
}

std::string Joined(std::string first, std::string_view second) {
  first += '\n';
  first += second;
  return first;
}

bool Names(std::string_view text, std::string_view name) {
  if (name.empty()) return false;
  if (text.find(name) != std::string_view::npos) return true;
  // Within a sentence the text layouts write a name in lower case.
  std::string lower(name);
  if (lower[0] >= 'A' && lower[0] <= 'Z') lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
  return text.find(lower) != std::string_view::npos;
}

// The line that shows the field and the one before it, which may be its heading.
std::optional<std::string> LineAndHeading(const TSheetLines& lines, TTextField field) {
  std::string before;
  for (const TSheetLine line : lines) {
    if (line.text.find(Marker(field)) != std::string_view::npos) return Joined(before, line.text);
    before = line.text;
  }
  return std::nullopt;
}

// The label the designed sheet shows the field's value under.
std::optional<std::string> DesignedLabel(const TSheetDescription& description, TTextField field) {
  const std::string marker = Marker(field);
  for (const TSheetSection& section : description.sections) {
    for (const TSheetValue& value : section.values)
      if (value.value == marker) return value.label;
    for (const TSheetTrack& track : section.tracks)
      if (track.limit == marker) return track.label;
    for (const TSheetGroup& group : section.groups)
      for (const TSheetRow& row : group.rows)
        for (const std::string& number : row.numbers)
          if (number.starts_with(marker)) return row.text;
  }
  return std::nullopt;
}

TEST(FieldCatalogue, EveryFieldNamedForTheSheetsIsOnThemUnderItsName) {
  // The text layouts write the profession after the name and the stages after the vitality
  // without their names; the designed sheet leaves out the counters of the character's creation.
  const std::set<F> unnamedOnText = {F::EProfesja, F::EZdrowy, F::EPoobijany, F::EPokaleczony,
                                     F::EUmierajacy};
  const std::set<F> notDesigned = {F::EPozostalo, F::EUmiejetnosci};
  TRuledSheet sheet;
  testing::BuildRichCharacter(sheet);
  std::vector<F> named;
  for (const TFieldRow<F>& row : kTextFieldRows) {
    if (row.sheetName.empty()) continue;
    named.push_back(row.id);
    sheet.SetText(row.id, Marker(row.id));
  }
  ASSERT_FALSE(named.empty());

  for (const TSheetLayout layout : {TSheetLayout::Description, TSheetLayout::Card}) {
    const TSheetLines lines = RenderSheet(sheet, layout, testing::kStamp);
    for (const F field : named) {
      SCOPED_TRACE(std::string(NameOf(field)) + (layout == TSheetLayout::Card ? " card" : ""));
      const std::optional<std::string> shown = LineAndHeading(lines, field);
      ASSERT_TRUE(shown);
      if (unnamedOnText.contains(field)) continue;
      EXPECT_TRUE(Names(*shown, RowOf(field).sheetName) || Names(*shown, RowOf(field).abbreviation))
          << *shown;
    }
  }

  const TSheetDescription description = DescribeSheet(sheet);
  for (const F field : named) {
    SCOPED_TRACE(NameOf(field));
    const std::optional<std::string> label = DesignedLabel(description, field);
    EXPECT_EQ(label.has_value(), !notDesigned.contains(field));
    if (label) {
      EXPECT_TRUE(label->starts_with(RowOf(field).sheetName)) << *label;
    }
  }
}

// The lists named for the sheets stand under their names on both.
TEST(FieldCatalogue, EveryListNamedForTheSheetsIsOnThemUnderItsName) {
  TRuledSheet sheet;
  testing::BuildRichCharacter(sheet);
  sheet.SetTraitValue(TTraitId::Modlitwy, 1);
  sheet.SetTraitValue(TTraitId::Znaki, 1);
  std::vector<TLinesField> named;
  for (const TFieldRow<TLinesField>& row : kLinesFieldRows) {
    if (row.sheetName.empty()) continue;
    named.push_back(row.id);
    sheet.SetLines(row.id, {Marker(row.id)});
  }
  const TSheetDescription description = DescribeSheet(sheet);
  for (const TSheetLayout layout : {TSheetLayout::Description, TSheetLayout::Card}) {
    const TSheetLines lines = RenderSheet(sheet, layout, testing::kStamp);
    for (const TLinesField field : named) {
      SCOPED_TRACE(NameOf(field));
      const std::string marker = Marker(field);
      std::string before;
      bool found = false;
      for (const TSheetLine line : lines) {
        if (line.text.find(marker) != std::string_view::npos) {
          found = true;
          EXPECT_TRUE(Names(Joined(before, line.text), RowOf(field).sheetName));
          break;
        }
        before = line.text;
      }
      EXPECT_TRUE(found);
    }
  }
  for (const TLinesField field : named) {
    SCOPED_TRACE(NameOf(field));
    bool found = false;
    for (const TSheetSection& section : description.sections)
      for (const TSheetGroup& group : section.groups)
        for (const TSheetRow& row : group.rows)
          if (row.text == Marker(field)) {
            found = true;
            const std::string& heading = group.heading.empty() ? section.heading : group.heading;
            EXPECT_EQ(heading, RowOf(field).sheetName);
          }
    EXPECT_TRUE(found);
  }
}

}  // namespace
}  // namespace ostrogar
