#include "generator/storage/freedesktop_file_types.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <system_error>
#include <utility>

#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/outside_file.h"
#include "common/program_info.h"
#include "common/symbolic_link.h"

namespace ostrogar {
namespace {

constexpr std::string_view kIconFolder = "icons/hicolor/scalable/apps";
constexpr std::string_view kDefaultApplications = "Default Applications";
constexpr std::string_view kDefaultSearchPath = "/usr/local/bin:/usr/bin:/bin";
constexpr std::string_view kDefaultDataFolders = "/usr/local/share/:/usr/share/";
constexpr std::string_view kDesktopEntryGroup = "Desktop Entry";

// Characters after which an Exec argument must be quoted.
constexpr std::string_view kReservedInExec = " \t\n\"'\\><~|&;$*?#()`";
// Characters that need a backslash inside a quoted argument.
constexpr std::string_view kEscapedInQuotes = "\"`$\\";
// The characters desktop libraries mishandle in Exec although the rules allow them: those of
// kEscapedInQuotes, the % the rules double, and the other quote.
constexpr std::string_view kMishandledInExec = "\"`$\\%'";

// The escapes every string value of a desktop entry uses.
std::optional<std::string> EscapedForEntryValue(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '\\':
        escaped += "\\\\";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '\r':
        escaped += "\\r";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
        escaped += c;
    }
  }
  return escaped;
}

// Writes the file only when its content differs; true when it was written.
bool WriteIfChanged(const std::filesystem::path& path, std::string_view bytes) {
  try {
    if (otv::ReadWholeFile(path, otv::kSmallFileLimit) == bytes) return false;
  } catch (const std::exception&) {
    // Missing or unreadable: write it anew.
  }
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  otv::WriteFileAtomically(path, bytes);
  return true;
}

// One step of the registration; its failure keeps the others from nothing.
void PassOverFailure(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

// The absolute folders of a colon-separated list taken from the environment, or of `fallback`
// when it is unset or empty. A relative entry would depend on the folder the program was started
// in, so it is left out.
std::vector<std::filesystem::path> AbsoluteFolders(const char* variable,
                                                   std::string_view fallback) {
  const char* value = std::getenv(variable);
  std::string_view list = (value && *value) ? value : fallback;
  std::vector<std::filesystem::path> folders;
  while (!list.empty()) {
    const auto colon = list.find(':');
    std::filesystem::path folder(list.substr(0, colon));
    list = colon == std::string_view::npos ? "" : list.substr(colon + 1);
    if (folder.is_absolute()) folders.push_back(std::move(folder));
  }
  return folders;
}

std::string DesktopFileName(std::string_view desktopId) {
  return std::string(desktopId) + ".desktop";
}

// Whether the entry's Exec starts `programPath`. Only the form the build installs is understood,
// a bare program name or an absolute path followed by the arguments; anything else counts as
// another program, and the caller then registers this one itself, which is always safe.
bool EntryStartsProgram(const std::filesystem::path& entry, const std::string& programPath) {
  const auto exec = ReadIniFile(entry).Value(kDesktopEntryGroup, "Exec");
  if (!exec) return false;
  const std::string_view command = std::string_view(*exec).substr(0, exec->find(' '));
  if (command.empty() || command.find_first_of(kReservedInExec) != std::string_view::npos ||
      command.find('%') != std::string_view::npos) {
    return false;
  }
  const std::filesystem::path started = command.starts_with('/') ? std::filesystem::path(command)
                                        : command.find('/') == std::string_view::npos
                                            ? FindProgramInSearchPath(command)
                                            : std::filesystem::path();
  std::error_code error;
  return !started.empty() && std::filesystem::equivalent(started, programPath, error);
}

}  // namespace

