#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/app/app_context.h"
#include "generator/powers/power_lists.h"

namespace ostrogar {

// The controls that edit the character: spinners, texts, check boxes, sliders, the maneuver
// lists and the power lists, and the pages whose showing runs a rule.
class TSheetEditing {
 public:
  explicit TSheetEditing(TAppContext& app) : app_(app) {}

  void StepTrait(TTraitId id, TStepDirection step);
  void ReleaseSpinner(TTraitId spinner);
  void StepByKey(TTraitId id, TStepDirection step);  // an arrow key in the trait's value box
  void EditText(TTextField field, std::string_view text);
  void EditSlotName(TTraitId slot, std::string_view name);
  void EditLines(TLinesField field, std::vector<std::string> lines);
  void CProfesjaClick(bool checked);  // a click, and the focus leaving the box
  void CDolaczClick(bool checked);
  void MoveSlider(TSliderField slider, int position);
  void PageShown(TPage page);
  void ManeuverClickCheck(TManeuverListId list, std::size_t item, bool checked);
  void AddPower(TPowerKind kind);  // the "+" button, or Enter in the picker
  void RemovePower(TPowerKind kind, std::optional<std::size_t> selected);  // "-", or Delete
  void ZCClick(bool checked);

 private:
  std::string ManeuverName(TManeuverListId list, std::size_t item) const;

  TAppContext& app_;
};

}  // namespace ostrogar
