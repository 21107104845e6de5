/*
 * Sends the file layer's calls to the system's own calls, or to a file system that a living
 * TScopedFileSystem put in their place; scopes nest, each restoring the one before it, and open
 * files close through whichever is current.
 */
#include "common/file_system.h"

namespace otv {
namespace {

TFileSystem* current = nullptr;

}  // namespace

TFileSystem& SystemFileSystem() {
  static TFileSystem calls;
  return calls;
}

TFileSystem& Files() {
  return current ? *current : SystemFileSystem();
}

TScopedFileSystem::TScopedFileSystem(TFileSystem& fileSystem) : previous_(current) {
  current = &fileSystem;
}

TScopedFileSystem::~TScopedFileSystem() {
  current = previous_;
}

TOpenFile::~TOpenFile() {
  if (IsOpen()) Files().Close(handle_);
}

TOpenFile& TOpenFile::operator=(TOpenFile&& other) noexcept {
  if (this != &other) {
    // The handle held now is closed before the other's is taken, so assigning over an open file
    // does not leak it.
    if (IsOpen()) Files().Close(handle_);
    handle_ = other.Release();
  }
  return *this;
}

bool TOpenFile::Close() {
  // Release empties this object before the close, so the destructor never closes the handle a
  // second time, even when this close failed.
  return Files().Close(Release()) == 0;
}

TFolder TFolder::Open(const std::filesystem::path& path) {
  return TFolder(path, Files().OpenFolder(path));
}

}  // namespace otv
