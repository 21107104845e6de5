#pragma once

#include <string>
#include <string_view>

#include "generator/model/field_ids.h"
#include "generator/powers/power_lists.h"

// The names under which the player's actions appear in the history ("Cofnij: Krok: Kondycja").
namespace ostrogar {

inline constexpr char kRaceActionName[] = "Ustaw rasę";
inline constexpr char kRollActionName[] = "Losuj cechy";
inline constexpr char kLoadActionName[] = "Wczytaj postać";

std::string StepActionName(TTraitId trait);
std::string SlotNameActionName(TTraitId slot);
std::string TextActionName(TTextField field);
std::string LinesActionName(TLinesField field);
std::string CheckActionName(TCheckField field);
std::string SliderActionName(TSliderField slider);
std::string ManeuverActionName(std::string_view maneuver);
std::string PowerActionName(TPowerKind kind, bool added);

}  // namespace ostrogar
