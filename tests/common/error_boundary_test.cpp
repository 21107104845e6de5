#include "common/error_boundary.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace otv {
namespace {

constexpr TFailureTexts kNamed = {kEditorFileErrors, true, "Brak pamięci.", "Nieznany błąd."};
constexpr TFailureTexts kUnnamed = {kGeneratorFileErrors, false, "Brak pamięci.", "Nieznany błąd."};

template <typename Failure>
std::exception_ptr Thrown(Failure failure) {
  try {
    throw failure;
  } catch (...) {
    return std::current_exception();
  }
}

TEST(FailureText, WordsEachFailureInTheProgramsTexts) {
  const std::string kLongFolder = "/dane/" + std::string(100, 'f');
  const struct {
    const char* name;
    std::exception_ptr failure;
    TFailureTexts texts;
    std::string text;
  } cases[] = {
      {"file error with its file", Thrown(TFileError(ENOENT, "/dane/żółw.otv")), kNamed,
       "Plik „/dane/żółw.otv”: nie ma takiego pliku ani folderu."},
      // However long, the path stays whole; its odd bytes are shown, not passed on.
      {"a long path with odd bytes", Thrown(TFileError(EACCES, kLongFolder + "/a\nb\xFF.otv")),
       kNamed, "Plik „" + kLongFolder + "/a\u240Ab\uFFFD.otv”: brak dostępu do pliku."},
      {"file error without a path", Thrown(TFileError(EIO, "")), kNamed,
       "błąd wejścia/wyjścia nr 5"},
      {"file error, file not named", Thrown(TFileError(EACCES, "/dane/żółw.otv")), kUnnamed,
       "Brak dostępu do pliku"},
      {"user error", Thrown(TUserError("'abc' nie jest poprawną wartością całkowitą")), kUnnamed,
       "'abc' nie jest poprawną wartością całkowitą"},
      {"any standard failure", Thrown(std::runtime_error("zepsute")), kNamed, "zepsute"},
      {"out of memory", Thrown(std::bad_alloc()), kUnnamed, "Brak pamięci."},
      {"a failure without text", Thrown(42), kNamed, "Nieznany błąd."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FailureText(c.failure, c.texts), c.text);
  }
}

TEST(ErrorBoundary, StopsTheHandlerAtTheFailureAndReportsOnce) {
  std::vector<std::string> reports;
  const TErrorBoundary boundary(kUnnamed,
                                [&](const std::string& text) { reports.push_back(text); });
  std::vector<int> steps;
  boundary.Run([&] { steps.push_back(1); });
  EXPECT_TRUE(reports.empty());

  boundary.Run([&] {
    steps.push_back(2);
    throw TUserError("nie");
    steps.push_back(3);
  });
  boundary.Run([&] { throw std::bad_alloc(); });
  EXPECT_EQ(steps, (std::vector<int>{1, 2}));
  EXPECT_EQ(reports, (std::vector<std::string>{"nie", "Brak pamięci."}));
}

}  // namespace
}  // namespace otv
