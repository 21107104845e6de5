#pragma once

#include <string_view>
#include <vector>

#include "generator/sheet/paper_page.h"
#include "generator/sheet/sheet_description.h"

namespace ostrogar {

// The designed sheet on pages: its framed boxes in rows, side by side where they are narrow,
// each list flowing in as many columns as its box holds. Every text is broken into lines within
// its place. A box that does not fit the rest of a page goes on to the next; a box too long for
// the rest of a page is cut between two of its lines and goes on, on as many pages as it needs,
// under its heading marked "(ciąg dalszy)". Every page ends in the footer with the character's
// name and "Strona N z M".
TPaperPages LayOutSheet(const TSheetDescription& description, const ITextMeasure& measure,
                        const TPageFormat& format = {});

// The character's own texts the sheet shows, in the order the laid-out texts number them from
// 1: the name, then section by section the values and the rows of the table.
std::vector<std::string_view> SheetContent(const TSheetDescription& description);

}  // namespace ostrogar
