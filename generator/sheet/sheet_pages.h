#pragma once

#include "generator/sheet/paper_page.h"
#include "generator/sheet/sheet_description.h"

namespace ostrogar {

inline constexpr std::size_t kMostSheetPages = 2;

// The designed sheet on pages: its framed boxes in rows, side by side where they are narrow,
// each list flowing in as many columns as its box holds. A box that does not fit the rest of a
// page goes on to the next; a long list is cut between its rows and continues there. Whatever
// does not fit on two pages is left out and named in the overflow. Every page ends in the
// footer with the character's name and its number.
TPaperPages LayOutSheet(const TSheetDescription& description, const ITextMeasure& measure,
                        const TPageFormat& format = {});

}  // namespace ostrogar
