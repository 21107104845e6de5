/*
 * FailureText turns a captured exception into a message, using kTexts for out-of-memory and for
 * failures that carry no text. TErrorBoundary runs a handler, stops it at the first throw and
 * passes the message once to its callback. The same boundary keeps running later handlers.
 */
#include "common/error_boundary.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/path_text.h"

namespace otv {
namespace {

// The first text answers std::bad_alloc; the second answers a thrown value that is not an
// exception, such as an int.
constexpr TFailureTexts kTexts = {"Brak pamięci.", "Nieznany błąd."};

// The value is really thrown and caught, so FailureText receives the same dynamic type a failing
// handler would produce.
template <typename Failure>
std::exception_ptr Thrown(Failure failure) {
  try {
    throw failure;
  } catch (...) {
    return std::current_exception();
  }
}

TEST(FailureText, WordsEachFailureInTheProgramsTexts) {
  // A folder of 106 bytes; the expected text keeps it whole, so long paths are not shortened.
  const std::string kLongFolder = "/dane/" + std::string(100, 'f');
  const struct {
    const char* name;
    std::exception_ptr failure;
    std::string text;
  } cases[] = {
      {"file error with its file", Thrown(TFileError(ENOENT, PathFromUtf8("/dane/żółw.otv"))),
       "Plik „/dane/żółw.otv”: nie ma takiego pliku ani folderu."},
      // However long, the path stays whole; its odd bytes are shown, not passed on.
      {"a long path with odd bytes",
       Thrown(TFileError(EACCES, PathFromUtf8(kLongFolder + "/a\nb\xFF.otv"))),
       "Plik „" + kLongFolder + "/a\u240Ab\uFFFD.otv”: brak dostępu do pliku."},
      {"file error without a path", Thrown(TFileError(EIO, "")), "Błąd wejścia/wyjścia nr 5."},
      {"user error", Thrown(TUserError("'abc' nie jest poprawną wartością całkowitą")),
       "'abc' nie jest poprawną wartością całkowitą"},
      {"line error", Thrown(TLineError("/x.otv", 3, "zła")), "Plik „/x.otv”, wiersz 3: zła"},
      {"any standard failure", Thrown(std::runtime_error("zepsute")), "zepsute"},
      {"out of memory", Thrown(std::bad_alloc()), "Brak pamięci."},
      {"a failure without text", Thrown(42), "Nieznany błąd."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FailureText(c.failure, kTexts), c.text);
  }
}

TEST(ErrorBoundary, StopsTheHandlerAtTheFailureAndReportsOnce) {
  std::vector<std::string> reports;
  const TErrorBoundary boundary(kTexts, [&](const std::string& text) { reports.push_back(text); });
  std::vector<int> steps;
  boundary.Run([&] { steps.push_back(1); });
  EXPECT_TRUE(reports.empty());

  // The throw ends the handler before 3 is pushed, and Run returns normally so the next call still
  // runs.
  boundary.Run([&] {
    steps.push_back(2);
    throw TUserError("nie");
    steps.push_back(3);
  });
  boundary.Run([&] { throw std::bad_alloc(); });
  EXPECT_EQ(steps, (std::vector<int>{1, 2}));
  // Exactly one report per failure, in order, and none for the handler that succeeded.
  EXPECT_EQ(reports, (std::vector<std::string>{"nie", "Brak pamięci."}));
}

}  // namespace
}  // namespace otv
