/*
 * Builds the Polish names under which the player's actions appear in the undo history, each a
 * fixed prefix joined to a label from the trait table or the field catalogue.
 */
#include "generator/app/action_names.h"

#include "generator/model/field_catalogue.h"
#include "generator/model/trait_table.h"

namespace ostrogar {
namespace {

// A field the player does not change directly has no step name of its own.
template <typename Field>
std::string EditName(Field field) {
  // undoStep comes from the field's catalogue row; an empty one falls back to "pole", so such a
  // field appears as "Edycja: pole".
  const std::string_view step = RowOf(field).undoStep;
  return "Edycja: " + std::string(step.empty() ? "pole" : step);
}

}  // namespace

std::string StepActionName(TTraitId trait) {
  return "Krok: " + std::string(TraitInfo(trait).label);
}

std::string SlotNameActionName(TTraitId slot) {
  return "Nazwa: " + std::string(TraitInfo(slot).label);
}

std::string TextActionName(TTextField field) {
  return EditName(field);
}

std::string LinesActionName(TLinesField field) {
  return EditName(field);
}

std::string CheckActionName(TCheckField field) {
  // Check boxes and sliders use the step name bare, with no "Edycja: " prefix and no fallback for
  // an empty one.
  return std::string(RowOf(field).undoStep);
}

std::string SliderActionName(TSliderField slider) {
  return std::string(RowOf(slider).undoStep);
}

std::string ManeuverActionName(std::string_view maneuver) {
  return "Manewr: " + std::string(maneuver);
}

std::string PowerActionName(TPowerKind kind, bool added) {
  const char* verb = added ? "Dodaj " : "Usuń ";
  switch (kind) {
    case TPowerKind::Spells:
      return verb + std::string("czar");
    case TPowerKind::Prayers:
      return verb + std::string("modlitwę");
    case TPowerKind::Signs:
      return verb + std::string("znak");
  }
  // Reached only for a value outside the three listed kinds; the name is then the verb alone,
  // trailing space included.
  return verb;
}

}  // namespace ostrogar
