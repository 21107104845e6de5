#pragma once

#include <string_view>

// The headings and the footnote that the text layouts and the designed sheet share; the names of
// the fields under them are in the field catalogue.
namespace ostrogar {

inline constexpr std::string_view kCharacterHeading = "Postać";
inline constexpr std::string_view kAttributesHeading = "Cechy";
inline constexpr std::string_view kSkillsHeading = "Umiejętności";
inline constexpr std::string_view kBodyAttributesHeading = "Cechy Ciała";
inline constexpr std::string_view kMindAttributesHeading = "Cechy Ducha";
inline constexpr std::string_view kInnateFootnote = "* Umiejętności otrzymane dzięki rasie";

}  // namespace ostrogar
