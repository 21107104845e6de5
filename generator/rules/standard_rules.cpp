/*
 * Builds the table of callbacks the sheet runs, once, on the first call to StandardRules: change
 * rules per trait, release rules per rated value, and change events for text fields and sliders.
 * Traits use Position less one as their slot; fields and sliders use IndexOf.
 */
#include "generator/rules/standard_rules.h"

#include "generator/rules/attribute_rules.h"
#include "generator/rules/derived.h"
#include "generator/rules/personality.h"
#include "generator/rules/skill_rule.h"

namespace ostrogar {
namespace {

using T = TTraitId;

std::size_t Slot(TTraitId id) {
  return static_cast<std::size_t>(Position(id) - 1);
}

void AttachChangeRules(TSheetRules& rules) {
  rules.change[Slot(T::SPunkty)] = SPunktyChangingEx;
  rules.change[Slot(T::Kondycja)] = SKondycjaChangingEx;
  rules.change[Slot(T::Poruszanie)] = SPoruszanieChangingEx;
  rules.change[Slot(T::Sila)] = SSilaChangingEx;
  rules.change[Slot(T::Zmysly)] = SZmyslyChangingEx;
  rules.change[Slot(T::Zrecznosc)] = SZrecznoscChangingEx;
  rules.change[Slot(T::Oglada)] = SOgladaChangingEx;
  rules.change[Slot(T::Zwinnosc)] = SZwinnoscChangingEx;
  rules.change[Slot(T::Intelekt)] = SIntelektChangingEx;
  rules.change[Slot(T::Wola)] = SWolaChangingEx;
  // Every skill shares one rule, which takes the skill as an argument.
  for (TTraitId skill : Skills())
    rules.change[Slot(skill)] = SPlywanieChangingEx;
}

void AttachReleaseRules(TSheetRules& rules) {
  // Each rated value gets whatever ReleaseRuleOf returns for it.
  for (TTraitId id : RatedValues())
    rules.release[Slot(id)] = ReleaseRuleOf(id);
}

void AttachFieldEvents(TSheetRules& rules) {
  rules.textChanged[IndexOf(TTextField::EPozostalo)] = EPozostaloChange;
  rules.textChanged[IndexOf(TTextField::EUmiejetnosci)] = EUmiejetnosciChange;
  // The count of skills still to learn shares the handler of the skill points.
  rules.textChanged[IndexOf(TTextField::EIloscU)] = EUmiejetnosciChange;
  rules.textChanged[IndexOf(TTextField::FMod)] = FModChange;
  rules.textChanged[IndexOf(TTextField::MMod)] = MModChange;
  rules.sliderChanged[IndexOf(TSliderField::SOS1)] = SOS1Change;
  // SOS2Change is SOS1Change, so moving either slider re-derives all three values from both
  // positions.
  rules.sliderChanged[IndexOf(TSliderField::SOS2)] = SOS2Change;
}

// Each step fills its own tables, so their order does not change the result.
TSheetRules BuildRules() {
  TSheetRules rules;
  AttachChangeRules(rules);
  AttachReleaseRules(rules);
  AttachFieldEvents(rules);
  return rules;
}

}  // namespace

const TSheetRules& StandardRules() {
  // C++ initializes a function-local static exactly once, even if first calls overlap.
  static const TSheetRules rules = BuildRules();
  return rules;
}

}  // namespace ostrogar
