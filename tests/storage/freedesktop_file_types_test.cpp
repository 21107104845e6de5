#include "generator/storage/freedesktop_file_types.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/atomic_file.h"
#include "tests/support/fake_services.h"
#include "tests/support/temporary_home.h"

namespace ostrogar {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::TTemporaryHome;

TEST(DesktopExecTest, QuotesAndEscapesThePathByTheDesktopEntryRules) {
  const struct {
    std::string path;
    std::optional<std::string> exec;  // as the desktop entry file holds it
  } cases[] = {
      {"/opt/ostrogar/bin/ostrogar", "/opt/ostrogar/bin/ostrogar"},
      {"/home/jan/Moje gry/ostrogar", R"("/home/jan/Moje gry/ostrogar")"},
      {"/home/jan/\"x\"/ostrogar", R"("/home/jan/\\"x\\"/ostrogar")"},
      {"/home/jan/it's/ostrogar", R"("/home/jan/it's/ostrogar")"},
      {"/home/jan/$(rm -rf ~)/`id`/ostrogar", R"("/home/jan/\\$(rm -rf ~)/\\`id\\`/ostrogar")"},
      {"/home/jan/back\\slash/ostrogar", R"("/home/jan/back\\\\slash/ostrogar")"},
      {"/home/jan/100%/ostrogar", "/home/jan/100%%/ostrogar"},
      {"/home/jan/tab\there/ostrogar", R"("/home/jan/tab\there/ostrogar")"},
      {"/home/jan/Gry ż/ostrogar", R"("/home/jan/Gry ż/ostrogar")"},
      {"/home/jan/bell\a/ostrogar", std::nullopt},
      {"/home/jan/\xff/ostrogar", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DesktopExecProgram(c.path), c.exec) << c.path;
  }
}

TEST(DesktopExecTest, TheFileIsTheOnlyArgumentAndGoesBare) {
  const auto entry = DesktopEntryText("/home/jan/Moje gry/ostrogar");
  ASSERT_TRUE(entry);
  EXPECT_THAT(*entry, HasSubstr("\nExec=\"/home/jan/Moje gry/ostrogar\" %f\n"));
  // Once the program is gone, the desktop passes the entry over.
  EXPECT_THAT(*entry, HasSubstr("\nTryExec=/home/jan/Moje gry/ostrogar\n"));
  EXPECT_THAT(*entry, HasSubstr("\nMimeType=application/x-otvkl;\n"));
  EXPECT_THAT(*entry, HasSubstr("\nName=Otwórz postać\n"));
  EXPECT_THAT(MimePackageText(), HasSubstr("<comment>Postać O:TV Kadrelin</comment>"));
  EXPECT_THAT(MimePackageText(), HasSubstr("<glob pattern=\"*.otv\"/>"));
}

class FileTypeRegistrationTest : public ::testing::Test {
 protected:
  FileTypeRegistrationTest() {
    const char* path = std::getenv("PATH");
    savedPath = path ? path : "";
    // Stand-ins for the desktop's cache tools; a relative folder of the search path is skipped.
    std::filesystem::create_directories(home.Root() / "bin");
    for (const char* tool : {"update-mime-database", "update-desktop-database"})
      MakeProgram(home.Root() / "bin" / tool);
    TTemporaryHome::Set("PATH", "bin:" + (home.Root() / "bin").string());
  }
  ~FileTypeRegistrationTest() override { setenv("PATH", savedPath.c_str(), 1); }

  static void MakeProgram(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    otv::WriteFileAtomically(path, "#!/bin/sh\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }
  void Register(const std::string& program) {
    TFreedesktopFileTypes(TDesktopFolders{home.Data(), home.Config(), {SystemData()}}, "<svg/>",
                          programs)
        .Register(program);
  }
  std::filesystem::path SystemData() const { return home.Root() / "usr/share"; }
  std::filesystem::path UserEntry() const {
    return home.Data() / "applications/org.example.ostrogar.otvkl.desktop";
  }
  std::string Refresh(const char* tool, const char* folder) const {
    const std::string bin = (home.Root() / "bin").string();
    const std::string target = (home.Data() / folder).string();
    return "start " + bin + "/" + tool + " " + target + " in " + target;
  }

  TTemporaryHome home;
  std::string savedPath;
  testing::TCallLog log;
  testing::TFakePrograms programs{log};
};

TEST_F(FileTypeRegistrationTest, WritesTheFilesAndRefreshesTheCachesOnlyAfterAChange) {
  Register("/opt/ostrogar/bin/ostrogar");
  EXPECT_THAT(log.Entries(), ElementsAre(Refresh("update-mime-database", "mime"),
                                         Refresh("update-desktop-database", "applications")));
  EXPECT_EQ(TTemporaryHome::Contents(home.Data() / "mime/packages/org.example.ostrogar.xml"),
            MimePackageText());
  EXPECT_EQ(TTemporaryHome::Contents(home.Data() / "icons/hicolor/scalable/apps/ostrogar.svg"),
            "<svg/>");
  EXPECT_EQ(TTemporaryHome::Contents(UserEntry()), DesktopEntryText("/opt/ostrogar/bin/ostrogar"));
  EXPECT_EQ(TTemporaryHome::Contents(home.Config() / "mimeapps.list"),
            "[Default Applications]\napplication/x-otvkl=org.example.ostrogar.otvkl.desktop;\n");

  log.Clear();
  const auto written = std::filesystem::last_write_time(home.Config() / "mimeapps.list");
  Register("/opt/ostrogar/bin/ostrogar");
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(std::filesystem::last_write_time(home.Config() / "mimeapps.list"), written);

  // A moved program repairs its entry.
  Register("/usr/games/ostrogar");
  EXPECT_THAT(log.Entries(), ElementsAre(Refresh("update-desktop-database", "applications")));
  EXPECT_EQ(TTemporaryHome::Contents(UserEntry()), DesktopEntryText("/usr/games/ostrogar"));
}

// An installed copy has the type, the icon and a menu entry from its package, which go when it
// is removed; files of the user's own would outlive it.
TEST_F(FileTypeRegistrationTest, AnInstalledEntryThatStartsThisProgramIsMadeTheDefault) {
  const std::filesystem::path program = home.Root() / "bin/ostrogar";
  MakeProgram(program);
  MakeProgram(home.Root() / "elsewhere/ostrogar");
  const struct {
    std::string exec;
    bool installed;  // the entry starts `program`
  } cases[] = {
      {"ostrogar %f", true},  // found through $PATH, as the package installs it
      {program.string() + " %f", true},
      {(home.Root() / "bin/../bin/ostrogar").string(), true},
      {(home.Root() / "elsewhere/ostrogar").string() + " %f", false},
      {"\"" + program.string() + "\" %f", false},  // a form the package never writes
      {"otvedytor %f", false},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(home.Data());
    std::filesystem::remove_all(home.Config());
    // An entry of an earlier start, before the program was installed.
    std::filesystem::create_directories(UserEntry().parent_path());
    otv::WriteFileAtomically(UserEntry(), *DesktopEntryText("/home/jan/ostrogar/ostrogar"));
    std::filesystem::create_directories(SystemData() / "applications");
    otv::WriteFileAtomically(SystemData() / "applications/org.example.ostrogar.desktop",
                             "[Desktop Entry]\nType=Application\nExec=" + c.exec + "\n");
    log.Clear();

    Register(program.string());
    const std::string chosen = TTemporaryHome::Contents(home.Config() / "mimeapps.list");
    if (c.installed) {
      EXPECT_EQ(TTemporaryHome::Contents(UserEntry()), "<missing>") << c.exec;
      EXPECT_FALSE(std::filesystem::exists(home.Data() / "mime")) << c.exec;
      EXPECT_THAT(chosen, HasSubstr("application/x-otvkl=org.example.ostrogar.desktop;")) << c.exec;
      EXPECT_THAT(log.Entries(), ElementsAre(Refresh("update-desktop-database", "applications")));
    } else {
      EXPECT_EQ(TTemporaryHome::Contents(UserEntry()), DesktopEntryText(program.string()))
          << c.exec;
      EXPECT_THAT(chosen, HasSubstr("application/x-otvkl=org.example.ostrogar.otvkl.desktop;"))
          << c.exec;
    }
  }
}

// GLib, for one, cannot load an entry whose Exec holds such a path, even in the form the rules
// give it: the entry names a link to the program instead, which goes once it is not needed.
TEST_F(FileTypeRegistrationTest, AProgramInAFolderDesktopsMishandleIsNamedThroughALink) {
  const std::filesystem::path link = ProgramLinkPath(home.Data());
  const struct {
    std::string folder;
    bool throughLink;
  } cases[] = {
      {"it's \"q\" %x $HOME;", true},
      {"Moje gry", false},  // quoted, as every desktop reads it
      {"100%", true},
      {"back\\slash", true},
      {"gry", false},
      {"line\nend", true},
      {"bell\a", true},  // no entry could name it at all
      {"Gry ż", false},
  };
  for (const auto& c : cases) {
    const std::filesystem::path program = home.Root() / c.folder / "ostrogar";
    MakeProgram(program);
    Register(program.string());
    const std::string named = c.throughLink ? link.string() : program.string();
    EXPECT_EQ(TTemporaryHome::Contents(UserEntry()), DesktopEntryText(named)) << c.folder;
    EXPECT_EQ(std::filesystem::is_symlink(link), c.throughLink) << c.folder;
    if (c.throughLink) {
      EXPECT_EQ(std::filesystem::read_symlink(link), program) << c.folder;
    }
  }
}

// The link's name holds nothing but a link of the program's own: anything else there is left
// alone, and the entry then names the program itself.
TEST_F(FileTypeRegistrationTest, TheLinkReplacesOnlyALinkOfItsOwn) {
  const std::filesystem::path link = ProgramLinkPath(home.Data());
  const std::filesystem::path program = home.Root() / "100%" / "ostrogar";
  MakeProgram(program);
  std::filesystem::create_directories(link.parent_path());
  std::filesystem::create_symlink(home.Root() / "gone" / "ostrogar", link);
  // What a start killed between making the new link and renaming it left behind.
  std::filesystem::create_symlink(home.Root() / "gone",
                                  link.parent_path() / ".ostrogar.ostrogar-link");
  Register(program.string());
  EXPECT_EQ(std::filesystem::read_symlink(link), program);
  EXPECT_FALSE(std::filesystem::exists(
      std::filesystem::symlink_status(link.parent_path() / ".ostrogar.ostrogar-link")));

  std::filesystem::remove(link);
  otv::WriteFileAtomically(link, "mój plik");
  Register(program.string());
  EXPECT_EQ(TTemporaryHome::Contents(link), "mój plik");
  EXPECT_EQ(TTemporaryHome::Contents(UserEntry()), DesktopEntryText(program.string()));
}

TEST_F(FileTypeRegistrationTest, KeepsTheUsersOtherChoices) {
  std::filesystem::create_directories(home.Config());
  otv::WriteFileAtomically(home.Config() / "mimeapps.list",
                           "[Added Associations]\ntext/plain=gedit.desktop;\n"
                           "[Default Applications]\ntext/plain=gedit.desktop;\n"
                           "application/x-otvkl=other.desktop;\n");
  Register("/opt/ostrogar/bin/ostrogar");
  EXPECT_EQ(TTemporaryHome::Contents(home.Config() / "mimeapps.list"),
            "[Added Associations]\ntext/plain=gedit.desktop;\n"
            "[Default Applications]\ntext/plain=gedit.desktop;\n"
            "application/x-otvkl=org.example.ostrogar.otvkl.desktop;\n");
}

TEST_F(FileTypeRegistrationTest, AFailingStepIsPassedOverAndTheOthersStillRun) {
  // The data folder cannot be made: it is a file.
  std::filesystem::create_directories(home.Data().parent_path());
  otv::WriteFileAtomically(home.Data(), "not a folder");
  EXPECT_NO_THROW(Register("/opt/ostrogar/bin/ostrogar"));
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_THAT(TTemporaryHome::Contents(home.Config() / "mimeapps.list"),
              HasSubstr("application/x-otvkl=org.example.ostrogar.otvkl.desktop;"));
}

}  // namespace
}  // namespace ostrogar
