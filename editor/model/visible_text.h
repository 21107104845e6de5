#pragma once

#include <optional>
#include <string>
#include <string_view>

// How a line of the file is shown in the edit box. The bytes go through code page 1250, and the
// bytes a one-line edit would not show are given visible stand-ins of their own: the control
// bytes 0x00 to 0x1F become the symbols U+2400 to U+241F ("␀" ...), 0x7F becomes "␡", and the
// five bytes the code page leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) become the private
// characters U+E081 ... U+E098, drawn as boxes. None of the stand-ins belongs to the code page,
// so the way back is unambiguous and every line survives being shown and taken back unchanged.
namespace otvedytor {

// UTF-8 text for the edit box.
std::string VisibleText(std::string_view lineBytes);

// The bytes of a shown text; empty when it holds a character the code page cannot hold, a
// control character itself rather than its stand-in, or is not valid UTF-8.
std::optional<std::string> LineBytesOf(std::string_view visibleText);

// Whether one character may stand in a shown text.
bool MayBeShown(char32_t codePoint);

}  // namespace otvedytor