std::optional<std::string> DesktopExecProgram(std::string_view programPath) {
  if (!otv::IsValidUtf8(programPath)) return std::nullopt;
  bool quoted = false;
  std::string argument;
  for (const char c : programPath) {
    if (kReservedInExec.find(c) != std::string_view::npos) quoted = true;
    if (kEscapedInQuotes.find(c) != std::string_view::npos) argument += '\\';
    argument += c;
    if (c == '%') argument += '%';
  }
  if (quoted) argument = '"' + argument + '"';
  return EscapedForEntryValue(argument);
}

bool ExecNeedsLink(std::string_view programPath) {
  return !otv::IsValidUtf8(programPath) ||
         std::any_of(programPath.begin(), programPath.end(), [](char c) {
           const auto byte = static_cast<unsigned char>(c);
           return byte < 0x20 || byte == 0x7F ||
                  kMishandledInExec.find(c) != std::string_view::npos;
         });
}

std::filesystem::path ProgramLinkPath(const std::filesystem::path& dataHome) {
  return dataHome / otv::kGeneratorProgram / "bin" / otv::kGeneratorProgram;
}

std::string RegistrationDesktopEntryName() {
  return std::string(otv::kGeneratorDesktopId) + ".otvkl.desktop";
}

std::string MimePackageText() {
  std::ostringstream text;
  text << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
       << "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
       << "  <mime-type type=\"" << otv::kOtvMimeType << "\">\n"
       << "    <comment>" << otv::kOtvMimeComment << "</comment>\n"
       << "    <sub-class-of type=\"text/plain\"/>\n"
       << "    <icon name=\"" << otv::kGeneratorIconName << "\"/>\n"
       << "    <glob pattern=\"" << otv::kOtvGlob << "\"/>\n"
       << "  </mime-type>\n"
       << "</mime-info>\n";
  return std::move(text).str();
}

// The file to open is the only argument, given bare as %f, so a file name can neither add
// arguments nor run a command.
std::optional<std::string> DesktopEntryText(std::string_view programPath) {
  const auto program = DesktopExecProgram(programPath);
  if (!program) return std::nullopt;
  const auto tryExec = EscapedForEntryValue(programPath);
  if (!tryExec) return std::nullopt;
  const std::string exec = "Exec=" + *program + " %f\n";
  std::ostringstream text;
  text << "[Desktop Entry]\n"
       << "Type=Application\n"
       << "Version=1.4\n"
       << "Name=" << kApplicationTitle << "\n"
       << "Icon=" << otv::kGeneratorIconName << "\n"
       << "TryExec=" << *tryExec << "\n"
       << exec << "MimeType=" << otv::kOtvMimeType << ";\n"
       << "Terminal=false\n"
       // The program's own menu entry, if any, is installed with it; this one only opens files.
       << "NoDisplay=true\n"
       << "Actions=otworz-postac;\n"
       << "\n"
       << "[Desktop Action otworz-postac]\n"
       << "Name=" << otv::kOpenCharacterCaption << "\n"
       << exec;
  return std::move(text).str();
}

void SetDefaultApplication(TIniDocument& mimeApps, std::string_view desktopFile) {
  mimeApps.SetValue(kDefaultApplications, otv::kOtvMimeType, std::string(desktopFile) + ";");
}

std::vector<std::filesystem::path> SystemDataFolders() {
  return AbsoluteFolders("XDG_DATA_DIRS", kDefaultDataFolders);
}

void TFreedesktopFileTypes::Register(const std::string& programPath) {
  if (folders_.dataHome.empty() || folders_.configHome.empty()) return;
  if (InstalledEntryStarts(programPath)) {
    PassOverFailure([&] { RemoveDesktopEntry(); });
    PassOverFailure([&] { otv::RemoveLink(ProgramLinkPath(folders_.dataHome)); });
    PassOverFailure([&] { MakeDefault(DesktopFileName(otv::kGeneratorDesktopId)); });
    return;
  }
  PassOverFailure([&] { RegisterMimeType(); });
  PassOverFailure([&] { InstallIcon(); });
  PassOverFailure([&] { InstallDesktopEntry(programPath); });
  PassOverFailure([&] { MakeDefault(RegistrationDesktopEntryName()); });
}

