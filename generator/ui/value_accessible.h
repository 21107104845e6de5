#pragma once

// What a screen reader sees of the value boxes of rated values and of the choice sliders: value
// controls with their value, least, most and step, whose value it can also set; a box is a spin
// box, and a slider speaks its choice.
namespace ostrogar {

// Makes Qt's accessibility ask here for those controls; once is enough, more does no harm.
void InstallValueAccessibility();

}  // namespace ostrogar
