#include "generator/paper/pdf_info.h"

#include <QString>
#include <charconv>
#include <cstdio>

namespace ostrogar {
namespace {

constexpr std::string_view kStartXref = "startxref\n";
constexpr std::size_t kXrefEntryLength = 20;  // "0000000015 00000 n \n"

std::optional<std::size_t> NumberAt(std::string_view text, std::size_t at, std::size_t* end) {
  std::size_t value = 0;
  const char* first = text.data() + at;
  const auto [last, error] = std::from_chars(first, text.data() + text.size(), value);
  if (error != std::errc() || last == first) return std::nullopt;
  if (end) *end = static_cast<std::size_t>(last - text.data());
  return value;
}

// A PDF text string: UTF-16 with its byte order mark, in hexadecimal.
std::string PdfTextString(std::string_view utf8) {
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  std::string hex = "<FEFF";
  char unit[5];
  for (const QChar c : text) {
    std::snprintf(unit, sizeof unit, "%04X", static_cast<unsigned>(c.unicode()));
    hex += unit;
  }
  return hex + ">";
}

}  // namespace

std::optional<std::string> WithPdfInfo(std::string_view pdf,
                                       std::initializer_list<TPdfInfoEntry> added) {
  // The table: where startxref says, "xref", one subsection from object 0, fixed-length entries.
  const std::size_t startMark = pdf.rfind(kStartXref);
  if (startMark == std::string_view::npos) return std::nullopt;
  std::size_t afterStart = 0;
  const auto xref = NumberAt(pdf, startMark + kStartXref.size(), &afterStart);
  if (!xref || *xref >= startMark || pdf.substr(*xref, 7) != "xref\n0 ") return std::nullopt;
  std::size_t afterCount = 0;
  const auto count = NumberAt(pdf, *xref + 7, &afterCount);
  if (!count || *count < 2 || afterCount >= pdf.size() || pdf[afterCount] != '\n')
    return std::nullopt;
  const std::size_t entries = afterCount + 1;
  if (entries + *count * kXrefEntryLength > startMark) return std::nullopt;

  // The information dictionary is object 1, as the trailer says.
  const std::size_t trailer = pdf.find("trailer", entries + *count * kXrefEntryLength);
  if (trailer == std::string_view::npos || pdf.find("/Info 1 0 R", trailer) > startMark)
    return std::nullopt;
  const auto info = NumberAt(pdf, entries + kXrefEntryLength, nullptr);
  constexpr std::string_view kInfoStart = "1 0 obj\n<<\n";
  if (!info || pdf.substr(*info, kInfoStart.size()) != kInfoStart) return std::nullopt;
  const std::size_t insertAt = *info + kInfoStart.size();
  std::string entry;
  for (const TPdfInfoEntry& one : added)
    entry.append("/").append(one.key).append(" ").append(PdfTextString(one.value)).append("\n");

  std::string result(pdf.substr(0, insertAt));
  result += entry;
  result += pdf.substr(insertAt, entries - insertAt);
  char offset[11];
  for (std::size_t i = 0; i < *count; ++i) {
    std::string_view line = pdf.substr(entries + i * kXrefEntryLength, kXrefEntryLength);
    const auto old = NumberAt(line, 0, nullptr);
    if (!old || line[10] != ' ' || line.substr(18) != " \n") return std::nullopt;
    std::string moved(line);
    if (line[17] == 'n' && *old >= insertAt) {
      std::snprintf(offset, sizeof offset, "%010zu", *old + entry.size());
      moved.replace(0, 10, offset);
    }
    result += moved;
  }
  const std::size_t tableEnd = entries + *count * kXrefEntryLength;
  result += pdf.substr(tableEnd, startMark + kStartXref.size() - tableEnd);
  result += std::to_string(*xref + entry.size());
  result += pdf.substr(afterStart);
  return result;
}

}  // namespace ostrogar
