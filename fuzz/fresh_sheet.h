#pragma once

#include "generator/model/character_sheet.h"
#include "generator/rules/creation.h"
#include "generator/rules/standard_rules.h"

namespace ostrogar {

// A sheet as the main window has it after its creation step, with a few maneuvers to tick.
class TFreshSheet : public TCharacterSheet {
 public:
  TFreshSheet() {
    AttachRules(StandardRules());
    ComputeCreationState(*this);
    using L = TManeuverListId;
    SetManeuverCatalogue(L::LMan_ww, {{"Podcięcie", 3, 2}, {"Chwyt", 1, 1}});
    SetManeuverCatalogue(L::LMan_wb, {{"Finta", 2, 1}});
    SetManeuverCatalogue(L::LMan_wr, {{"Rzut z obrotu", 1, 1}});
  }
};

}  // namespace ostrogar
