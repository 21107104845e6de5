/*
 * Each alternative of the window's event variant gets a pair of overloads. RecordingOf decides
 * whether the history sees the event, and under which action name and run. Perform carries the
 * event out on the sheet, print, file or shell component. RunWindowEvent visits the variant and
 * passes both to the context's Dispatch, so every alternative needs both overloads. RecordingOf is
 * evaluated as an argument before Dispatch runs Perform, so it reads the sheet as it was before
 * the event.
 */
#include "generator/app/event_handlers.h"

#include <optional>
#include <utility>

#include "generator/app/action_names.h"
#include "generator/powers/maneuver_tab.h"
#include "generator/rules/personality.h"
#include "generator/rules/profession.h"

namespace ostrogar {
namespace {

// Each event has its recording (none: the history does not see it) and its operation, side by
// side.

template <typename Enum>
int Index(Enum field) {
  // TActionRun::item is an int, so the field's enum index is cast to fit it.
  return static_cast<int>(IndexOf(field));
}

TRecording StepRecording(TTraitId trait) {
  // The steps of one trait, and the releases that follow them, are one action until the player
  // turns to something else.
  return {StepActionName(trait), TActionRun{TActionRun::TKind::Trait, Position(trait)}};
}

// A step records under its trait's run, so repeated steps of one trait merge into the newest undo
// entry while that run stays open.
std::optional<TRecording> RecordingOf(const TComponents&, const TStepTrait& event) {
  return StepRecording(event.trait);
}
void Perform(TComponents& parts, const TStepTrait& event) {
  parts.app.sheet.StepTrait(event.trait, event.step);
}

std::optional<TRecording> RecordingOf(const TComponents&, const TReleaseSpinner& event) {
  // The release shares the step's recording, so it joins that entry. A release that changed
  // nothing is dropped, since THistory::Record ignores equal states.
  return StepRecording(event.spinner);
}
void Perform(TComponents& parts, const TReleaseSpinner& event) {
  parts.app.sheet.ReleaseSpinner(event.spinner);
}

// A key has no release of its own: the step is followed at once by the release of the trait's
// spinner, so the derived values never show the numbers from before the step.
std::optional<TRecording> RecordingOf(const TComponents&, const TStepByKey& event) {
  return StepRecording(event.trait);
}
void Perform(TComponents& parts, const TStepByKey& event) {
  parts.app.sheet.StepTrait(event.trait, event.step);
  parts.app.sheet.ReleaseSpinner(event.trait);
}

// The texts of the power pickers are a choice about to be made, not a part of the character:
// they are kept out of the history.
std::optional<TRecording> RecordingOf(const TComponents&, const TEditText& event) {
  const TTextField field = event.field;
  // These three picker boxes give no recording, so typing in them never makes an undo entry.
  if (field == TTextField::LCzary || field == TTextField::Lmodlitwa || field == TTextField::Lznak)
    return std::nullopt;
  // Every other box runs under its own field index, so keystrokes in one box merge until the
  // player leaves it or turns elsewhere.
  return TRecording{TextActionName(field), TActionRun{TActionRun::TKind::Text, Index(field)}};
}
void Perform(TComponents& parts, const TEditText& event) {
  parts.app.sheet.SetText(event.field, event.text);
}

std::optional<TRecording> RecordingOf(const TComponents&, const TEditSlotName& event) {
  // Each slot's name runs by the slot's position, so typing one name is one action.
  return TRecording{SlotNameActionName(event.slot),
                    TActionRun{TActionRun::TKind::SlotName, Position(event.slot)}};
}
void Perform(TComponents& parts, const TEditSlotName& event) {
  parts.app.sheet.SetSlotName(event.slot, event.name);
}

std::optional<TRecording> RecordingOf(const TComponents&, const TEditLines& event) {
  return TRecording{LinesActionName(event.field),
                    TActionRun{TActionRun::TKind::Lines, Index(event.field)}};
}
void Perform(TComponents& parts, const TEditLines& event) {
  parts.app.sheet.SetLines(event.field, event.lines);
}

std::optional<TRecording> RecordingOf(const TComponents&, const TEditingLeft&) {
  return std::nullopt;
}
void Perform(TComponents& parts, const TEditingLeft&) {
  // Ending the open run makes the next edit of the same box start a fresh undo entry instead of
  // joining the last one.
  parts.app.history.EndRun();
}

std::optional<TRecording> RecordingOf(const TComponents&, const TClickCheck& event) {
  // A check click has no run, so each click is an undo entry of its own.
  return TRecording{CheckActionName(event.field), std::nullopt};
}
void Perform(TComponents& parts, const TClickCheck& event) {
  TCharacterSheet& sheet = parts.app.sheet;
  sheet.SetChecked(event.field, event.checked);
  // The profession check and the ZC check also run their rules here, inside the same dispatch as
  // the change that caused them.
  if (event.field == TCheckField::CProfesja) CProfesjaClick(sheet);
  if (event.field == TCheckField::ZC) RecolourSpells(sheet);
}

std::optional<TRecording> RecordingOf(const TComponents&, const TMoveSlider& event) {
  // Keyed by the slider's index, so a drag of one slider undoes as one step.
  return TRecording{SliderActionName(event.slider),
                    TActionRun{TActionRun::TKind::Slider, Index(event.slider)}};
}
void Perform(TComponents& parts, const TMoveSlider& event) {
  parts.app.sheet.SetSliderPosition(event.slider, event.position);
}

std::optional<TRecording> RecordingOf(const TComponents&, const TShowPage&) {
  // Showing a page changes nothing to undo; Perform only refreshes what that page shows.
  return std::nullopt;
}
void Perform(TComponents& parts, const TShowPage& event) {
  TCharacterSheet& sheet = parts.app.sheet;
  if (event.page == TPage::TabInfo) SOS1Change(sheet);
  if (event.page == TPage::TabManewry) TabManewryShow(sheet);
  if (event.page == TPage::TabMagia) RecolourSpells(sheet);
  if (event.page == TPage::TabDrukowanie) parts.print.TabDrukowanieShow();
}

std::optional<TRecording> RecordingOf(const TComponents& parts, const TCheckManeuver& event) {
  const auto& records = parts.app.sheet.Maneuvers(event.list).records;
  // An item past the list's end names no maneuver, so an empty name is used instead of reading
  // beyond the records.
  return TRecording{ManeuverActionName(event.item < records.size() ? records[event.item].Name
                                                                   : std::string_view()),
                    std::nullopt};
}
void Perform(TComponents& parts, const TCheckManeuver& event) {
  ManeuverClickCheck(parts.app.sheet, event.list, event.item, event.checked);
}

std::optional<TRecording> RecordingOf(const TComponents&, const TAddPower& event) {
  return TRecording{PowerActionName(event.kind, true), std::nullopt};
}
void Perform(TComponents& parts, const TAddPower& event) {
  AddPower(parts.app.sheet, event.kind);
}

std::optional<TRecording> RecordingOf(const TComponents&, const TRemovePower& event) {
  return TRecording{PowerActionName(event.kind, false), std::nullopt};
}
void Perform(TComponents& parts, const TRemovePower& event) {
  if (event.selected) RemovePower(parts.app.sheet, event.kind, *event.selected);
}

std::optional<TRecording> RecordingOf(const TComponents&, const TChoosePrintLayout&) {
  return std::nullopt;
}
void Perform(TComponents& parts, const TChoosePrintLayout& event) {
  parts.print.PrintLayoutClick(event.layout);
}

std::optional<TRecording> RecordingOf(const TComponents&, const TDropFile&) {
  // Dropping a file is recorded as a load, as is opening a recent file below.
  return TRecording{kLoadActionName, std::nullopt};
}
void Perform(TComponents& parts, const TDropFile& event) {
  parts.files.LoadDropped(event.path);
}

std::optional<TRecording> RecordingOf(const TComponents&, const TOpenRecent&) {
  return TRecording{kLoadActionName, std::nullopt};
}
void Perform(TComponents& parts, const TOpenRecent& event) {
  parts.files.LoadRecent(event.index);
}

std::optional<TRecording> RecordingOf(const TComponents&, const TRequestHelp&) {
  return std::nullopt;
}
void Perform(TComponents& parts, const TRequestHelp& event) {
  // The control's help context number picks the topic, as laid out in the help topic table.
  parts.shell.HelpRequested(event.contextNumber);
}

// A reload it may offer is a load like any other.
std::optional<TRecording> RecordingOf(const TComponents&, const TWindowActivated&) {
  return TRecording{kLoadActionName, std::nullopt};
}
void Perform(TComponents& parts, const TWindowActivated&) {
  parts.files.WindowActivated();
}

}  // namespace

void RunWindowEvent(TComponents& parts, const TWindowEvent& event) {
  // The generic lambda is instantiated for each alternative, so overload resolution picks that
  // event's RecordingOf and Perform.
  std::visit(
      [&parts](const auto& alternative) {
        parts.app.Dispatch(RecordingOf(parts, alternative), [&] { Perform(parts, alternative); });
      },
      event);
}

}  // namespace ostrogar
