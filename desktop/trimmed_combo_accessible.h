#pragma once

class QComboBox;

// A drop-down list whose entries are padded with spaces to line up on screen ("  1. Kondycja.Min")
// is read without the padding: its current entry, as Qt gives it on Linux for both the name and
// the value, and each entry of its list (which takes the trimmed text as its accessible text).
namespace otv {

// Called right after the box is made, before anything asks for its interface.
void ShowTrimmedToReaders(QComboBox* box);

}  // namespace otv
