/*
 * Checks ReadWholeFile, which reads a whole regular file, or one reached through a link, up to a
 * byte limit. Anything else is refused at once with a TFileError. The error carries the path, what
 * lies there, the system error, and the size and limit when the file was too large.
 * FileErrorMessage turns that error into the user's message.
 */
#include "common/outside_file.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>

#include "common/user_error.h"
#include "common/path_text.h"
#include "tests/common/links.h"
#include "tests/support/temporary_folder.h"

namespace otv {
namespace {

namespace fs = std::filesystem;
using testing::TTemporaryFolder;
using testing::WriteBytes;

TEST(ReadWholeFile, ReadsEveryByteOfARegularFileUpToTheLimit) {
  TTemporaryFolder folder;
  // The bytes include NUL, CR LF and 0xFF, so nothing may end or change the read. The limit passed
  // is exactly the size (200005 bytes), so a file exactly at the limit is read.
  const std::string bytes = std::string("a\0\r\n\xff", 5) + std::string(200000, 'z');
  WriteBytes(folder / "a.dat", bytes);
  EXPECT_EQ(ReadWholeFile(folder / "a.dat", bytes.size()), bytes);
  WriteBytes(folder / "empty.dat", "");
  // An empty file with a limit of 0 reads as empty and is not refused.
  EXPECT_EQ(ReadWholeFile(folder / "empty.dat", 0), "");
  // The link's target is relative, so it resolves against the link's folder. Where no link can be
  // made, the rest of the test is skipped.
  OSTROGAR_LINK_OR_SKIP("a.dat", folder / "link.dat");
  EXPECT_EQ(ReadWholeFile(folder / "link.dat", kDocumentFileLimit), bytes);
}

// What is no regular file or too large ends the read at once, named with what it is.
struct TRefusal {
  const char* name;
  TFileKind kind;
  int systemError;
  std::uintmax_t size;
};

// Every refusal case reads with a limit of 10 bytes.
void ExpectRefused(const TTemporaryFolder& folder, const TRefusal& c) {
  SCOPED_TRACE(c.name);
  try {
    ReadWholeFile(folder / c.name, 10);
    ADD_FAILURE() << "read";
  } catch (const TFileError& error) {
    EXPECT_EQ(error.Path(), folder / c.name);
    EXPECT_EQ(error.Kind(), c.kind);
    EXPECT_EQ(error.SystemError(), c.systemError);
    EXPECT_EQ(error.Size(), c.size);
    // Only a refusal for size carries the limit; the other refusals carry 0 for both the size and
    // the limit.
    EXPECT_EQ(error.Limit(), c.size == 0 ? 0u : 10u);
  }
}

TEST(ReadWholeFile, RefusesAFolderAMissingFileAndATooLargeOne) {
  TTemporaryFolder folder;
  fs::create_directory(folder / "folder");
  WriteBytes(folder / "large", std::string(11, 'x'));
  // An 11-byte file is one byte over the limit of 10, so it gives EFBIG with size 11. A missing
  // path is reported as a regular file with ENOENT.
  for (const TRefusal& c : {TRefusal{"folder", TFileKind::Folder, EISDIR, 0},
                            TRefusal{"large", TFileKind::Regular, EFBIG, 11},
                            TRefusal{"missing", TFileKind::Regular, ENOENT, 0}}) {
    ExpectRefused(folder, c);
  }
}

#ifndef _WIN32

// Binds a socket at `path`; the descriptor stays open for the test's length.
int BoundSocket(const fs::path& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Copying at most one byte less than the field keeps the last byte of the zeroed address as a
  // NUL.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  return fd;
}

// Whatever lies at the path, the read ends at once with what it is; nothing is waited for or
// read without end.
TEST(ReadWholeFile, RefusesAPipeADeviceASocketAndALoopOfLinks) {
  TTemporaryFolder folder;
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  // /dev/zero never ends, so a link to it must be refused as a character device without reading.
  fs::create_symlink("/dev/zero", folder / "zero");
  // A link pointing to itself gives ELOOP when it is opened.
  fs::create_symlink("loop", folder / "loop");
  const int socket = BoundSocket(folder / "socket");
  for (const TRefusal& c : {TRefusal{"fifo", TFileKind::Pipe, 0, 0},
                            TRefusal{"zero", TFileKind::CharacterDevice, 0, 0},
                            TRefusal{"socket", TFileKind::Socket, 0, 0},
                            TRefusal{"loop", TFileKind::Regular, ELOOP, 0}}) {
    ExpectRefused(folder, c);
  }
  ::close(socket);
}
#endif

TEST(ReadWholeFile, AFileOverTheLimitIsRefusedWithItsSizeAndTheLimit) {
  TTemporaryFolder folder;
  // A sparse file: as large as it says, at no cost.
  const fs::path large = folder / "large.otv";
  WriteBytes(large, "");
  // Resizing to one byte over the limit makes the file too large without writing its bytes.
  fs::resize_file(large, kDocumentFileLimit + 1);
  try {
    ReadWholeFile(large, kDocumentFileLimit);
    ADD_FAILURE() << "read";
  } catch (const TFileError& error) {
    // The message names the path through PathForMessage and gives the size and the limit in MB,
    // with a decimal comma.
    EXPECT_EQ(FileErrorMessage(error), "Plik „" + PathForMessage(large) +
                                           "”: jest za duży: 64,1 MB, a można wczytać najwyżej "
                                           "64 MB.");
  }
}

}  // namespace
}  // namespace otv
