/*
 * Builds the texts of failures shown to the user. TLineError puts its message together from the
 * path, line, field and reason. TFileError's factories set the kind, limit and flags, while what()
 * keeps a short English form made by EnglishText. FileErrorReason picks a Polish reason in a fixed
 * order: size limit, kind, read-only, foreign link, folder, then the errno. FileErrorMessage adds
 * the path to that reason. Visible renders outside text with control characters as visible
 * symbols, malformed bytes as U+FFFD and an optional cut after a count of characters.
 */
#include "common/user_error.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <utility>

#include "common/path_text.h"
#include "common/utf8.h"

namespace otv {
namespace {

// Counted in characters (whole UTF-8 sequences or single malformed bytes), not in bytes.
constexpr std::size_t kQuotedCharacters = 80;

std::string EnglishText(int systemError, TFileKind kind, std::uintmax_t limit,
                        const std::filesystem::path& path) {
  std::string text = Utf8FromPath(path) + ": ";
  // Same order as FileErrorReason: a nonzero limit marks a file that was too large, whatever its
  // errno.
  if (limit != 0) return text + "file too large";
  if (kind != TFileKind::Regular) return text + "not a regular file";
  return text + std::generic_category().message(systemError);
}

// A size in megabytes (2^20 bytes) with one decimal, rounded up so that a file just over a
// limit never reads as the limit itself: "64,1 MB", "16 MB".
std::string Megabytes(std::uintmax_t bytes) {
  constexpr std::uintmax_t kMegabyte = std::uintmax_t{1} << 20;
  // Whole megabytes times ten, plus the remainder in tenths rounded up. For 64 MiB + 100000 bytes:
  // 64*10 = 640, then (1000000 + 1048575) / 1048576 = 1, so 641 and "64,1 MB". For exactly 16 MiB
  // the remainder adds 0, so "16 MB". The remainder is below 2^20, so multiplying it by ten cannot
  // overflow.
  const std::uintmax_t tenths =
      bytes / kMegabyte * 10 + (bytes % kMegabyte * 10 + kMegabyte - 1) / kMegabyte;
  std::string text = std::to_string(tenths / 10);
  // A zero tenth is left out rather than written as ",0".
  if (tenths % 10 != 0) {
    text += ',';  // piece by piece: GCC 12 warns falsely about "," + std::string
    text += static_cast<char>('0' + tenths % 10);
  }
  return text + " MB";
}

// Regular and Other fall to the default, the bare phrase with no kind named.
std::string NotRegularText(TFileKind kind) {
  constexpr std::string_view kNotRegular = "nie jest zwykłym plikiem";
  switch (kind) {
    case TFileKind::Folder:
      return std::string(kNotRegular) + ", lecz folderem";
    case TFileKind::Pipe:
      return std::string(kNotRegular) + ", lecz potokiem (FIFO)";
    case TFileKind::CharacterDevice:
      return std::string(kNotRegular) + ", lecz urządzeniem znakowym";
    case TFileKind::BlockDevice:
      return std::string(kNotRegular) + ", lecz urządzeniem blokowym";
    case TFileKind::Socket:
      return std::string(kNotRegular) + ", lecz gniazdem";
    case TFileKind::Link:
      return std::string(kNotRegular) + ", lecz dowiązaniem symbolicznym";
    default:
      return std::string(kNotRegular);
  }
}

// Control characters become the symbols of the Unicode block "Control Pictures".
void AppendVisible(std::string& out, std::string_view character) {
  // Visible only passes pieces of length 1 or more, so front() always has a byte.
  const auto byte = static_cast<unsigned char>(character.front());
  if (character.size() == 1 && byte < 0x20) {
    // Each C0 control becomes its picture, e.g. a tab 0x09 becomes U+2409.
    AppendUtf8(out, char32_t{0x2400} + byte);
  } else if (character.size() == 1 && byte == 0x7F) {
    out += "\u2421";
  } else {
    out += character;
  }
}

// With limit npos the count can never reach it, so the whole text is kept.
std::string Visible(std::string_view text, std::size_t limit) {
  std::string out;
  std::size_t characters = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Tested before decoding, so the ellipsis appears only when text remains. A text of exactly 80
    // characters comes out whole, with no "…".
    if (characters == limit) return out + "\u2026";
    const std::size_t length = Utf8Length(text, pos);
    // A malformed byte is replaced and counted as one character, and the walk goes on at the very
    // next byte.
    if (length == 0) {
      out += "\uFFFD";
      ++pos;
    } else {
      AppendVisible(out, text.substr(pos, length));
      pos += length;
    }
    ++characters;
  }
  return out;
}

}  // namespace

// The base message is made before path_ takes the moved path, because base classes are built
// before members. Examples: "Wiersz 12: …" without a path, and "Plik „x.otv”, wiersz 12
// (Kondycja.Max): …" with one.
TLineError::TLineError(std::filesystem::path path, std::size_t line, std::string reason,
                       std::string_view field)
    : TUserError((path.empty() ? std::string("Wiersz ")
                               : "Plik \u201e" + PathForMessage(path) + "\u201d, wiersz ") +
                 std::to_string(line) +
                 (field.empty() ? std::string() : " (" + std::string(field) + ")") + ": " +
                 reason),
      path_(std::move(path)),
      line_(line),
      reason_(std::move(reason)) {}

