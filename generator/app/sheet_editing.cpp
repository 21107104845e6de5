#include "generator/app/sheet_editing.h"

#include <utility>

#include "generator/app/action_names.h"
#include "generator/powers/maneuver_tab.h"
#include "generator/rules/personality.h"
#include "generator/rules/profession.h"

namespace ostrogar {
namespace {

template <typename Enum>
int Index(Enum field) {
  return static_cast<int>(IndexOf(field));
}

TActionRun RunOf(TTraitId trait) {
  return {TActionRun::TKind::Trait, Position(trait)};
}

bool IsPowerPicker(TTextField field) {
  return field == TTextField::LCzary || field == TTextField::Lmodlitwa ||
         field == TTextField::Lznak;
}

}  // namespace

std::string TSheetEditing::ManeuverName(TManeuverListId list, std::size_t item) const {
  const auto& records = app_.sheet.Maneuvers(list).records;
  return item < records.size() ? records[item].Name : std::string();
}

// The steps of one trait, and the releases that follow them, are one action until the player
// turns to something else.
void TSheetEditing::StepTrait(TTraitId id, TStepDirection step) {
  app_.Act(
      StepActionName(id), [&] { app_.sheet.StepTrait(id, step); }, RunOf(id));
}

void TSheetEditing::ReleaseSpinner(TTraitId spinner) {
  app_.Act(
      StepActionName(spinner), [&] { app_.sheet.ReleaseSpinner(spinner); }, RunOf(spinner));
}

// A key has no release of its own: the step is followed at once by the release of the trait's
// spinner, so the derived values never show the numbers from before the step.
void TSheetEditing::StepByKey(TTraitId id, TStepDirection step) {
  app_.Act(
      StepActionName(id),
      [&] {
        app_.sheet.StepTrait(id, step);
        app_.sheet.ReleaseSpinner(id);
      },
      RunOf(id));
}

// The texts of the power pickers are a choice about to be made, not a part of the character:
// they are kept out of the history.
void TSheetEditing::EditText(TTextField field, std::string_view text) {
  auto edit = [&] { app_.sheet.SetText(field, text); };
  if (IsPowerPicker(field)) {
    app_.boundary.Run(edit);
    return;
  }
  app_.Act(TextActionName(field), edit, TActionRun{TActionRun::TKind::Text, Index(field)});
}

void TSheetEditing::EditSlotName(TTraitId slot, std::string_view name) {
  app_.Act(
      SlotNameActionName(slot), [&] { app_.sheet.SetSlotName(slot, name); },
      TActionRun{TActionRun::TKind::SlotName, Position(slot)});
}

void TSheetEditing::EditLines(TLinesField field, std::vector<std::string> lines) {
  app_.Act(
      LinesActionName(field), [&] { app_.sheet.SetLines(field, std::move(lines)); },
      TActionRun{TActionRun::TKind::Lines, Index(field)});
}

void TSheetEditing::CProfesjaClick(bool checked) {
  app_.Act(CheckActionName(TCheckField::CProfesja), [&] {
    app_.sheet.SetChecked(TCheckField::CProfesja, checked);
    ostrogar::CProfesjaClick(app_.sheet);
  });
}

void TSheetEditing::CDolaczClick(bool checked) {
  app_.Act(CheckActionName(TCheckField::CDolacz),
           [&] { app_.sheet.SetChecked(TCheckField::CDolacz, checked); });
}

void TSheetEditing::MoveSlider(TSliderField slider, int position) {
  app_.Act(
      SliderActionName(slider), [&] { app_.sheet.SetSliderPosition(slider, position); },
      TActionRun{TActionRun::TKind::Slider, Index(slider)});
}

void TSheetEditing::PageShown(TPage page) {
  app_.boundary.Run([&] {
    if (page == TPage::TabInfo) SOS1Change(app_.sheet);
    if (page == TPage::TabManewry) TabManewryShow(app_.sheet);
    if (page == TPage::TabMagia) RecolourSpells(app_.sheet);
  });
}

void TSheetEditing::ManeuverClickCheck(TManeuverListId list, std::size_t item, bool checked) {
  app_.Act(ManeuverActionName(ManeuverName(list, item)),
           [&] { ostrogar::ManeuverClickCheck(app_.sheet, list, item, checked); });
}

void TSheetEditing::AddPower(TPowerKind kind) {
  app_.Act(PowerActionName(kind, true), [&] { ostrogar::AddPower(app_.sheet, kind); });
}

void TSheetEditing::RemovePower(TPowerKind kind, std::optional<std::size_t> selected) {
  app_.Act(PowerActionName(kind, false), [&] {
    if (selected) ostrogar::RemovePower(app_.sheet, kind, *selected);
  });
}

void TSheetEditing::ZCClick(bool checked) {
  app_.Act(CheckActionName(TCheckField::ZC), [&] {
    app_.sheet.SetChecked(TCheckField::ZC, checked);
    RecolourSpells(app_.sheet);
  });
}

}  // namespace ostrogar
