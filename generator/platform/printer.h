#pragma once

#include <string>

#include "generator/platform/styled_text.h"

namespace ostrogar {

// The desktop's printing: the print dialog, then the formatted text as one print job over the
// printable area of as many pages as it needs. False when the user cancelled the dialog;
// throws otv::TUserError when the job fails.
class IPrinter {
 public:
  virtual ~IPrinter() = default;
  virtual bool Print(const TStyledText& text, const std::string& jobTitle) = 0;
};

}  // namespace ostrogar