// The installed type, icon and menu entry come with the program, so they go with it too. The
// desktop reads the first system folder that has the entry.
bool TFreedesktopFileTypes::InstalledEntryStarts(const std::string& programPath) const {
  for (const std::filesystem::path& folder : folders_.dataDirs) {
    const std::filesystem::path entry =
        folder / "applications" / DesktopFileName(otv::kGeneratorDesktopId);
    std::error_code error;
    if (!std::filesystem::is_regular_file(entry, error)) continue;
    try {
      return EntryStartsProgram(entry, programPath);
    } catch (const std::exception&) {
      return false;
    }
  }
  return false;
}

void TFreedesktopFileTypes::RegisterMimeType() {
  const std::string fileName = std::string(otv::kGeneratorDesktopId) + ".xml";
  if (WriteIfChanged(folders_.dataHome / "mime/packages" / fileName, MimePackageText())) {
    RefreshCache("update-mime-database", folders_.dataHome / "mime");
  }
}

void TFreedesktopFileTypes::InstallIcon() {
  if (iconSvg_.empty()) return;
  const std::string fileName = std::string(otv::kGeneratorIconName) + ".svg";
  WriteIfChanged(folders_.dataHome / kIconFolder / fileName, iconSvg_);
}

// The path the entry names: the program's own, or the link to it where desktops would mishandle
// that. A link that cannot be made, or whose own path is no better, leaves the program's path,
// which is at least right by the rules; a link no longer needed is removed.
std::string TFreedesktopFileTypes::EntryProgram(const std::string& programPath) {
  const std::filesystem::path link = ProgramLinkPath(folders_.dataHome);
  if (ExecNeedsLink(programPath) && !ExecNeedsLink(link.native())) {
    try {
      std::error_code ignored;
      std::filesystem::create_directories(link.parent_path(), ignored);
      otv::PlaceLink(link, programPath);
      return link.native();
    } catch (const std::exception&) {
      return programPath;
    }
  }
  PassOverFailure([&] { otv::RemoveLink(link); });
  return programPath;
}

void TFreedesktopFileTypes::InstallDesktopEntry(const std::string& programPath) {
  const auto entry = DesktopEntryText(EntryProgram(programPath));
  if (!entry) return;
  const std::filesystem::path folder = folders_.dataHome / "applications";
  if (WriteIfChanged(folder / RegistrationDesktopEntryName(), *entry)) {
    RefreshCache("update-desktop-database", folder);
  }
}

// An entry an earlier start wrote, perhaps for a copy of the program that has since been
// installed from a package, would outlive the package and name a program that is gone.
void TFreedesktopFileTypes::RemoveDesktopEntry() {
  const std::filesystem::path folder = folders_.dataHome / "applications";
  std::error_code error;
  if (std::filesystem::remove(folder / RegistrationDesktopEntryName(), error)) {
    RefreshCache("update-desktop-database", folder);
  }
}

// A mimeapps.list that exists but cannot be read is left alone: the user's other choices in it
// matter more than ours.
void TFreedesktopFileTypes::MakeDefault(std::string_view desktopFile) {
  const std::filesystem::path path = folders_.configHome / "mimeapps.list";
  TIniDocument mimeApps = ReadIniFile(path);
  SetDefaultApplication(mimeApps, desktopFile);
  WriteIfChanged(path, IniText(mimeApps, "\n"));
}

void TFreedesktopFileTypes::RefreshCache(std::string_view tool,
                                         const std::filesystem::path& folder) {
  const std::filesystem::path program = FindProgramInSearchPath(tool);
  if (program.empty()) return;
  programs_.Start(program.string(), {folder.string()}, folder.string());
}

std::filesystem::path FindProgramInSearchPath(std::string_view name) {
  for (const std::filesystem::path& folder : AbsoluteFolders("PATH", kDefaultSearchPath)) {
    const std::filesystem::path candidate = folder / name;
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error) &&
        access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
  }
  return {};
}

}  // namespace ostrogar
