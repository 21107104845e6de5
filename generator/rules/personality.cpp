#include "generator/rules/personality.h"

#include <array>

namespace ostrogar {
namespace {

constexpr std::array<TTextField, 3> kValues = {TTextField::LHon, TTextField::Lreputacja,
                                               TTextField::Lprzygoda};

TTextField ValueAt(int position) {
  return kValues.at(static_cast<std::size_t>(position));
}

}  // namespace

// Moving SOS2 out of the way runs this rule again from inside; that inner run finds the sliders
// apart and the outer one ends with the same values.
void SOS1Change(TCharacterSheet& sheet) {
  using S = TSliderField;
  if (sheet.SliderPosition(S::SOS2) == sheet.SliderPosition(S::SOS1)) {
    sheet.SetSliderPosition(S::SOS2, sheet.SliderPosition(S::SOS2) + 1);
  }
  if (sheet.SliderPosition(S::SOS2) == sheet.SliderPosition(S::SOS1)) {
    sheet.SetSliderPosition(S::SOS2, sheet.SliderPosition(S::SOS2) - 1);
  }
  for (TTextField value : kValues)
    sheet.SetText(value, "2");
  sheet.SetText(ValueAt(sheet.SliderPosition(S::SOS1)), "4");
  sheet.SetText(ValueAt(sheet.SliderPosition(S::SOS2)), "3");
}

}  // namespace ostrogar
