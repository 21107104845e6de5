/*
 * Implements the character model as one TSheetState value that holds every trait, text, line list,
 * check, slider and maneuver list; most setters notify the observer only when something really
 * differs. Trait changes go through a direction check, then the attached change rule, then a clamp
 * into the trait's bounds. Text and slider setters run their attached event after notifying.
 * Restore swaps in a whole state and notifies each differing field without running any rule.
 */
#include "generator/model/character_sheet.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "generator/model/conversion.h"

namespace ostrogar {
namespace {

// Clamps to the int16 range before narrowing, so 40000 becomes 32767 instead of wrapping.
std::int16_t To16(int value) {
  constexpr int kLow = std::numeric_limits<std::int16_t>::min();
  constexpr int kHigh = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(std::clamp(value, kLow, kHigh));
}

// The minimum wins when a loaded file holds a minimum above the maximum.
std::int16_t ClampIntoBounds(const TTrait& trait, int target) {
  // Max is applied first and min second: with min 5 and max 3, a target of 4 gives min(4,3)=3,
  // then max(3,5)=5.
  int value = std::min(target, int{trait.max});
  value = std::max(value, int{trait.min});
  return static_cast<std::int16_t>(value);
}

// An out-of-bounds target gets no direction. For example, with value 2 and min 1, a target of 0
// gives StepNone, while a target of 1 gives StepDown.
TStepDirection DirectionOf(const TTrait& trait, int target) {
  if (target < trait.value)
    return target < trait.min ? TStepDirection::StepNone : TStepDirection::StepDown;
  if (target > trait.value)
    return target > trait.max ? TStepDirection::StepNone : TStepDirection::StepUp;
  return TStepDirection::StepNone;
}

// Values follow TTrait's member order (min, max, value, flag, slot name): attributes run 1 to 4
// starting at 1, SPunkty runs 9 to 99 starting at 35, and everything else runs 0 to 4 starting at
// 0.
TTrait CreationTrait(TTraitId id) {
  if (IsAttribute(id)) return {1, 4, 1, 0, {}};
  if (id == TTraitId::SPunkty) return {9, 99, 35, 0, {}};
  return {0, 4, 0, 0, {}};  // the skills and the hidden maneuver value
}

// The profession and destiny texts are listed explicitly so that they start empty instead of
// falling to the "0" default.
std::string CreationText(TTextField field) {
  switch (field) {
    case TTextField::Eimie:
      return "Anonim";
    case TTextField::ERasa:
      return "Czysta postać";
    case TTextField::EProfesja:
    case TTextField::EPrzeznaczenie:
      return "";
    case TTextField::Lplus:
      return "+";
    case TTextField::LHon:
      return "4";
    case TTextField::Lreputacja:
      return "3";
    case TTextField::Lprzygoda:
      return "2";
    case TTextField::LCzary:
      return "Czar";
    case TTextField::Lmodlitwa:
      return "Modlitwa";
    case TTextField::Lznak:
      return "Znak";
    default:
      return "0";  // counters, derived values and maneuver points before start-up
  }
}

}  // namespace

TCharacterSheet::TCharacterSheet() {
  for (TTraitId id : RatedValues())
    Trait(id) = CreationTrait(id);
  // The loop treats every index below kTextFieldCount as a TTextField value.
  for (int i = 0; i < kTextFieldCount; ++i) {
    state_.texts[static_cast<std::size_t>(i)].text = CreationText(static_cast<TTextField>(i));
  }
  MutableText(TTextField::LPunc).visible = false;
  MutableText(TTextField::Lplus).visible = false;
  MutableText(TTextField::EProfesja).enabled = false;
  MutableText(TTextField::EProfesja).buttonFace = true;
  for (auto field : {TLinesField::MWypos, TLinesField::MBron, TLinesField::MZbroja}) {
    state_.lines[IndexOf(field)].lines = {"Brak"};
  }
  state_.checks[IndexOf(TCheckField::ZC)] = true;
  // Written directly into state_, so no notification and no slider event runs here.
  state_.sliders = {0, 1};
}

void TCharacterSheet::SetTraitValue(TTraitId id, int target) {
  // The target is narrowed first, so a huge target compares and stores as 32767 or -32768.
  const int clampedTarget = To16(target);
  if (clampedTarget == Trait(id).value) return;
  ChangeTraitValue(id, clampedTarget, DirectionOf(Trait(id), clampedTarget));
}

void TCharacterSheet::StepTrait(TTraitId id, TStepDirection step) {
  if (step == TStepDirection::StepNone) return;
  // A step at a bound still targets value ± 1; DirectionOf then gives StepNone, but the change
  // rule still runs with that target.
  const int target = Trait(id).value + (step == TStepDirection::StepUp ? 1 : -1);
  ChangeTraitValue(id, target, DirectionOf(Trait(id), target));
}

void TCharacterSheet::ChangeTraitValue(TTraitId id, int target, TStepDirection direction) {
  // The rule runs before the store and may change other traits or this trait's bounds; the target
  // is then clamped against whatever bounds the rule left.
  if (auto rule = rules_.change[Slot(id)]) rule(*this, id, target, direction);
  const std::int16_t stored = ClampIntoBounds(Trait(id), target);
  // A target that clamps back to the current value notifies nothing: with value 4 and max 4, a
  // step up stores 4 again and stays silent.
  if (stored == Trait(id).value) return;
  Trait(id).value = stored;
  Notify(id);
}

void TCharacterSheet::ReleaseSpinner(TTraitId spinner) {
  if (auto rule = rules_.release[Slot(spinner)]) rule(*this, spinner);
}

void TCharacterSheet::SetTraitMin(TTraitId id, int bound) {
  const std::int16_t min = To16(bound);
  // std::exchange stores the new bound and returns the old one, so only a real change notifies;
  // the current value is not re-clamped into the new bound.
  if (std::exchange(Trait(id).min, min) != min) Notify(id);
}

void TCharacterSheet::SetTraitMax(TTraitId id, int bound) {
  const std::int16_t max = To16(bound);
  if (std::exchange(Trait(id).max, max) != max) Notify(id);
}

void TCharacterSheet::SetNieWrodzona(TTraitId skill, std::int32_t flag) {
  // Stores the flag without notifying the observer.
  Trait(skill).nie_wrodzona = flag;
}

void TCharacterSheet::SetSlotName(TTraitId slot, std::string_view name) {
  if (Trait(slot).slotName == name) return;
  Trait(slot).slotName = name;
  Notify(slot);
}

void TCharacterSheet::SetText(TTextField field, std::string_view text) {
  if (Text(field) == text) return;
  MutableText(field).text = text;
  // The observer hears of the change first, and then the field's event runs and sees the new text.
  Notify(field);
  if (auto event = rules_.textChanged[IndexOf(field)]) event(*this);
}

void TCharacterSheet::SetNumber(TTextField field, std::int64_t number) {
  // Goes through SetText, so the same no-change check and event apply; -3 is stored as "-3".
  SetText(field, IntToStr(number));
}

std::int32_t TCharacterSheet::Number(TTextField field) const {
  return StrToInt(Text(field));
}

void TCharacterSheet::SetRed(TTextField field, bool red) {
  if (std::exchange(MutableText(field).red, red) != red) Notify(field);
}

void TCharacterSheet::SetVisible(TTextField field, bool visible) {
  if (std::exchange(MutableText(field).visible, visible) != visible) Notify(field);
}

void TCharacterSheet::SetEnabled(TTextField field, bool enabled) {
  if (std::exchange(MutableText(field).enabled, enabled) != enabled) Notify(field);
}

void TCharacterSheet::SetButtonFace(TTextField field, bool buttonFace) {
  if (std::exchange(MutableText(field).buttonFace, buttonFace) != buttonFace) Notify(field);
}

void TCharacterSheet::SetLines(TLinesField field, otv::TPackedLines lines) {
  if (state_.lines[IndexOf(field)].lines == lines) return;
  state_.lines[IndexOf(field)].lines = std::move(lines);
  Notify(field);
}

void TCharacterSheet::AppendLine(TLinesField field, std::string_view line) {
  // Appending always notifies, even for an empty or repeated line.
  state_.lines[IndexOf(field)].lines.push_back(line);
  Notify(field);
}

void TCharacterSheet::RemoveLine(TLinesField field, std::size_t index) {
  auto& lines = state_.lines[IndexOf(field)].lines;
  // An index past the end is ignored without any notification.
  if (index >= lines.size()) return;
  lines.Erase(index);
  Notify(field);
}

void TCharacterSheet::SetRed(TLinesField field, bool red) {
  if (std::exchange(state_.lines[IndexOf(field)].red, red) != red) Notify(field);
}

void TCharacterSheet::SetChecked(TCheckField field, bool checked) {
  if (std::exchange(state_.checks[IndexOf(field)], checked) != checked) Notify(field);
}

void TCharacterSheet::SetSliderPosition(TSliderField slider, int position) {
  // 5 becomes 2 and -1 becomes 0; a clamped position equal to the current one does nothing and
  // runs no event.
  position = std::clamp(position, 0, 2);
  if (std::exchange(state_.sliders[IndexOf(slider)], position) == position) return;
  Notify(slider);
  if (auto event = rules_.sliderChanged[IndexOf(slider)]) event(*this);
}

void TCharacterSheet::SetManeuverCatalogue(TManeuverListId list, TManeuverRecords records) {
  auto& maneuvers = MutableManeuvers(list);
  // A new catalogue resets the item states to one default TManeuverItem per record, so items and
  // records have the same length.
  maneuvers.items = std::vector<TManeuverItem>(records.size());
  maneuvers.records = std::move(records);
  Notify(list);
}

void TCharacterSheet::SetManeuverCheckMark(TManeuverListId list, std::size_t item, bool checked) {
  auto& items = MutableManeuvers(list).items;
  // An item index out of range, or a mark that is already set that way, does nothing.
  if (item >= items.size() || items[item].checkMark == checked) return;
  items.Mutable()[item].checkMark = checked;
  Notify(list);
}

void TCharacterSheet::SetManeuverChecked(TManeuverListId list, std::size_t record, bool checked) {
  auto& items = MutableManeuvers(list).items;
  // Changes Checked without notifying the observer.
  if (record < items.size() && items[record].Checked != checked)
    items.Mutable()[record].Checked = checked;
}

void TCharacterSheet::SetManeuverItems(TManeuverListId list, std::vector<TManeuverItem> items) {
  auto& current = MutableManeuvers(list).items;
  // A list of another length is ignored, which keeps items matched to records; an equal list
  // notifies nothing.
  if (items.size() != current.size() || items == current.Elements()) return;
  current = std::move(items);
  Notify(list);
}

template <typename Field, typename Value, std::size_t Count>
void TCharacterSheet::NotifyDiffering(const std::array<Value, Count>& before,
                                      const std::array<Value, Count>& after) {
  for (std::size_t i = 0; i < Count; ++i) {
    // Each differing index is notified as the Field value with that number, so the array's
    // positions follow the enum's order.
    if (before[i] != after[i]) Notify(static_cast<Field>(i));
  }
}

// The new state is in place before the observer hears of any field, so that every field it
// reads back is already the restored one.
void TCharacterSheet::Restore(const TSheetState& state) {
  // rules_ and observer_ are not part of TSheetState, so they stay attached across a restore.
  const TSheetState old = std::exchange(state_, state);
  for (TTraitId id : RatedValues()) {
    if (old.traits[Slot(id)] != state_.traits[Slot(id)]) Notify(id);
  }
  NotifyDiffering<TTextField>(old.texts, state_.texts);
  NotifyDiffering<TLinesField>(old.lines, state_.lines);
  NotifyDiffering<TCheckField>(old.checks, state_.checks);
  NotifyDiffering<TSliderField>(old.sliders, state_.sliders);
  // The pools are not compared, so a restore that differs only in the pools notifies nothing.
  NotifyDiffering<TManeuverListId>(old.maneuvers, state_.maneuvers);
}

void TCharacterSheet::Notify(const TFieldId& field) {
  // With no observer attached, every change is silent.
  if (observer_) observer_->FieldChanged(field);
}

}  // namespace ostrogar
