// What only Windows does to files: handles that do not share, the read-only attribute, names
// in UTF-16 and paths beyond the old 260-character limit.
#include "common/windows_api.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "common/atomic_file.h"
#include "common/file_system.h"
#include "common/leftover_files.h"
#include "common/outside_file.h"
#include "common/user_error.h"
#include "tests/support/temporary_folder.h"

namespace otv {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// Another program's handle of the file, sharing only what `share` says, as long as it lives.
class TOtherProgram {
 public:
  TOtherProgram(const fs::path& path, DWORD share)
      : handle_(::CreateFileW(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~TOtherProgram() {
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
  }
  bool Holds() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

int ErrorOf(void (*write)(const fs::path&, std::string_view), const fs::path& path) {
  try {
    write(path, "nowa\r\n");
  } catch (const TFileError& error) {
    return error.SystemError();
  }
  return 0;
}

TEST(Win32Files, AFileAnotherProgramHoldsIsLeftWholeAndTheSaveSaysItIsBusy) {
  TTemporaryFolder folder;
  const fs::path target = folder / "postać.otv";
  WriteBytes(target, "stara\r\n");
  {
    const TOtherProgram editor(target, FILE_SHARE_READ);  // shares reading only
    ASSERT_TRUE(editor.Holds());
    EXPECT_EQ(ErrorOf(WriteFileAtomically, target), EWOULDBLOCK);
    EXPECT_EQ(FileErrorReason(TFileError(EWOULDBLOCK, target)),
              "plik jest zajęty przez inny program");
  }
  EXPECT_EQ(ReadBytes(target), "stara\r\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"postać.otv"});
  {
    const TOtherProgram locker(target, 0);  // shares nothing
    ASSERT_TRUE(locker.Holds());
    try {
      ReadWholeFile(target, kDocumentFileLimit);
      ADD_FAILURE() << "read";
    } catch (const TFileError& error) {
      EXPECT_EQ(error.SystemError(), EWOULDBLOCK);
    }
  }
  {
    // Even a program that shares everything holds the file against being replaced.
    const TOtherProgram reader(target, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    EXPECT_EQ(ErrorOf(WriteFileAtomically, target), EWOULDBLOCK);
  }
  WriteFileAtomically(target, "nowa\r\n");
  EXPECT_EQ(ReadBytes(target), "nowa\r\n");
}

TEST(Win32Files, AReadOnlyFileIsNotReplacedAndIsSeenAsReadOnly) {
  TTemporaryFolder folder;
  const fs::path target = folder / "tylko do odczytu.otv";
  WriteBytes(target, "stara\r\n");
  ASSERT_TRUE(::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY));
  TFileStatus status;
  ASSERT_TRUE(Files().StatusAt(TFolder(), target, true, status));
  EXPECT_TRUE(status.readOnly);
  EXPECT_EQ(ErrorOf(WriteFileAtomically, target), EACCES);
  EXPECT_EQ(ErrorOf(AppendToFile, target), EACCES);
  EXPECT_EQ(FileErrorReason(TFileError::ReadOnly(target)), "plik jest tylko do odczytu");
  EXPECT_EQ(ReadBytes(target), "stara\r\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"tylko do odczytu.otv"});
  ::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The names reach the system as UTF-16, never through the ANSI code page.
TEST(Win32Files, PolishLettersStayInTheNamesTheSystemSees) {
  TTemporaryFolder folder;
  const fs::path target = folder.Path() / L"Postacie ŁÓDŹ" / L"Zażółć gęślą jaźń.otv";
  fs::create_directory(target.parent_path());
  WriteFileAtomically(target, "a\r\n");
  AppendToFile(target, "b\r\n");
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileW(target.c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  ::FindClose(search);
  EXPECT_EQ(std::wstring(found.cFileName), L"Zażółć gęślą jaźń.otv");
  EXPECT_EQ(ReadWholeFile(target, 100), "a\r\nb\r\n");
}

// Folders nested past 260 characters, made with the system's long form.
TEST(Win32Files, APathLongerThan260CharactersIsWrittenReadAndSwept) {
  TTemporaryFolder folder;
  fs::path deep = folder.Path();
  std::wstring longForm = LR"(\\?\)" + fs::absolute(deep).wstring();
  for (int level = 0; level < 8; ++level) {
    const std::wstring name = L"folder-o-bardzo-długiej-nazwie-" + std::to_wstring(level);
    deep /= name;
    longForm += L"\\" + name;
    ASSERT_TRUE(::CreateDirectoryW(longForm.c_str(), nullptr)) << level;
  }
  const fs::path target = deep / L"postać.otv";
  ASSERT_GT(target.native().size(), 300u);
  WriteFileAtomically(target, "pierwsza\r\n");
  WriteFileAtomically(target, "druga\r\n");
  AppendToFile(target, "trzecia\r\n");
  EXPECT_EQ(ReadWholeFile(target, 100), "druga\r\ntrzecia\r\n");
  const TFolder opened = TFolder::Open(deep);
  ASSERT_TRUE(opened.IsOpen());
  EXPECT_EQ(Files().Names(opened), std::vector<fs::path>{L"postać.otv"});
  RemoveLeftovers(opened);
  EXPECT_EQ(Files().Names(opened), std::vector<fs::path>{L"postać.otv"});
  // The scratch folder's own removal cannot reach so deep; the long form can.
  EXPECT_EQ(Files().Remove(opened, L"postać.otv"), 0);
  for (int level = 0; level < 8; ++level) {
    ::RemoveDirectoryW(longForm.c_str());
    longForm.resize(longForm.rfind(L'\\'));
  }
}

}  // namespace
}  // namespace otv
