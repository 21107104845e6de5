#include "editor/model/visible_text.h"

#include <array>
#include <cstdint>

#include "common/cp1250.h"
#include "common/utf8.h"

namespace otvedytor {
namespace {

constexpr char32_t kControlPictures = 0x2400;
constexpr char32_t kDeletePicture = 0x2421;
constexpr char32_t kUndefinedBase = 0xE000;
constexpr std::array<unsigned char, 5> kUndefinedBytes = {0x81, 0x83, 0x88, 0x90, 0x98};

bool IsUndefined(unsigned char byte) {
  for (const unsigned char undefined : kUndefinedBytes) {
    if (byte == undefined) return true;
  }
  return false;
}

// The stand-in of a byte, or 0 when the byte is shown as its code page character.
char32_t StandIn(unsigned char byte) {
  if (byte < 0x20) return kControlPictures + byte;
  if (byte == 0x7F) return kDeletePicture;
  if (IsUndefined(byte)) return kUndefinedBase + byte;
  return 0;
}

// The byte a stand-in represents.
std::optional<unsigned char> ByteOfStandIn(char32_t codePoint) {
  if (codePoint >= kControlPictures && codePoint < kControlPictures + 0x20)
    return static_cast<unsigned char>(codePoint - kControlPictures);
  if (codePoint == kDeletePicture) return 0x7F;
  if (codePoint >= kUndefinedBase && codePoint <= kUndefinedBase + 0xFF &&
      IsUndefined(static_cast<unsigned char>(codePoint - kUndefinedBase)))
    return static_cast<unsigned char>(codePoint - kUndefinedBase);
  return std::nullopt;
}

// What each byte shows as: its stand-in, or its code page character.
const otv::TUtf8Forms& ShownForms() {
  static const otv::TUtf8Forms forms = [] {
    otv::TUtf8Forms shown = otv::Cp1250Forms();
    for (std::size_t byte = 0; byte < shown.size(); ++byte) {
      if (const char32_t standIn = StandIn(static_cast<unsigned char>(byte)))
        shown[byte] = otv::Utf8FormOf(standIn);
    }
    return shown;
  }();
  return forms;
}

}  // namespace

// A line of millions of bytes is converted in one pass into a text of its exact length.
std::string VisibleText(std::string_view lineBytes) {
  std::string shown;
  otv::AppendForms(shown, lineBytes, ShownForms());
  return shown;
}

std::optional<std::string> LineBytesOf(std::string_view visibleText) {
  std::string bytes;
  bytes.reserve(visibleText.size());
  std::size_t pos = 0;
  while (pos < visibleText.size()) {
    const std::size_t start = pos;
    const auto codePoint = otv::DecodeUtf8(visibleText, pos);
    if (!codePoint) return std::nullopt;
    if (const auto byte = ByteOfStandIn(*codePoint)) {
      bytes += static_cast<char>(*byte);
      continue;
    }
    // A raw control character is refused: a line feed in it would split the line and move
    // every later line of the file.
    if (!MayBeShown(*codePoint)) return std::nullopt;
    const auto converted = otv::Utf8ToCp1250(visibleText.substr(start, pos - start));
    if (!converted) return std::nullopt;
    bytes += *converted;
  }
  return bytes;
}

bool MayBeShown(char32_t codePoint) {
  if (ByteOfStandIn(codePoint)) return true;
  // Control characters themselves would be invisible in the box; only their stand-ins are shown.
  const bool control = codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
  return !control && otv::FitsCp1250(codePoint);
}

}  // namespace otvedytor
