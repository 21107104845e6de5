#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common/answer.h"
#include "common/file_stamp.h"
#include "common/file_system.h"
#include "tests/common/links.h"
#include "tests/support/temporary_folder.h"

// What other programs and people do to a file while one of our programs has it open, played
// against both programs' "Zapisz": each program's test supplies a TSavingProgram, and these
// functions run every case against it.
namespace otv::testing {

// One program as the player drives it.
class TSavingProgram {
 public:
  virtual ~TSavingProgram() = default;
  // Loads the file; a missing one is first made as the program itself would write it.
  virtual void Load(const std::filesystem::path& file) = 0;
  // Changes the character so that its file holds kMark once saved.
  virtual void ChangeSomething() = 0;
  virtual void Save() = 0;  // "Zapisz": in place
  virtual void WindowActivated() = 0;
  // The answer to the next warning about a file, and to the next yes-or-no question.
  virtual void AnswerFile(TFileAnswer answer) = 0;
  virtual void AnswerYesNo(bool yes) = 0;
  // Everything the program said since the last call, in order, each with its kind: "warning ",
  // "message " (a notice), "question " (yes or no), "file question " and "file question (may
  // overwrite) " (the warnings about files with their buttons).
  virtual std::vector<std::string> Said() = 0;
  virtual bool HasUnsavedChanges() = 0;
};

inline constexpr char kMark[] = "Zmieniona";
inline constexpr char kOthersBytes[] = "inny program\r\n";

inline bool HoldsMark(const std::filesystem::path& file) {
  return ReadBytes(file).find(kMark) != std::string::npos;
}

// A folder where no new file may be made: what a shared folder without the right to write
// looks like even to root, who may write everywhere.
class TFolderRefusingNewFiles : public TFileSystem {
 public:
  TFileHandle Open(const TFolder& folder, const std::filesystem::path& name,
                   TOpenFor purpose) override {
    if (purpose == TOpenFor::CreatingNew || purpose == TOpenFor::AppendingNew) {
      errno = EACCES;
      return kNoHandle;
    }
    return TFileSystem::Open(folder, name, purpose);
  }
};

inline std::string Quoted(const std::filesystem::path& file) {
  return "\u201e" + file.string() + "\u201d";
}

enum class TAfterSave { Saved, OthersKept, FolderKept, Unchanged };

struct TSharedFileCase {
  const char* what;
  std::function<void(const std::filesystem::path& file)> disturb;
  TFileAnswer answer;
  std::function<std::vector<std::string>(const std::filesystem::path& file)> said;
  TAfterSave after;
  bool stillUnsaved;
  bool folderRefusesNewFiles = false;
};

inline std::vector<TSharedFileCase> SharedFileCases() {
  namespace fs = std::filesystem;
  using S = std::vector<std::string>;
  const auto makeReadOnly = [](const fs::path& file) {
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  };
  const auto changeElsewhere = [](const fs::path& file) { WriteBytes(file, kOthersBytes); };
  const auto changedWarning = [](const fs::path& file) {
    return S{"file question (may overwrite) " + ChangedFileWarning(file)};
  };
  return {
      {"nobody touched it", [](const fs::path&) {}, TFileAnswer::Cancel,
       [](const fs::path&) { return S{}; }, TAfterSave::Saved, false},
      {"read-only file, Anuluj", makeReadOnly, TFileAnswer::Cancel,
       [](const fs::path& file) { return S{"file question " + ReadOnlyFileWarning(file)}; },
       TAfterSave::Unchanged, true},
      {"changed elsewhere, Anuluj", changeElsewhere, TFileAnswer::Cancel, changedWarning,
       TAfterSave::OthersKept, true},
      {"changed elsewhere, Nadpisz", changeElsewhere, TFileAnswer::Overwrite, changedWarning,
       TAfterSave::Saved, false},
      {"deleted", [](const fs::path& file) { fs::remove(file); }, TFileAnswer::Cancel,
       [](const fs::path& file) { return S{"message " + GoneFileNotice(file)}; },
       TAfterSave::Saved, false},
      {"replaced by a folder, Nadpisz",
       [](const fs::path& file) {
         fs::remove(file);
         fs::create_directory(file);
       },
       TFileAnswer::Overwrite,
       [](const fs::path& file) {
         return S{"file question (may overwrite) " + ChangedFileWarning(file),
                  "warning Nie zapisano. Plik " + Quoted(file) +
                      ": nie jest zwykłym plikiem, lecz folderem."};
       },
       TAfterSave::FolderKept, true},
      {"folder refuses new files", [](const fs::path&) {}, TFileAnswer::Cancel,
       [](const fs::path& file) {
         return S{"warning Nie zapisano. Plik " + Quoted(file) +
                  ": brak prawa do zapisu w folderze, w którym ma się znaleźć. Poprzednia "
                  "zawartość pliku pozostała bez zmian."};
       },
       TAfterSave::Unchanged, true, true},
  };
}

// Every case: load, change, let the world do its part, "Zapisz", answer; then the file on disk
// and the program's unsaved state are what the player was told.
inline void RunSharedFileCases(const std::function<std::unique_ptr<TSavingProgram>()>& start) {
  namespace fs = std::filesystem;
  for (const TSharedFileCase& c : SharedFileCases()) {
    SCOPED_TRACE(c.what);
    TTemporaryFolder folder;
    const fs::path file = folder.Path() / "postać.otv";
    const auto program = start();
    program->Load(file);
    const std::string loaded = ReadBytes(file);
    program->ChangeSomething();
    c.disturb(file);
    program->Said();
    program->AnswerFile(c.answer);
    {
      TFolderRefusingNewFiles refusing;
      TFileSystem plain;
      TScopedFileSystem scope(c.folderRefusesNewFiles ? refusing : plain);
      program->Save();
    }
    EXPECT_EQ(program->Said(), c.said(file));
    switch (c.after) {
      case TAfterSave::Saved:
        EXPECT_TRUE(HoldsMark(file));
        break;
      case TAfterSave::OthersKept:
        EXPECT_EQ(ReadBytes(file), kOthersBytes);
        break;
      case TAfterSave::FolderKept:
        EXPECT_TRUE(fs::is_directory(file));
        break;
      case TAfterSave::Unchanged:
        EXPECT_EQ(ReadBytes(file), loaded);
        break;
    }
    EXPECT_EQ(program->HasUnsavedChanges(), c.stillUnsaved);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1)
        << "nothing left beside the file";
  }
}

