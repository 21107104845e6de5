#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/otv_file_type.h"
#include "generator/platform/file_type_registration.h"
#include "generator/platform/program_starter.h"
#include "generator/storage/ini_document.h"

// Character files (*.otv) opened from the desktop start this program with the file's path: the
// freedesktop form of the registration, made for the current user only. A shared-mime-info
// package names the type, a desktop entry names the program, its icon goes into the user's
// hicolor theme and mimeapps.list makes the program the type's default.
namespace ostrogar {

// The entry of this registration is not the program's menu entry, which an installed package
// provides under the generator's own desktop id: it stays out of the menus and, named apart,
// never hides or replaces the packaged one.
std::string RegistrationDesktopEntryName();

// The program's absolute path as the Exec key of a desktop entry holds it: quoted when it has
// a character the entry's rules reserve, escaped inside the quotes, and with the key's own
// escapes applied. Empty for a path such a key cannot hold (control characters, text that is
// not UTF-8).
std::optional<std::string> DesktopExecProgram(std::string_view programPath);

// Whether desktop libraries would mishandle the path in Exec even in the form the rules give
// it: one with a character that needs a backslash or a doubled % there, a quote, a control
// character, or text that is not UTF-8. GLib's, for one, then cannot load the entry at all.
bool ExecNeedsLink(std::string_view programPath);

// The link to the program that the entry names in place of a path desktops mishandle.
std::filesystem::path ProgramLinkPath(const std::filesystem::path& dataHome);

std::string MimePackageText();
// The entry names the program twice: TryExec, so that the desktop passes the entry over once
// the program is gone, and Exec.
std::optional<std::string> DesktopEntryText(std::string_view programPath);
// Makes the desktop entry (a file name such as "x.desktop") the default for character files,
// keeping every other entry.
void SetDefaultApplication(TIniDocument& mimeApps, std::string_view desktopFile);

// The system's data folders: $XDG_DATA_DIRS, by default /usr/local/share and /usr/share; its
// relative entries are ignored.
std::vector<std::filesystem::path> SystemDataFolders();

struct TDesktopFolders {
  std::filesystem::path dataHome;    // $XDG_DATA_HOME
  std::filesystem::path configHome;  // $XDG_CONFIG_HOME
  // Where an installed copy of the program has its menu entry.
  std::vector<std::filesystem::path> dataDirs = SystemDataFolders();
};

// Writes the registration at every start, rewriting only files whose content changed, and asks
// the desktop's tools to refresh their caches only after a change. A program whose installed
// menu entry (a package's, or an install into a system prefix) already starts this very file
// writes no files of its own: it only makes that entry the default, so removing the package
// leaves nothing that names the removed program. A program whose path desktops mishandle is
// named in the entry through a link under the user's data folder, made or refreshed at every
// start. Every failure is passed over: the remaining files are still written and the program
// starts as usual.
class TFreedesktopFileTypes final : public IFileTypeRegistration {
 public:
  TFreedesktopFileTypes(TDesktopFolders folders, std::string iconSvg, IProgramStarter& programs)
      : folders_(std::move(folders)), iconSvg_(std::move(iconSvg)), programs_(programs) {}

  void Register(const std::string& programPath) override;

 private:
  bool InstalledEntryStarts(const std::string& programPath) const;
  void RegisterMimeType();
  void InstallIcon();
  std::string EntryProgram(const std::string& programPath);
  void InstallDesktopEntry(const std::string& programPath);
  void RemoveDesktopEntry();
  void MakeDefault(std::string_view desktopFile);
  void RefreshCache(std::string_view tool, const std::filesystem::path& folder);

  TDesktopFolders folders_;
  std::string iconSvg_;
  IProgramStarter& programs_;
};

// An executable file of that name in an absolute folder of $PATH; empty when there is none.
std::filesystem::path FindProgramInSearchPath(std::string_view name);

}  // namespace ostrogar
