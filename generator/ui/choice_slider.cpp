/*
 * Positions run from 0 to positions − 1, a page step moves one choice, and the callback supplies
 * the spoken text.
 */
#include "generator/ui/choice_slider.h"

#include <utility>

#include "generator/ui/value_accessible.h"

namespace ostrogar {

TChoiceSlider::TChoiceSlider(int positions, TSpoken spoken)
    : QScrollBar(Qt::Vertical), spoken_(std::move(spoken)) {
  InstallValueAccessibility();
  setRange(0, positions - 1);
  setPageStep(1);
}

}  // namespace ostrogar
