#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "generator/app/print_commands.h"
#include "generator/model/character_sheet.h"
#include "generator/powers/power_lists.h"

// The events of the window's controls that carry a value: a step of a spinner, a text typed, a
// check box clicked, a page shown... The window hands each to the core as one of these, and the
// core runs it, like a command, through the one place that catches failures and records the
// player's actions.
namespace ostrogar {

struct TStepTrait {
  TTraitId trait;
  TStepDirection step;
};
struct TReleaseSpinner {
  TTraitId spinner;
};
// An arrow key in a trait's value box: a step and its release at once.
struct TStepByKey {
  TTraitId trait;
  TStepDirection step;
};
struct TEditText {
  TTextField field;
  std::string text;
};
struct TEditSlotName {
  TTraitId slot;
  std::string name;
};
struct TEditLines {
  TLinesField field;
  otv::TPackedLines lines;
};
// The focus left a text box: the next edit of it is a new action.
struct TEditingLeft {};
// `CProfesja` (a click, and the focus leaving it), `CDolacz` and `ZC`.
struct TClickCheck {
  TCheckField field;
  bool checked;
};
struct TMoveSlider {
  TSliderField slider;
  int position;
};
struct TShowPage {
  TPage page;
};
struct TCheckManeuver {
  TManeuverListId list;
  std::size_t item;
  bool checked;
};
// The "+" button of a power list, or Enter in its picker.
struct TAddPower {
  TPowerKind kind;
};
// The "-" button of a power list, or Delete in it.
struct TRemovePower {
  TPowerKind kind;
  std::optional<std::size_t> selected;
};
// `RBPod`, `RBKar` or `RBGraf` chosen.
struct TChoosePrintLayout {
  TPrintLayout layout;
};
struct TDropFile {
  std::filesystem::path path;
};
// An entry of "Ostatnio otwierane", counted from the newest.
struct TOpenRecent {
  std::size_t index;
};
// F1 over a control with this help context number.
struct TRequestHelp {
  int contextNumber;
};
// The window became the active one again (the player came back from another program).
struct TWindowActivated {};

using TWindowEvent =
    std::variant<TStepTrait, TReleaseSpinner, TStepByKey, TEditText, TEditSlotName, TEditLines,
                 TEditingLeft, TClickCheck, TMoveSlider, TShowPage, TCheckManeuver, TAddPower,
                 TRemovePower, TChoosePrintLayout, TDropFile, TOpenRecent, TRequestHelp,
                 TWindowActivated>;

}  // namespace ostrogar
