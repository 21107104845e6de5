#pragma once

#include <string>

namespace ostrogar {

// One piece of text in the forms a paste may ask for.
struct TClipboardContent {
  std::string plainText;  // UTF-8, lines ended by LF
  std::string html;       // UTF-8
  std::string rtf;        // ASCII
};

class IClipboard {
 public:
  virtual ~IClipboard() = default;
  virtual void Put(const TClipboardContent& content) = 0;
};

}  // namespace ostrogar
