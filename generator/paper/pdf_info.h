#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrogar {

// The PDF with a subject entry in its document information, the cross-reference table moved to
// match. Nothing when the file is not laid out as this program's PDF writer lays it out (one
// information dictionary, a classic cross-reference table).
std::optional<std::string> WithPdfSubject(std::string_view pdf, std::string_view subject);

}  // namespace ostrogar