// EISDIR turns into the Folder kind, so the reason names a folder instead of the errno text.
TFileError::TFileError(int systemError, std::filesystem::path path)
    : TFileError(systemError, systemError == EISDIR ? TFileKind::Folder : TFileKind::Regular, 0, 0,
                 std::move(path)) {}

TFileError TFileError::NotRegular(TFileKind kind, std::filesystem::path path) {
  return TFileError(kind == TFileKind::Folder ? EISDIR : 0, kind, 0, 0, std::move(path));
}

TFileError TFileError::TooLarge(std::uintmax_t size, std::uintmax_t limit,
                                std::filesystem::path path) {
  // The limit must be nonzero for the size text to appear. With 0 the EFBIG number falls through
  // to the generic I/O text.
  return TFileError(EFBIG, TFileKind::Regular, size, limit, std::move(path));
}

TFileError TFileError::ReadOnly(std::filesystem::path path) {
  // EACCES gives what() a permission form, and the flag picks the read-only reason before the
  // errno switch is reached.
  TFileError error(EACCES, TFileKind::Regular, 0, 0, std::move(path));
  error.readOnly_ = true;
  return error;
}

TFileError TFileError::InFolder(int systemError, std::filesystem::path path) {
  // Built through the public constructor, so an EISDIR number still sets the Folder kind, which
  // FileErrorReason tests before the folder flag.
  TFileError error(systemError, std::move(path));
  error.inFolder_ = true;
  return error;
}

TFileError TFileError::ForeignLink(std::filesystem::path path) {
  TFileError error(EACCES, std::move(path));
  error.foreignLink_ = true;
  return error;
}

// what() is fixed here, once. The three flags start false and only the factories set them.
TFileError::TFileError(int systemError, TFileKind kind, std::uintmax_t size, std::uintmax_t limit,
                       std::filesystem::path path)
    : std::runtime_error(EnglishText(systemError, kind, limit, path)),
      systemError_(systemError),
      kind_(kind),
      size_(size),
      limit_(limit),
      path_(std::move(path)) {}

// The first test that matches decides the reason, so an error carrying several marks shows only
// one of them.
std::string FileErrorReason(const TFileError& error) {
  if (error.Limit() != 0) {
    return "jest za duży: " + Megabytes(error.Size()) + ", a można wczytać najwyżej " +
           Megabytes(error.Limit());
  }
  if (error.Kind() != TFileKind::Regular) return NotRegularText(error.Kind());
  if (error.IsReadOnlyFile()) return "plik jest tylko do odczytu";
  if (error.IsForeignLink()) {
    return "to dowiązanie symboliczne innego użytkownika w folderze wspólnym dla wszystkich; "
           "nic nie zostanie przez nie zapisane";
  }
  if (error.IsInFolder()) {
    // Only missing and access errors are reworded for the folder; any other number falls through
    // to the general switch.
    switch (error.SystemError()) {
      case ENOENT:
      case ENOTDIR:
        return "folder, w którym ma się znaleźć, nie istnieje";
      case EACCES:
      case EPERM:
        return "brak prawa do zapisu w folderze, w którym ma się znaleźć";
      default:
        break;
    }
  }
  switch (error.SystemError()) {
    case ENOENT:
    case ENOTDIR:
      return "nie ma takiego pliku ani folderu";
    case EACCES:
    case EPERM:
      return "brak dostępu do pliku";
    case EROFS:
      return "system plików jest tylko do odczytu";
    case ELOOP:
      return "dowiązania symboliczne tworzą pętlę";
    case ENAMETOOLONG:
      return "nazwa pliku jest za długa";
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return "dysk jest pełny";
    case EWOULDBLOCK:
      return "plik jest zajęty przez inny program";
    default:
      // Any unlisted number is shown raw, e.g. "błąd wejścia/wyjścia nr 5".
      return "błąd wejścia/wyjścia nr " + std::to_string(error.SystemError());
  }
}

std::string FileErrorMessage(const TFileError& error) {
  std::string reason = FileErrorReason(error);
  if (error.Path().empty()) {
    // Every reason starts with a plain letter.
    reason.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(reason.front())));
    return reason + ".";
  }
  // Example: "Plik „/x/y.otv”: brak dostępu do pliku."
  return "Plik \u201e" + PathForMessage(error.Path()) + "\u201d: " + reason + ".";
}

std::string QuotedForMessage(std::string_view text) {
  return Visible(text, kQuotedCharacters);
}

std::string PathForMessage(const std::filesystem::path& path) {
  // The path is converted to UTF-8 first, then shown whole with no cut.
  return VisibleText(Utf8FromPath(path));
}

std::string VisibleText(std::string_view text) {
  return Visible(text, std::string::npos);
}

}  // namespace otv
