#include "generator/app/sheet_editing.h"

#include <utility>

#include "generator/powers/maneuver_tab.h"
#include "generator/rules/personality.h"
#include "generator/rules/profession.h"

namespace ostrogar {

void TSheetEditing::StepTrait(TTraitId id, TStepDirection step) {
  app_.boundary.Run([&] { app_.sheet.StepTrait(id, step); });
}

void TSheetEditing::ReleaseSpinner(TTraitId spinner) {
  app_.boundary.Run([&] { app_.sheet.ReleaseSpinner(spinner); });
}

void TSheetEditing::EditText(TTextField field, std::string_view text) {
  app_.boundary.Run([&] { app_.sheet.SetText(field, text); });
}

void TSheetEditing::EditSlotName(TTraitId slot, std::string_view name) {
  app_.boundary.Run([&] { app_.sheet.SetSlotName(slot, name); });
}

void TSheetEditing::EditLines(TLinesField field, std::vector<std::string> lines) {
  app_.boundary.Run([&] { app_.sheet.SetLines(field, std::move(lines)); });
}

void TSheetEditing::CProfesjaClick(bool checked) {
  app_.boundary.Run([&] {
    app_.sheet.SetChecked(TCheckField::CProfesja, checked);
    ostrogar::CProfesjaClick(app_.sheet);
  });
}

void TSheetEditing::CDolaczClick(bool checked) {
  app_.boundary.Run([&] { app_.sheet.SetChecked(TCheckField::CDolacz, checked); });
}

void TSheetEditing::MoveSlider(TSliderField slider, int position) {
  app_.boundary.Run([&] { app_.sheet.SetSliderPosition(slider, position); });
}

void TSheetEditing::PageShown(TPage page) {
  app_.boundary.Run([&] {
    if (page == TPage::TabInfo) SOS1Change(app_.sheet);
    if (page == TPage::TabManewry) TabManewryShow(app_.sheet);
    if (page == TPage::TabMagia) RecolourSpells(app_.sheet);
  });
}

void TSheetEditing::ManeuverClickCheck(TManeuverListId list, std::size_t item, bool checked) {
  app_.boundary.Run([&] { ostrogar::ManeuverClickCheck(app_.sheet, list, item, checked); });
}

void TSheetEditing::AddPower(TPowerKind kind) {
  app_.boundary.Run([&] { ostrogar::AddPower(app_.sheet, kind); });
}

void TSheetEditing::RemovePower(TPowerKind kind, std::optional<std::size_t> selected) {
  app_.boundary.Run([&] {
    if (selected) ostrogar::RemovePower(app_.sheet, kind, *selected);
  });
}

void TSheetEditing::ZCClick(bool checked) {
  app_.boundary.Run([&] {
    app_.sheet.SetChecked(TCheckField::ZC, checked);
    RecolourSpells(app_.sheet);
  });
}

}  // namespace ostrogar
