#include "common/symbolic_link.h"

#include <cerrno>
#include <string>

#include "common/file_system.h"
#include "common/path_text.h"

namespace otv {
namespace {

namespace fs = std::filesystem;

// The new link is made under this name, then renamed over the old one. One name for each link:
// the next placement clears what a program killed in between left under it.
fs::path NewLinkName(const fs::path& name) {
  std::string fresh = ".";  // piece by piece: GCC 12 warns falsely about "." + std::string
  fresh.append(Utf8FromPath(name)).append(".ostrogar-link");
  return PathFromUtf8(fresh);
}

bool IsLink(const TFolder& folder, const fs::path& name) {
  TFileStatus status;
  return Files().StatusAt(folder, name, false, status) && status.kind == TFileKind::Link;
}

bool LeadsTo(const TFolder& folder, const fs::path& name, const fs::path& target) {
  TFileStatus linked;
  TFileStatus wanted;
  return Files().StatusAt(folder, name, true, linked) &&
         Files().StatusAt(TFolder(), target, true, wanted) && linked.id == wanted.id;
}

TFolder OpenFolderOf(const fs::path& link) {
  TFolder folder = TFolder::Open(link.parent_path());
  if (!folder.IsOpen()) throw TFileError::InFolder(errno, link);
  return folder;
}

}  // namespace

void PlaceLink(const fs::path& link, const fs::path& target) {
  const TFolder folder = OpenFolderOf(link);
  const fs::path name = link.filename();
  TFileStatus existing;
  if (Files().StatusAt(folder, name, false, existing)) {
    if (existing.kind != TFileKind::Link) throw TFileError(EEXIST, link);
    if (LeadsTo(folder, name, target)) return;
  }
  const fs::path fresh = NewLinkName(name);
  if (IsLink(folder, fresh)) Files().Remove(folder, fresh);
  if (Files().MakeLink(folder, fresh, target) != 0) throw TFileError::InFolder(errno, link);
  if (Files().Rename(folder, fresh, name) != 0) {
    const int error = errno;
    if (IsLink(folder, fresh)) Files().Remove(folder, fresh);
    // Another start of the program placed the same link meanwhile.
    if (LeadsTo(folder, name, target)) return;
    throw TFileError(error, link);
  }
  Files().SyncFolder(folder);
}

void RemoveLink(const fs::path& link) {
  const TFolder folder = OpenFolderOf(link);
  if (IsLink(folder, link.filename()) && Files().Remove(folder, link.filename()) != 0)
    throw TFileError(errno, link);
}

}  // namespace otv
