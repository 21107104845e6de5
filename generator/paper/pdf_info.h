#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace ostrogar {

struct TPdfInfoEntry {
  std::string_view key;  // "Author"
  std::string_view value;
};

// The PDF with the entries added to its document information, the cross-reference table moved
// to match. Nothing when the file is not laid out as this program's PDF writer lays it out (one
// information dictionary, a classic cross-reference table).
std::optional<std::string> WithPdfInfo(std::string_view pdf,
                                       std::initializer_list<TPdfInfoEntry> entries);

}  // namespace ostrogar
