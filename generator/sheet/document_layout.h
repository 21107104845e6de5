#pragma once

#include "generator/platform/print_document.h"
#include "generator/sheet/paper_page.h"

namespace ostrogar {

// The document on pages of the given paper.
TPaperPages LayOutDocument(const TPrintDocument& document, const ITextMeasure& measure,
                           const TPageFormat& format = {});

}  // namespace ostrogar
