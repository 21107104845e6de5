/*
 * Rebuilds the sheet after the race dialog in three stages. BlankReset empties it to level-1
 * attributes and zero skills with a 35-point budget. ApplyRaceTemplate then overwrites floors,
 * caps, slot texts and pools from the race. RecomputeAfterReset shows the counters and derived
 * values, clears the profession, and reveals the LPunc and Lplus fields only for a race marked
 * czlowiek. When the dialog's choice has no template, the choice itself is rewritten to the blank
 * entry.
 */
#include "generator/rules/character_reset.h"

#include "generator/powers/power_lists.h"
#include "generator/rules/creation.h"
#include "generator/rules/profession.h"

namespace ostrogar {
namespace {

using T = TTraitId;
using F = TTextField;

// The order in which the slot name edits are emptied.
constexpr TTraitId kSlotClearOrder[] = {
    T::Wystepy1, T::Wystepy2,   T::Wystepy3,   T::Wystepy4,   T::Wiedza1,
    T::Wiedza2,  T::Wiedza3,    T::Wiedza4,    T::Wlasna1,    T::Wlasna2,
    T::wlasna3,  T::Wlasna4,    T::Sztuka1,    T::Sztuka2,    T::Sztuka3,
    T::Sztuka4,  T::Rzemioslo1, T::Rzemioslo2, T::Rzemioslo3, T::Rzemioslo4,
};

constexpr std::int32_t kBlankBudget = 35;
// The budget less the nine level-1 attribute minima: 35 − 9 = 26, the same figure
// ComputeCreationState derives from the minima.
constexpr std::int32_t kBlankPozostalePunkty = kBlankBudget - 9;

void ClearManeuvers(TCharacterSheet& sheet) {
  sheet.SetText(F::EMan1, "0");
  sheet.SetText(F::Eman2, "0");
  for (int i = 0; i < kManeuverListCount; ++i) {
    const auto list = static_cast<TManeuverListId>(i);
    // Works on a copy of the items and writes it back whole, clearing both the check mark and the
    // checked flag of each item.
    std::vector<TManeuverItem> items = sheet.Maneuvers(list).items.Elements();
    for (TManeuverItem& item : items) {
      item.checkMark = false;
      item.Checked = false;
    }
    sheet.SetManeuverItems(list, std::move(items));
  }
}

void ClearNotesAndPowers(TCharacterSheet& sheet) {
  sheet.SetText(F::EPrzeznaczenie, "");
  for (TPowerKind kind : {TPowerKind::Spells, TPowerKind::Signs, TPowerKind::Prayers}) {
    sheet.SetLines(PowerList(kind).known, {});
  }
  sheet.SetLines(TLinesField::MinfoP, {});
  for (auto memo : {TLinesField::MWypos, TLinesField::MBron, TLinesField::MZbroja}) {
    // The equipment memos are left holding the single line "Brak", not emptied like the notes and
    // the power lists.
    sheet.SetLines(memo, {"Brak"});
  }
}

}  // namespace

void ResetWhatOlderFilesDoNotHold(TCharacterSheet& sheet) {
  ClearManeuvers(sheet);
  ClearNotesAndPowers(sheet);
  sheet.SetTraitValue(T::SManewry, 0);
  sheet.SetLines(TLinesField::MInfo, {});
  sheet.SetChecked(TCheckField::CDolacz, false);
  for (TTraitId id : Skills())
    sheet.SetNieWrodzona(id, 0);
}

void BlankReset(TCharacterSheet& sheet, bool allowAbove4) {
  sheet.ShowPage(TPage::TabUmiej1);
  for (TTraitId id : Traits())
    sheet.SetTraitMin(id, IsAttribute(id) ? 1 : 0);
  // Before the values are set: the skill rule reads the not-innate flags.
  ResetWhatOlderFilesDoNotHold(sheet);
  for (TTraitId id : Traits())
    sheet.SetTraitMax(id, allowAbove4 ? 9 : 4);
  for (TTraitId id : Traits())
    sheet.SetTraitValue(id, IsAttribute(id) ? 1 : 0);
  for (TTraitId slot : kSlotClearOrder)
    sheet.SetSlotName(slot, "");
  sheet.pools.driada_dod_punkty = 0;
  // ApplyRaceTemplate does not touch PunktyWatrosc2, so after a race it still holds 35, while
  // PozostalePunkty comes from the template.
  sheet.SetTraitValue(T::SPunkty, kBlankBudget);
  sheet.pools.PunktyWatrosc2 = kBlankBudget;
  sheet.pools.PozostalePunkty = kBlankPozostalePunkty;
  sheet.pools.czlowiek = false;
  sheet.pools.punc_poz = 0;
  sheet.SetVisible(F::LPunc, false);
  sheet.SetVisible(F::Lplus, false);
}

void ApplyRaceTemplate(TCharacterSheet& sheet, const TRaceTemplate& race) {
  for (const auto& floors : {race.attributeFloors, race.skillFloors}) {
    for (const auto& [trait, level] : floors) {
      // Each floor raises the minimum and sets the value to it, attribute floors before skill
      // floors; caps apply to attributes only.
      sheet.SetTraitMin(trait, level);
      sheet.SetTraitValue(trait, level);
    }
  }
  for (const auto& [trait, level] : race.attributeCaps)
    sheet.SetTraitMax(trait, level);
  for (const auto& [slot, text] : race.slotTexts)
    sheet.SetSlotName(slot, text);
  sheet.pools.PozostalePunkty = race.PozostalePunkty;
  sheet.pools.czlowiek = race.czlowiek;
  sheet.pools.punc_poz = race.punc_poz;
  sheet.pools.driada_dod_punkty = race.driada_dod_punkty;
}

void RecomputeAfterReset(TCharacterSheet& sheet, std::string_view raceText) {
  sheet.SetText(F::ERasa, raceText);
  ShowCountersAndDerived(sheet);
  sheet.SetNumber(F::LPunc, sheet.pools.punc_poz);
  ClearProfession(sheet);
  if (sheet.pools.czlowiek) {
    sheet.SetVisible(F::LPunc, true);
    sheet.SetVisible(F::Lplus, true);
  }
}

void ResetCharacter(TCharacterSheet& sheet, TRaceDialogState& choice) {
  BlankReset(sheet, choice.CZezwalaj);
  // An index without a template leaves the blank sheet as it stands and points the dialog back at
  // the blank entry.
  if (const auto race = RaceTemplate(choice.itemIndex)) {
    ApplyRaceTemplate(sheet, *race);
  } else {
    choice.itemIndex = kBlankRaceIndex;
    choice.text = RaceEntry(kBlankRaceIndex);
  }
  RecomputeAfterReset(sheet, choice.text);
}

}  // namespace ostrogar
