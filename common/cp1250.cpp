#include "common/cp1250.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/utf8.h"

namespace otv {
namespace {

// Code points of the bytes 0x80 to 0xFF; the bytes below 0x80 are ASCII.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  //
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  //
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  //
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  //
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  //
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  //
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  //
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  //
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  //
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  //
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  //
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  //
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  //
};

constexpr char32_t CodePointOfByte(unsigned char byte) {
  return byte < 0x80 ? char32_t{byte} : char32_t{kHighHalf[byte - 0x80u]};
}

constexpr TUtf8Forms kUtf8FormOfByte = [] {
  TUtf8Forms forms{};
  for (std::size_t byte = 0; byte < forms.size(); ++byte)
    forms[byte] = Utf8FormOf(CodePointOfByte(static_cast<unsigned char>(byte)));
  return forms;
}();

// The way back. Every code point of the upper half lies below U+0800 or in the punctuation block
// U+2000 to U+213F; 0 marks a code point the code page does not hold (U+0000 is ASCII).
constexpr char32_t kPunctuationFirst = 0x2000;
constexpr std::size_t kPunctuationCount = 0x140;

template <std::size_t Count>
constexpr std::array<unsigned char, Count> BytesOfCodePoints(char32_t first) {
  std::array<unsigned char, Count> bytes{};
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    const char32_t cp = kHighHalf[i];
    if (cp >= first && cp - first < Count) bytes[cp - first] = static_cast<unsigned char>(0x80 + i);
  }
  return bytes;
}

constexpr auto kByteOfLowCodePoint = BytesOfCodePoints<0x800>(0);
constexpr auto kByteOfPunctuation = BytesOfCodePoints<kPunctuationCount>(kPunctuationFirst);

static_assert([] {
  for (const char32_t cp : kHighHalf)
    if (cp >= 0x800 && (cp < kPunctuationFirst || cp - kPunctuationFirst >= kPunctuationCount))
      return false;
  return true;
}());

std::optional<unsigned char> ByteOfCodePoint(char32_t codePoint) {
  unsigned char byte = 0;
  if (codePoint < 0x80) return static_cast<unsigned char>(codePoint);
  if (codePoint < kByteOfLowCodePoint.size()) {
    byte = kByteOfLowCodePoint[codePoint];
  } else if (codePoint >= kPunctuationFirst && codePoint - kPunctuationFirst < kPunctuationCount) {
    byte = kByteOfPunctuation[codePoint - kPunctuationFirst];
  }
  if (byte == 0) return std::nullopt;
  return byte;
}

}  // namespace

const TUtf8Forms& Cp1250Forms() {
  return kUtf8FormOfByte;
}

namespace {

// A form is stored as its three bytes and its length, four bytes in all: a short text is written
// in one pass, each form stored whole into room for the longest forms (its length byte is
// overwritten by the next form), and the room left over is then given back.
static_assert(sizeof(TUtf8Form) == 4 && offsetof(TUtf8Form, length) == 3);
constexpr std::size_t kLongestForm = 3;
constexpr std::size_t kShortText = 4096;  // bytes: a long text takes no more than its own length

void AppendShortForms(std::string& out, std::string_view bytes, const TUtf8Forms& forms) {
  const std::size_t start = out.size();
  out.resize(start + kLongestForm * bytes.size() + 1);
  char* next = out.data() + start;
  for (const char c : bytes) {
    const TUtf8Form& form = forms[static_cast<unsigned char>(c)];
    std::memcpy(next, &form, sizeof form);
    next += form.length;
  }
  out.resize(static_cast<std::size_t>(next - out.data()));
}

void AppendLongForms(std::string& out, std::string_view bytes, const TUtf8Forms& forms) {
  std::size_t length = 0;
  for (const char c : bytes)
    length += forms[static_cast<unsigned char>(c)].length;
  const std::size_t start = out.size();
  out.resize(start + length);
  char* next = out.data() + start;
  for (const char c : bytes) {
    const TUtf8Form& form = forms[static_cast<unsigned char>(c)];
    next[0] = form.bytes[0];
    if (form.length > 1) {
      next[1] = form.bytes[1];
      if (form.length > 2) next[2] = form.bytes[2];
    }
    next += form.length;
  }
}

}  // namespace

void AppendForms(std::string& out, std::string_view bytes, const TUtf8Forms& forms) {
  if (bytes.size() <= kShortText)
    AppendShortForms(out, bytes, forms);
  else
    AppendLongForms(out, bytes, forms);
}

