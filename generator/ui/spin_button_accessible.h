#pragma once

// What a screen reader sees of a spin button: a group named after it that holds its two arrows
// as buttons it can press.
namespace ostrogar {

// Makes Qt's accessibility ask here for the spin buttons; once is enough, more does no harm.
void InstallSpinButtonAccessibility();

}  // namespace ostrogar
