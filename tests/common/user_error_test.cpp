/*
 * Tests how file and line errors become the Polish messages the user sees, and how
 * QuotedForMessage makes any text printable and short. FileErrorReason gives the reason alone.
 * FileErrorMessage wraps it as „path”: reason, ending with a full stop, or gives only the
 * capitalised reason when the error has no path, as for a stream. TFileError is built either from
 * an errno value or through NotRegular and TooLarge, and it keeps the kind, size and limit for
 * callers to read. TLineError adds the line number after the file name.
 */
#include "common/user_error.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "common/path_text.h"

namespace otv {
namespace {

TEST(FileErrorMessage, SaysWhatHappenedToWhichFile) {
  const std::string file = "/dane/żółw.otv";
  // The path is built from UTF-8 text so that the expected messages can be compared as UTF-8
  // strings.
  const std::filesystem::path path = PathFromUtf8(file);
  // Errors with no reason of their own, such as EIO and EXDEV, are named by their number. A size
  // over the limit is shown in MB with one decimal, rounded up: 67108865 bytes is 64.000001 MB and
  // shows as 64,1, never 64; 3000000000 bytes is 2861.02 MB and shows as 2861,1.
  const struct {
    TFileError error;
    const char* reason;
  } cases[] = {
      {TFileError(ENOENT, path), "nie ma takiego pliku ani folderu"},
      {TFileError(ENOTDIR, path), "nie ma takiego pliku ani folderu"},
      {TFileError(EACCES, path), "brak dostępu do pliku"},
      {TFileError(EPERM, path), "brak dostępu do pliku"},
      {TFileError(EROFS, path), "system plików jest tylko do odczytu"},
      {TFileError(ELOOP, path), "dowiązania symboliczne tworzą pętlę"},
      {TFileError(ENAMETOOLONG, path), "nazwa pliku jest za długa"},
      {TFileError(ENOSPC, path), "dysk jest pełny"},
#ifdef EDQUOT
      {TFileError(EDQUOT, path), "dysk jest pełny"},
#endif
      {TFileError(EWOULDBLOCK, path), "plik jest zajęty przez inny program"},
      {TFileError(EIO, path), "błąd wejścia/wyjścia nr 5"},
      {TFileError(EXDEV, path), "błąd wejścia/wyjścia nr 18"},
      {TFileError(EISDIR, path), "nie jest zwykłym plikiem, lecz folderem"},
      {TFileError::NotRegular(TFileKind::Folder, path), "nie jest zwykłym plikiem, lecz folderem"},
      {TFileError::NotRegular(TFileKind::Pipe, path),
       "nie jest zwykłym plikiem, lecz potokiem (FIFO)"},
      {TFileError::NotRegular(TFileKind::CharacterDevice, path),
       "nie jest zwykłym plikiem, lecz urządzeniem znakowym"},
      {TFileError::NotRegular(TFileKind::BlockDevice, path),
       "nie jest zwykłym plikiem, lecz urządzeniem blokowym"},
      {TFileError::NotRegular(TFileKind::Socket, path), "nie jest zwykłym plikiem, lecz gniazdem"},
      {TFileError::NotRegular(TFileKind::Other, path), "nie jest zwykłym plikiem"},
      // A size just over the limit never reads as the limit.
      {TFileError::TooLarge((64u << 20) + 1, 64u << 20, path),
       "jest za duży: 64,1 MB, a można wczytać najwyżej 64 MB"},
      {TFileError::TooLarge(3'000'000'000u, 16u << 20, path),
       "jest za duży: 2861,1 MB, a można wczytać najwyżej 16 MB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(FileErrorReason(c.error), c.reason);
    // The full message quotes the path with Polish quotation marks, then the reason, then a full
    // stop.
    EXPECT_EQ(FileErrorMessage(c.error), "Plik „" + file + "”: " + c.reason + ".");
  }
  // A stream has no file to name.
  EXPECT_EQ(FileErrorMessage(TFileError(EIO, {})), "Błąd wejścia/wyjścia nr 5.");
}

TEST(FileError, CarriesWhatHappenedAndThePath) {
  const TFileError error(EACCES, PathFromUtf8("/tmp/żółw.otv"));
  EXPECT_EQ(error.SystemError(), EACCES);
  EXPECT_EQ(Utf8FromPath(error.Path()), "/tmp/żółw.otv");
  // what() uses the system's own text for the error, not the Polish reason.
  EXPECT_STREQ(error.what(), "/tmp/żółw.otv: Permission denied");
  const TFileError pipe = TFileError::NotRegular(TFileKind::Pipe, "/tmp/rura");
  EXPECT_EQ(pipe.Kind(), TFileKind::Pipe);
  EXPECT_NE(pipe.SystemError(), ENOENT);  // a reader that takes a missing file as empty fails
  const TFileError large = TFileError::TooLarge(20, 10, "/tmp/duży");
  EXPECT_EQ(large.Size(), 20u);
  EXPECT_EQ(large.Limit(), 10u);
}

TEST(LineError, NamesTheFileWhenKnownAndTheLine) {
  // With a path the message begins „Plik „…”, wiersz N:”; with an empty path it begins „Wiersz
  // N:”.
  EXPECT_STREQ(TLineError("/dane/x.otv", 312, "'' nie jest poprawną wartością całkowitą").what(),
               "Plik „/dane/x.otv”, wiersz 312: '' nie jest poprawną wartością całkowitą");
  EXPECT_STREQ(TLineError({}, 7, "zła linia").what(), "Wiersz 7: zła linia");
}

TEST(QuotedForMessage, KeepsAtMost80CharactersAndShowsControlCharacters) {
  // The ellipsis is added only when the text was cut.
  const std::string ellipsis = "\u2026";
  // Each letter here takes two bytes, so 80 of them are 160 bytes: the limit of 80 counts
  // characters, not bytes.
  const std::string polish80 = [] {
    std::string text;
    for (int i = 0; i < 80; ++i)
      text += "ł";
    return text;
  }();
  // Control characters and DEL come out as their visible symbols instead of the raw bytes, and
  // each byte that does not belong to a valid UTF-8 character becomes its own U+FFFD; a three-byte
  // overlong form therefore gives three.
  const struct {
    const char* name;
    std::string text;
    std::string quoted;
  } cases[] = {
      {"plain", "abc", "abc"},
      {"empty", "", ""},
      {"80 characters", std::string(80, 'a'), std::string(80, 'a')},
      {"81 characters", std::string(81, 'a'), std::string(80, 'a') + ellipsis},
      {"80 two-byte letters are 80 characters", polish80, polish80},
      {"81 two-byte letters", polish80 + "ł", polish80 + ellipsis},
      {"NUL does not cut the text", std::string("a\0b", 3), "a\u2400b"},
      {"tab and line ends", "1\t2\r\n", "1\u24092\u240d\u240a"},
      {"DEL", "x\x7f", "x\u2421"},
      {"a byte that is no UTF-8",
       "a\xff"
       "b",
       "a\uFFFDb"},
      {"a cut-off sequence", "a\xc5", "a\uFFFD"},
      {"a lone continuation byte", "\x80z", "\uFFFDz"},
      {"an overlong form", "\xc0\xaf", "\uFFFD\uFFFD"},
      {"an overlong three-byte form", "\xe0\x80\xaf", "\uFFFD\uFFFD\uFFFD"},
      {"a surrogate", "\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"a four-byte character", "\xf0\x9f\x99\x82", "\xf0\x9f\x99\x82"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QuotedForMessage(c.text), c.quoted);
  }
}

TEST(QuotedForMessage, AHugeTextIsCutShort) {
  // A 50-million-byte input still yields only the first 80 characters and the ellipsis.
  const std::string huge(50'000'000, '7');
  EXPECT_EQ(QuotedForMessage(huge), std::string(80, '7') + "\u2026");
}

}  // namespace
}  // namespace otv
