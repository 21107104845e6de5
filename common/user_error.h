#pragma once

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

// A file operation that failed with a system error number (errno). Each program shows it with
// its own texts (FileErrorText); what() is a plain English form for logs and tools.
class TFileError : public std::runtime_error {
 public:
  TFileError(int systemError, std::filesystem::path path);
  int SystemError() const { return systemError_; }
  const std::filesystem::path& Path() const { return path_; }

 private:
  int systemError_;
  std::filesystem::path path_;
};

// How a program words the failures of its file operations. ioError holds "%d" for the number.
struct TFileErrorTexts {
  std::string_view notFound;
  std::string_view accessDenied;
  std::string_view diskFull;
  std::string_view ioError;
};

inline constexpr TFileErrorTexts kGeneratorFileErrors = {
    "Plik nie odnaleziony", "Brak dostępu do pliku", "Dysk pełny", "Błąd We/Wy %d"};
// The editor puts the file first ("Plik „x.otv”: brak dostępu do pliku."), so its texts go on
// the sentence in lower case.
inline constexpr TFileErrorTexts kEditorFileErrors = {"nie ma takiego pliku ani folderu",
                                                      "brak dostępu do pliku", "dysk jest pełny",
                                                      "błąd wejścia/wyjścia nr %d"};

// The text for a system error number: a missing file or folder, a refused access (a folder
// where a file was expected counts as that), a full disk, else the numbered input/output error.
std::string FileErrorText(int systemError, const TFileErrorTexts& texts);

// A piece of outside text as a message may quote it: at most 80 characters (then "…"), with
// control characters (NUL, tabs, line ends ...) shown as visible symbols. Bytes that are not
// valid UTF-8 are shown as U+FFFD.
std::string QuotedForMessage(std::string_view text);

// A path as a message names it: whole, with control characters and bytes that are not valid
// UTF-8 shown as QuotedForMessage shows them.
std::string PathForMessage(const std::filesystem::path& path);

}  // namespace otv
