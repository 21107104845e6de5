#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/packed_lines.h"
#include "generator/model/field_ids.h"
#include "generator/model/maneuver.h"
#include "generator/model/point_pools.h"
#include "generator/model/trait_id.h"

namespace ostrogar {

enum class TStepDirection : std::uint8_t { StepNone, StepUp, StepDown };

// One rated value: its bounds and value, and for the skills the not-innate flag and, for the
// named-slot skills, the text of the slot's name edit.
struct TTrait {
  std::int16_t min = 0;
  std::int16_t max = 4;
  std::int16_t value = 0;
  std::int32_t nie_wrodzona = 0;
  std::string slotName;
  bool operator==(const TTrait&) const = default;
};

// A one-line field as the window shows it.
struct TTextState {
  std::string text;
  bool red = false;  // text drawn in red (a negative count)
  bool visible = true;
  bool enabled = true;
  bool buttonFace = false;  // background of a disabled edit instead of the window colour
  bool operator==(const TTextState&) const = default;
};

// The lines of a memo or a list of names. They share one text with every copy of the state.
struct TLinesState {
  otv::TPackedLines lines;
  bool red = false;
  bool operator==(const TLinesState&) const = default;
};

// Everything the sheet holds, as one value: what an undo brings back.
struct TSheetState {
  std::array<TTrait, kRatedValueCount> traits;
  TPointPools pools;
  std::array<TTextState, kTextFieldCount> texts;
  std::array<TLinesState, kLinesFieldCount> lines;
  std::array<bool, kCheckFieldCount> checks{};
  std::array<int, kSliderFieldCount> sliders{};
  std::array<TManeuverList, kManeuverListCount> maneuvers;
  bool operator==(const TSheetState&) const = default;
};

class TCharacterSheet;

// The rules are attached from outside so that the sheet stays a plain model: a change rule runs
// inside the change notification of its rated value, a release rule when the mouse button is
// released on its spinner, a field event when the text of its field (or a slider position)
// changes.
using TChangeRule = void (*)(TCharacterSheet&, TTraitId, int target, TStepDirection);
using TReleaseRule = void (*)(TCharacterSheet&, TTraitId spinner);
using TSheetEvent = void (*)(TCharacterSheet&);

struct TSheetRules {
  std::array<TChangeRule, kRatedValueCount> change{};
  std::array<TReleaseRule, kRatedValueCount> release{};
  std::array<TSheetEvent, kTextFieldCount> textChanged{};
  std::array<TSheetEvent, kSliderFieldCount> sliderChanged{};
};

class TSheetObserver {
 public:
  virtual ~TSheetObserver() = default;
  virtual void FieldChanged(const TFieldId& field) = 0;
};

// The whole character being edited, as the main window shows it. Created once with the
// creation values; the reset, the roll and a load overwrite it in place.
class TCharacterSheet {
  TSheetState state_;  // first: the public reference to the pools points into it

 public:
  TCharacterSheet();
  TCharacterSheet(const TCharacterSheet&) = delete;
  TCharacterSheet& operator=(const TCharacterSheet&) = delete;

  void AttachRules(const TSheetRules& rules) { rules_ = rules; }
  void SetObserver(TSheetObserver* observer) { observer_ = observer; }

  // The whole state as a value, and putting such a value back. A restore runs no rule and no
  // change event; the observer hears of every field that differs.
  const TSheetState& Snapshot() const { return state_; }
  void Restore(const TSheetState& state);

  // Rated values. A set to the current value does nothing; any other set and every user step
  // run the change notification: direction, the trait's rule, then the clamped store.
  void SetTraitValue(TTraitId id, int target);
  void StepTrait(TTraitId id, TStepDirection step);
  void ReleaseSpinner(TTraitId spinner);
  void SetTraitMin(TTraitId id, int bound);
  void SetTraitMax(TTraitId id, int bound);
  int TraitValue(TTraitId id) const { return Trait(id).value; }
  int TraitMin(TTraitId id) const { return Trait(id).min; }
  int TraitMax(TTraitId id) const { return Trait(id).max; }
  std::int32_t NieWrodzona(TTraitId skill) const { return Trait(skill).nie_wrodzona; }
  void SetNieWrodzona(TTraitId skill, std::int32_t flag);
  const std::string& SlotName(TTraitId slot) const { return Trait(slot).slotName; }
  void SetSlotName(TTraitId slot, std::string_view name);

  TPointPools& pools = state_.pools;

  // One-line fields. Writing a text raises the field's change event only when the text changes.
  const std::string& Text(TTextField field) const { return TextState(field).text; }
  void SetText(TTextField field, std::string_view text);
  void SetNumber(TTextField field, std::int64_t number);
  std::int32_t Number(TTextField field) const;  // throws TUserError for a text that is no number
  const TTextState& TextState(TTextField field) const { return state_.texts[IndexOf(field)]; }
  void SetRed(TTextField field, bool red);
  void SetVisible(TTextField field, bool visible);
  void SetEnabled(TTextField field, bool enabled);
  void SetButtonFace(TTextField field, bool buttonFace);

  const otv::TPackedLines& Lines(TLinesField field) const {
    return state_.lines[IndexOf(field)].lines;
  }
  void SetLines(TLinesField field, otv::TPackedLines lines);
  void AppendLine(TLinesField field, std::string_view line);
  void RemoveLine(TLinesField field, std::size_t index);
  bool IsRed(TLinesField field) const { return state_.lines[IndexOf(field)].red; }
  void SetRed(TLinesField field, bool red);

  bool IsChecked(TCheckField field) const { return state_.checks[IndexOf(field)]; }
  void SetChecked(TCheckField field, bool checked);

  // Positions 0 to 2; a move runs the slider's change event.
  int SliderPosition(TSliderField slider) const { return state_.sliders[IndexOf(slider)]; }
  void SetSliderPosition(TSliderField slider, int position);

  const TManeuverList& Maneuvers(TManeuverListId list) const {
    return state_.maneuvers[IndexOf(list)];
  }
  void SetManeuverCatalogue(TManeuverListId list, TManeuverRecords records);
  void SetManeuverCheckMark(TManeuverListId list, std::size_t item, bool checked);
  void SetManeuverChecked(TManeuverListId list, std::size_t record, bool checked);
  // Replaces the state of every item at once: one notification for a whole list, none when
  // nothing differs.
  void SetManeuverItems(TManeuverListId list, std::vector<TManeuverItem> items);

  // Asks the window to make a page of the left tabbed area the active one.
  void ShowPage(TPage page) { Notify(page); }

 private:
  const TTrait& Trait(TTraitId id) const { return state_.traits[Slot(id)]; }
  TTrait& Trait(TTraitId id) { return state_.traits[Slot(id)]; }
  static std::size_t Slot(TTraitId id) { return static_cast<std::size_t>(Position(id) - 1); }
  TTextState& MutableText(TTextField field) { return state_.texts[IndexOf(field)]; }
  TManeuverList& MutableManeuvers(TManeuverListId list) { return state_.maneuvers[IndexOf(list)]; }
  void ChangeTraitValue(TTraitId id, int target, TStepDirection direction);
  void Notify(const TFieldId& field);
  template <typename Field, typename Value, std::size_t Count>
  void NotifyDiffering(const std::array<Value, Count>& before,
                       const std::array<Value, Count>& after);

  TSheetRules rules_{};
  TSheetObserver* observer_ = nullptr;
};

}  // namespace ostrogar
