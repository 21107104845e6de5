#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "generator/model/character_sheet.h"
#include "generator/model/field_catalogue.h"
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
  // Gives each line to `sink` as soon as it is written instead of keeping it.
  void Render(TSheetLayout layout, const std::function<void(const TSheetLine&)>& sink);

 private:
  // Room for all the pieces is taken at once: a name of millions of characters is not copied
  // again when the space after it arrives.
  template <typename... Pieces>
  void Add(const Pieces&... pieces) {
    pending_.reserve(pending_.size() + (std::string_view(pieces).size() + ...));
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
  template <typename... Pieces>
  void Heading(const Pieces&... pieces) {
    style_ = TLineStyle::Heading;
    Emit(pieces...);
    style_ = TLineStyle::Plain;
  }

  void Head();
  void Description();
  void Card();
  void Tail();
  void Skill(const TSkillLine& line);
  void SkillsOf(unsigned groups);
  void ContinuedLines(TLinesField field);
  void PowerLines(TTraitId skill, TLinesField field);
  void Values(const TFieldGroup& group);
  void Defences(const TFieldGroup& group);
  void Maneuvers();

  std::string Value(TTraitId id) const;
  const std::string& Text(TTextField field) const { return sheet_.Text(field); }

  const TCharacterSheet& sheet_;
  TSheetStamp stamp_;
  TSheetLines lines_;
  const std::function<void(const TSheetLine&)>* sink_ = nullptr;  // takes the lines, when set
  std::string pending_;
  TLineStyle style_ = TLineStyle::Plain;
};

// The sheet of a character in the chosen layout.
TSheetLines RenderSheet(const TCharacterSheet& sheet, TSheetLayout layout,
                        const TSheetStamp& stamp);
// The same, each line given to `sink` as it is written (the view lasts for the call), so that a
// sheet with texts of millions of characters is never held whole.
void RenderSheet(const TCharacterSheet& sheet, TSheetLayout layout, const TSheetStamp& stamp,
                 const std::function<void(const TSheetLine&)>& sink);

}  // namespace ostrogar
