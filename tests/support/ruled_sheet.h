#pragma once

#include <string>

#include "generator/model/character_sheet.h"
#include "generator/rules/creation.h"
#include "generator/rules/standard_rules.h"

namespace ostrogar::testing {

// A sheet with the game's rules attached, as the main window has it after its creation step.
class TRuledSheet : public TCharacterSheet {
 public:
  TRuledSheet() {
    AttachRules(StandardRules());
    ComputeCreationState(*this);
  }

  // Steps a trait by the user's arrows, `times` times, then releases the mouse button.
  void Click(TTraitId id, TStepDirection step, int times = 1) {
    for (int i = 0; i < times; ++i)
      StepTrait(id, step);
    ReleaseSpinner(id);
  }

  bool Red(TTextField field) const { return TextState(field).red; }
};

// The short names the rules' tests write their tables of cases with, and the sheet they use.
namespace rule_tests {
using T = TTraitId;
using F = TTextField;
using D = TStepDirection;
using testing::TRuledSheet;
}  // namespace rule_tests

}  // namespace ostrogar::testing
