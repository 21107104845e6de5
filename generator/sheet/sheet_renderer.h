#pragma once

#include <string>
#include <string_view>

#include "generator/model/character_sheet.h"
#include "generator/sheet/sheet_lines.h"
#include "generator/sheet/skill_order.h"

namespace ostrogar {

// Writes the character sheet from the current state of the character; it changes nothing in
// the character. All text passes through one pending line: `Add` appends to it, `Emit` appends
// and then writes it as the next line, so text added but not yet emitted joins the next line.
class TSheetRenderer {
 public:
  TSheetRenderer(const TCharacterSheet& sheet, TSheetStamp stamp);

  TSheetLines Render(TSheetLayout layout);

 private:
  template <typename... Pieces>
  void Add(const Pieces&... pieces) {
    (pending_.append(pieces), ...);
  }
  template <typename... Pieces>
  void Emit(const Pieces&... pieces) {
    Add(pieces...);
    WritePending();
  }
  void Blank() { WritePending(); }
  void WritePending();
  // Each line as a line of its own; text pending joins the first.
  void EmitEach(const otv::TPackedLines& lines);
  void Heading(std::string_view text);

  void Head();
  void Description();
  void Card();
  void Tail();
  void Skill(const TSkillLine& line);
  void SkillsOf(unsigned groups);
  void ContinuedLines(std::string_view prefix, TLinesField field);
  void PowerLines(TTraitId skill, std::string_view prefix, TLinesField field);
  void Maneuvers();

  std::string Value(TTraitId id) const;
  const std::string& Text(TTextField field) const { return sheet_.Text(field); }

  const TCharacterSheet& sheet_;
  TSheetStamp stamp_;
  TSheetLines lines_;
  std::string pending_;
  TLineStyle style_ = TLineStyle::Plain;
};

// The sheet of a character in the chosen layout.
TSheetLines RenderSheet(const TCharacterSheet& sheet, TSheetLayout layout,
                        const TSheetStamp& stamp);

}  // namespace ostrogar