// A file opened through a linked folder and `..` is saved where the system found it.
inline void RunLinkedFolderCase(const std::function<std::unique_ptr<TSavingProgram>()>& start) {
  namespace fs = std::filesystem;
  TTemporaryFolder folder;
  fs::create_directories(folder.Path() / "deep" / "b");
  OSTROGAR_LINK_OR_SKIP(fs::path("deep") / "b", folder.Path() / "alias");
  const fs::path real = folder.Path() / "deep" / "y.otv";
  const fs::path throughLink = folder.Path() / "alias" / ".." / "y.otv";
  const auto program = start();
  program->Load(real);
  program->Load(throughLink);
  program->ChangeSomething();
  program->Said();
  program->Save();
  EXPECT_TRUE(HoldsMark(real));
  EXPECT_FALSE(fs::exists(folder.Path() / "y.otv"));
  EXPECT_EQ(program->Said(), std::vector<std::string>{});
}

// Coming back to the window: a file changed elsewhere is offered for loading once per change,
// never while the program holds unsaved changes, and reloaded only when the player says so.
inline void RunReloadOffer(const std::function<std::unique_ptr<TSavingProgram>()>& start) {
  namespace fs = std::filesystem;
  TTemporaryFolder folder;
  const fs::path file = folder.Path() / "postać.otv";
  const auto program = start();
  program->Load(file);
  program->Said();
  program->WindowActivated();
  EXPECT_EQ(program->Said(), std::vector<std::string>{}) << "unchanged";

  const std::string theirs = ReadBytes(file) + "\r\n";
  WriteBytes(file, theirs);
  program->AnswerYesNo(false);
  program->WindowActivated();
  program->WindowActivated();
  EXPECT_EQ(program->Said(), std::vector<std::string>{"question " + ReloadQuestion(file)})
      << "asked once for one change";

  program->ChangeSomething();
  WriteBytes(file, theirs + "\r\n");
  program->WindowActivated();
  EXPECT_EQ(program->Said(), std::vector<std::string>{}) << "unsaved changes come first";
}

}  // namespace otv::testing
