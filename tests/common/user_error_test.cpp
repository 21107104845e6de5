#include "common/user_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace otv {
namespace {

TEST(FileErrorText, MapsSystemErrorsToEachProgramsTexts) {
  const struct {
    int systemError;
    const char* generator;
    const char* editor;
  } cases[] = {
      {ENOENT, "Plik nie odnaleziony", "nie ma takiego pliku ani folderu"},
      {ENOTDIR, "Plik nie odnaleziony", "nie ma takiego pliku ani folderu"},
      {EACCES, "Brak dostępu do pliku", "brak dostępu do pliku"},
      {EPERM, "Brak dostępu do pliku", "brak dostępu do pliku"},
      {EROFS, "Brak dostępu do pliku", "brak dostępu do pliku"},
      {EISDIR, "Brak dostępu do pliku", "brak dostępu do pliku"},
      {ENOSPC, "Dysk pełny", "dysk jest pełny"},
      {EDQUOT, "Dysk pełny", "dysk jest pełny"},
      {EIO, "Błąd We/Wy 5", "błąd wejścia/wyjścia nr 5"},
      {EXDEV, "Błąd We/Wy 18", "błąd wejścia/wyjścia nr 18"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.systemError);
    EXPECT_EQ(FileErrorText(c.systemError, kGeneratorFileErrors), c.generator);
    EXPECT_EQ(FileErrorText(c.systemError, kEditorFileErrors), c.editor);
  }
}

TEST(FileError, CarriesTheNumberAndThePath) {
  const TFileError error(EACCES, "/tmp/żółw.otv");
  EXPECT_EQ(error.SystemError(), EACCES);
  EXPECT_EQ(error.Path(), "/tmp/żółw.otv");
  EXPECT_STREQ(error.what(), "File access denied: /tmp/żółw.otv");
}

TEST(QuotedForMessage, KeepsAtMost80CharactersAndShowsControlCharacters) {
  const std::string ellipsis = "\u2026";
  const std::string polish80 = [] {
    std::string text;
    for (int i = 0; i < 80; ++i)
      text += "ł";
    return text;
  }();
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
  const std::string huge(50'000'000, '7');
  EXPECT_EQ(QuotedForMessage(huge), std::string(80, '7') + "\u2026");
}

}  // namespace
}  // namespace otv
