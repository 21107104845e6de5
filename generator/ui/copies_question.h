#pragma once

#include <string>
#include <vector>

#include "generator/platform/messages.h"

class QWidget;

namespace ostrogar {

// The question about the characters left behind by programs that were killed: the heading, then
// one row for each copy with its description and its answer ("Przywróć", "Odrzuć", "Później").
// The first copy is set to "Przywróć" and the others to "Później"; closing the dialog keeps
// every copy for later.
std::vector<TCopyAnswer> AskAboutCopiesInDialog(QWidget* parent, const std::string& heading,
                                                const std::vector<std::string>& copies);

}  // namespace ostrogar