namespace {

// Bytes below 0x80 are their own UTF-8 form: eight of them in a row are copied at once. A
// catalogue of millions of names, most of their letters plain, goes through here.
constexpr std::uint64_t kHighBits = 0x8080808080808080U;
static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");

void AppendShortAsUtf8(std::string& out, std::string_view bytes) {
  std::array<char, kLongestForm * kShortText + 8> room;  // never filled in advance
  char* next = room.data();
  std::size_t at = 0;
  // Eight bytes at a time: the plain ones before the first other byte go at once, that one
  // through its form.
  while (bytes.size() - at >= sizeof(std::uint64_t)) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, bytes.data() + at, sizeof eight);
    std::memcpy(next, &eight, sizeof eight);
    const std::uint64_t high = eight & kHighBits;
    if (high == 0) {
      next += sizeof eight;
      at += sizeof eight;
      continue;
    }
    const auto plain = static_cast<std::size_t>(std::countr_zero(high) / 8);
    next += plain;
    at += plain;
    const TUtf8Form& form = kUtf8FormOfByte[static_cast<unsigned char>(bytes[at++])];
    std::memcpy(next, &form, sizeof form);
    next += form.length;
  }
  while (at < bytes.size()) {
    const TUtf8Form& form = kUtf8FormOfByte[static_cast<unsigned char>(bytes[at++])];
    std::memcpy(next, &form, sizeof form);
    next += form.length;
  }
  out.append(room.data(), static_cast<std::size_t>(next - room.data()));
}

}  // namespace

void AppendAsUtf8(std::string& out, std::string_view bytes) {
  if (bytes.size() <= kShortText)
    AppendShortAsUtf8(out, bytes);
  else
    AppendLongForms(out, bytes, kUtf8FormOfByte);
}

std::string Cp1250ToUtf8(std::string_view bytes) {
  std::string out;
  AppendAsUtf8(out, bytes);
  return out;
}

// Walks the text once; `emit` takes each byte of the code page form. False at the first
// malformed sequence or character the code page cannot hold.
template <typename TEmit>
bool EachCp1250Byte(std::string_view utf8, TEmit&& emit) {
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
      emit(utf8[pos++]);
      continue;
    }
    const auto cp = DecodeUtf8(utf8, pos);
    const auto byte = cp ? ByteOfCodePoint(*cp) : std::nullopt;
    if (!byte) return false;
    emit(static_cast<char>(*byte));
  }
  return true;
}

bool AppendAsCp1250(std::string& out, std::string_view utf8) {
  const std::size_t oldSize = out.size();
  if (EachCp1250Byte(utf8, [&out](char byte) { out += byte; })) return true;
  out.resize(oldSize);
  return false;
}

// A code page form is never longer than the UTF-8 text: room for it is taken once.
std::optional<std::string> Utf8ToCp1250(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  if (!AppendAsCp1250(out, utf8)) return std::nullopt;
  return out;
}

bool FitsCp1250(std::string_view utf8) {
  return EachCp1250Byte(utf8, [](char) {});
}

bool FitsCp1250(char32_t codePoint) {
  return ByteOfCodePoint(codePoint).has_value();
}

bool IsValidUtf8(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (!DecodeUtf8(text, pos)) return false;
  }
  return true;
}

}  // namespace otv

namespace otv {
namespace {

char32_t LowerCaseLetter(char32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 0x20;
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;
  // Latin Extended-A pairs an upper-case letter with the next code point; the pairs start on an
  // even code point except in the two runs U+0139-U+0148 and U+0179-U+017E.
  const bool oddRun = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
  const bool evenRun = (cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177);
  if ((oddRun && cp % 2 == 1) || (evenRun && cp % 2 == 0)) return cp + 1;
  return cp;
}

}  // namespace

std::string LowerCaseLetters(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t start = pos;
    const auto cp = DecodeUtf8(utf8, pos);
    if (!cp) {  // malformed bytes are kept as they are
      out += utf8[start];
      pos = start + 1;
      continue;
    }
    AppendUtf8(out, LowerCaseLetter(*cp));
  }
  return out;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return LowerCaseLetters(a) == LowerCaseLetters(b);
}

std::size_t LastCharacterLength(std::string_view utf8) {
  std::size_t length = 0;
  while (length < utf8.size()) {
    ++length;
    const auto byte = static_cast<unsigned char>(utf8[utf8.size() - length]);
    if ((byte & 0xC0) != 0x80) break;
  }
  return length;
}

}  // namespace otv
