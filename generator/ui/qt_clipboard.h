#pragma once

#include "generator/platform/clipboard.h"

namespace ostrogar {

// The desktop's clipboard: plain text, HTML and RTF at once, so a word processor keeps the
// look and a plain editor gets the text.
class TQtClipboard final : public IClipboard {
 public:
  void Put(const TClipboardContent& content) override;
};

}  // namespace ostrogar
