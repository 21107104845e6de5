#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// The failures a handler reports to the user, and the texts of failed file operations.
namespace otv {

// A failure a handler reports to the user; its text is the message shown.
class TUserError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A line of a file that does not hold what its place asks for. The text names the file, when
// it is known, the line and, when the line has one, the name of its field: "Plik „x.otv”,
// wiersz 185 (Kondycja.Max): <reason>".
class TLineError : public TUserError {
 public:
  TLineError(std::filesystem::path path, std::size_t line, std::string reason,
             std::string_view field = {});
  const std::filesystem::path& Path() const { return path_; }
  std::size_t Line() const { return line_; }
  const std::string& Reason() const { return reason_; }

 private:
  std::filesystem::path path_;
  std::size_t line_;
  std::string reason_;
};

// What a path turned out to be where a regular file was expected.
enum class TFileKind { Regular, Folder, Pipe, CharacterDevice, BlockDevice, Socket, Link, Other };

// A file operation that failed: with a system error number (errno), or because the file was
// not a regular file, or larger than a reader takes. FileErrorMessage words it for the user;
// what() is a plain English form for logs and tools.
class TFileError : public std::runtime_error {
 public:
  TFileError(int systemError, std::filesystem::path path);
  // Not a regular file. A folder carries EISDIR as its number, the others none.
  static TFileError NotRegular(TFileKind kind, std::filesystem::path path);
  // `size` bytes where a reader takes at most `limit`.
  static TFileError TooLarge(std::uintmax_t size, std::uintmax_t limit, std::filesystem::path path);
  // A file that forbids writing itself (its permissions, or its read-only attribute): it is not
  // replaced even where its folder would allow it. Carries EACCES.
  static TFileError ReadOnly(std::filesystem::path path);
  // A write that failed at the folder the file is to be in (missing, or not to be written),
  // not at the file itself.
  static TFileError InFolder(int systemError, std::filesystem::path path);
  // A link another user put in a folder shared by everyone, which no writer follows; `path` is
  // the link's.
  static TFileError ForeignLink(std::filesystem::path path);

  int SystemError() const { return systemError_; }
  const std::filesystem::path& Path() const { return path_; }
  TFileKind Kind() const { return kind_; }  // Regular unless the file was refused for its kind
  std::uintmax_t Size() const { return size_; }
  std::uintmax_t Limit() const { return limit_; }  // 0 unless the file was too large
  bool IsReadOnlyFile() const { return readOnly_; }
  bool IsInFolder() const { return inFolder_; }
  bool IsForeignLink() const { return foreignLink_; }

 private:
  TFileError(int systemError, TFileKind kind, std::uintmax_t size, std::uintmax_t limit,
             std::filesystem::path path);

  int systemError_;
  TFileKind kind_;
  std::uintmax_t size_;
  std::uintmax_t limit_;
  bool readOnly_ = false;
  bool inFolder_ = false;
  bool foreignLink_ = false;
  std::filesystem::path path_;
};

// Why a file operation failed, in lower case, to go on a sentence: "brak dostępu do pliku".
std::string FileErrorReason(const TFileError& error);

// The message the user sees: "Plik „/x/y.otv”: <reason>." Without a path (a stream failed),
// the reason alone as a sentence.
std::string FileErrorMessage(const TFileError& error);

// A piece of outside text as a message may quote it: at most 80 characters (then "…"), with
// control characters (NUL, tabs, line ends ...) shown as visible symbols. Bytes that are not
// valid UTF-8 are shown as U+FFFD.
std::string QuotedForMessage(std::string_view text);

// A path as a message names it: whole, with control characters and bytes that are not valid
// UTF-8 shown as QuotedForMessage shows them.
std::string PathForMessage(const std::filesystem::path& path);

// Outside text bound for a terminal, whole, shown as QuotedForMessage shows it: no byte of it
// can move the cursor, recolour the screen or ring the bell.
std::string VisibleText(std::string_view text);

}  // namespace otv
